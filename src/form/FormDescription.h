#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "model/EntryForm.h"
#include "model/ViewOverlay.h"
#include "run/SpeedBar.h"
#include "text/Texts.h"

namespace zirkota::form {

// The one description of the program's form: every control with its place,
// texts and tab order, the speed bar, the entries' defaults and the picture
// menu. The window and the page render it; both command lines take their
// entry options from it. Places are pixels from the top-left corner of the
// control's parent (the client area, or the group box it sits in).

inline constexpr std::string_view kWindowTitle = "ZIRKOTA";
// Heads the error box: the program file's name with a capital first letter.
inline constexpr std::string_view kProgramTitle = "Zirkota";

// The client area the controls lie on.
inline constexpr int kClientWidth = 873;
inline constexpr int kClientHeight = 561;

enum class Kind { Bevel, PaintBox, Label, GroupBox, Edit, Button, TrackBar };
enum class Parent { Form, GroupBox1, GroupBox2 };
enum class Fill { None, White, Cream, Lime, Yellow };

// What a control is for, apart from its classic name.
enum class Role {
    Frame,
    Picture,
    SpeedCaption,
    RatioGroup,
    LambdaGroup,
    VCaption,
    WCaption,
    ICaption,
    LambdaCaption,
    L1Caption,
    L2Caption,
    V,
    W,
    I,
    L1,
    L2,
    Lambda,
    Go,
    Stop,
    Refresh,
    Speed
};

struct Place {
    int left;
    int top;
    int width;
    int height;
};

struct Font {
    int pixelHeight;  // 0: the form's own font
    bool italic;
};

struct Control {
    std::string_view name;  // the classic control name, also the page's element id
    Role role;
    Kind kind;
    Parent parent;
    Place place;            // a label's size is its caption's extent in its font
    std::string_view text;  // caption, or an entry's text at start
    Font font;
    Fill fill;
    bool enabled;  // at start
    int tabOrder;  // 1 first; 0 for controls that take no focus
    std::string_view
        accessibleName;  // what a screen reader calls it; unnamed ones are read by their text
};

// The form's own font: 13 pixels, upright.
inline constexpr Font kFormFont{13, false};

// The controls, in the order they are stacked (later ones lie over earlier ones).
// clang-format off
inline constexpr std::array<Control, 21> kControls{{
    {"Bevel1", Role::Frame, Kind::Bevel, Parent::Form, {8, 8, 633, 553}, "", {}, Fill::None, true, 0, ""},
    {"PaintBox1", Role::Picture, Kind::PaintBox, Parent::Form, {8, 8, 633, 553}, "", {}, Fill::White, true, 0, "The gear train and the path of its tracer"},
    {"Label7", Role::SpeedCaption, Kind::Label, Parent::Form, {704, 424, 102, 19}, "     S P E E D    ", {16, false}, Fill::Yellow, true, 0, ""},
    {"GroupBox1", Role::RatioGroup, Kind::GroupBox, Parent::Form, {648, 3, 225, 174}, " THE ANGULAR VELOCITY RATIO i   ", {12, false}, Fill::Cream, true, 0, "The angular velocity ratio i"},
    {"Label1", Role::VCaption, Kind::Label, Parent::GroupBox1, {16, 24, 83, 26}, "      v      ", {24, false}, Fill::Lime, true, 0, ""},
    {"Label2", Role::WCaption, Kind::Label, Parent::GroupBox1, {120, 24, 89, 26}, "      w      ", {24, false}, Fill::Lime, true, 0, ""},
    {"Label3", Role::ICaption, Kind::Label, Parent::GroupBox1, {64, 104, 98, 26}, "    i=v/w   ", {24, false}, Fill::Lime, true, 0, ""},
    {"Edit1", Role::V, Kind::Edit, Parent::GroupBox1, {40, 56, 33, 30}, "3", {19, false}, Fill::White, true, 4, "v"},
    {"Edit2", Role::W, Kind::Edit, Parent::GroupBox1, {152, 56, 33, 30}, "1", {19, false}, Fill::White, true, 5, "w"},
    {"Edit3", Role::I, Kind::Edit, Parent::GroupBox1, {80, 136, 65, 30}, "", {19, false}, Fill::White, false, 6, "i"},
    {"Button1", Role::Go, Kind::Button, Parent::Form, {696, 376, 121, 41}, "GO", {21, true}, Fill::None, true, 1, ""},
    {"Button2", Role::Stop, Kind::Button, Parent::Form, {696, 480, 121, 33}, "STOP", {21, true}, Fill::None, false, 2, ""},
    {"Button3", Role::Refresh, Kind::Button, Parent::Form, {696, 528, 121, 33}, "REFRESH", {21, true}, Fill::None, false, 3, ""},
    {"GroupBox2", Role::LambdaGroup, Kind::GroupBox, Parent::Form, {648, 192, 225, 177}, "               THE RATIO LAMBDA               ", {12, false}, Fill::Cream, true, 0, "The ratio lambda"},
    {"Label4", Role::LambdaCaption, Kind::Label, Parent::GroupBox2, {24, 104, 177, 26}, "    lambda=l1/l2   ", {24, false}, Fill::Lime, true, 0, ""},
    {"Label5", Role::L1Caption, Kind::Label, Parent::GroupBox2, {16, 24, 73, 26}, "     l1    ", {24, false}, Fill::Lime, true, 0, ""},
    {"Label6", Role::L2Caption, Kind::Label, Parent::GroupBox2, {136, 24, 73, 26}, "     l2    ", {24, false}, Fill::Lime, true, 0, ""},
    {"Edit4", Role::L1, Kind::Edit, Parent::GroupBox2, {32, 56, 41, 30}, "80", {19, false}, Fill::White, true, 7, "l1"},
    {"Edit5", Role::L2, Kind::Edit, Parent::GroupBox2, {152, 56, 41, 30}, "20", {19, false}, Fill::White, true, 8, "l2"},
    {"Edit6", Role::Lambda, Kind::Edit, Parent::GroupBox2, {80, 136, 65, 30}, "", {19, false}, Fill::White, false, 9, "lambda"},
    {"TrackBar1", Role::Speed, Kind::TrackBar, Parent::Form, {696, 440, 121, 25}, "", {}, Fill::None, true, 10, "Speed"},
}};
// clang-format on

// The control with the given role; every role has exactly one.
constexpr const Control& ControlFor(Role role) {
    for (const Control& control : kControls)
        if (control.role == role) return control;
    throw "no control has this role";  // not a constant expression: a compile error
}

// The strip of lines under the classic client area: what GO did, in words,
// and the readouts of the frame on the screen. It lies below the classic
// controls, which keep their places, and the window and the page grow by its
// height. Its place is from the client area's top-left corner; each line is
// one row of the form's font, the text as long as the strip is wide.
struct StripLine {
    std::string_view name;  // the widget's name, also the page's element id
    text::Id accessibleName;
};
struct StatusStrip {
    std::string_view name;
    Place place;
    int lineHeight;
    std::array<StripLine, 2> lines;  // top to bottom
};
inline constexpr StatusStrip kStatusStrip{
    "StatusStrip",
    {8, kClientHeight + 4, 857, 40},
    18,
    {{{"GoStatus", text::Id::StripGoName}, {"Readouts", text::Id::StripReadoutsName}}}};

// The entry that holds each of the four texts GO reads, with the option that
// sets it on both command lines ("--v TEXT").
struct EntryOption {
    EntryField field;
    Role role;
    std::string_view option;
};
inline constexpr std::array<EntryOption, kEntryFieldCount> kEntryOptions{{
    {EntryField::V, Role::V, "--v"},
    {EntryField::W, Role::W, "--w"},
    {EntryField::L1, Role::L1, "--l1"},
    {EntryField::L2, Role::L2, "--l2"},
}};

constexpr std::string_view DefaultText(EntryField field) {
    for (const EntryOption& entry : kEntryOptions)
        if (entry.field == field) return ControlFor(entry.role).text;
    throw "no entry holds this field";
}

// The entry's short name, its option without the dashes ("l1"): the name the
// lines under the picture and the renderer's actions use.
constexpr std::string_view EntryName(EntryField field) {
    for (const EntryOption& entry : kEntryOptions)
        if (entry.field == field) return entry.option.substr(2);
    throw "no entry holds this field";
}

// Every entry's text as the form shows it at start.
inline EntryTexts DefaultEntryTexts() {
    EntryTexts texts;
    for (const EntryOption& entry : kEntryOptions)
        texts[EntryIndex(entry.field)] = std::string(DefaultText(entry.field));
    return texts;
}

// The commands of the picture menu, in their order; a separator goes before
// each one that starts a group. `afterGo`: offered only once GO has accepted
// entries (they work on the accepted curve).
enum class Command {
    CopyPicture,
    SavePicture,
    SavePathSvg,
    SaveRunGif,
    CurveFacts,
    CurveFamily,
    DesignCurve,
    KinematicsPlots,
    SaveKinematicsCsv,
    SaveConstructionFigure,
    SmoothPicture,
    ExploreStrip,
    OpenLesson,
    NextCurve,
    PreviousCurve,
    CopyCommandLine,
    Help,
};
struct MenuCommand {
    Command command;
    text::Id text;              // '&' marks the access key
    std::string_view shortcut;  // in the portable form "Ctrl+Shift+C"
    bool afterGo;
    bool startsGroup;
    bool checkable;  // a choice that stays on or off
    // The page's, where the window's is a browser's own key (Ctrl+L is the
    // address bar's, Ctrl+Shift+K a console's); empty: the window's.
    std::string_view pageShortcut = {};
};
// The explore strip under the picture, shown on demand from the picture
// menu, in the window and on the page.
inline constexpr std::string_view kExploreStripShortcut = "Ctrl+Alt+E";

inline constexpr std::array<MenuCommand, 17> kPictureMenu{{
    {Command::CopyPicture, text::Id::MenuCopyPicture, "Ctrl+Shift+C", false, false, false},
    {Command::SavePicture, text::Id::MenuSavePicture, "Ctrl+S", false, false, false},
    {Command::SavePathSvg, text::Id::MenuSavePathSvg, "Ctrl+Shift+S", true, true, false},
    {Command::SaveRunGif, text::Id::MenuSaveRunGif, "Ctrl+Shift+G", true, false, false},
    {Command::CurveFacts, text::Id::MenuCurveFacts, "Ctrl+I", true, false, false},
    // The family's map, a click in it setting the accepted curve's ratio and
    // lambda; and the trains proposed for a wished curve, one put in by GO.
    {Command::CurveFamily, text::Id::MenuCurveFamily, "Ctrl+Alt+F", true, false, false},
    {Command::DesignCurve, text::Id::MenuDesignCurve, "Ctrl+Alt+D", false, false, false},
    // The kinematics of the accepted curve: its plots with a cursor that
    // follows the run, and the renderer's table of every frame.
    {Command::KinematicsPlots, text::Id::MenuKinematicsPlots, "Ctrl+L", true, true, false,
     "Ctrl+Alt+K"},
    {Command::SaveKinematicsCsv, text::Id::MenuSaveKinematicsCsv, "Ctrl+Shift+K", true, false,
     false, "Ctrl+Alt+Shift+K"},
    // The renderer's construction figure (--kinematics-svg) at the frame on
    // the screen: the train, its constructions labelled, their values.
    {Command::SaveConstructionFigure, text::Id::MenuSaveConstructionFigure, "Ctrl+Shift+F", true,
     false, false},
    // The window's picture drawn smoothly at the screen's resolution
    // (PictureStyle), for large screens and projectors.
    {Command::SmoothPicture, text::Id::MenuSmoothPicture, "Ctrl+Alt+S", false, true, true},
    // The explore strip (kExploreStrip) under the lines, shown or hidden.
    {Command::ExploreStrip, text::Id::MenuExploreStrip, kExploreStripShortcut, false, false, true},
    // A lesson: a list of curves in the worksheets' format, walked through
    // one GO each. Page Down and Page Up go to the picture, not to the speed
    // bar or an entry that has the focus.
    {Command::OpenLesson, text::Id::MenuOpenLesson, "Ctrl+O", false, true, false},
    {Command::NextCurve, text::Id::MenuNextCurve, "PgDown", false, false, false},
    {Command::PreviousCurve, text::Id::MenuPreviousCurve, "PgUp", false, false, false},
    // The window's command line that opens on the accepted curve.
    {Command::CopyCommandLine, text::Id::MenuCopyCommandLine, "Ctrl+Shift+L", true, false, false},
    // The controls, the entries' forms, the constructions and lessons, explained.
    {Command::Help, text::Id::MenuHelp, "F1", false, true, false},
}};

// The explore strip: sliders for l1 and l2 and a control that steps the
// ratio v/w through the fractions of bounded denominator, shown on demand
// under the lines (kStatusStrip); the surface grows by its height while it
// is shown, and the classic form keeps its places. Its place is from the
// client area's top-left corner, its controls' from the strip's. Each
// control has a caption to its left.
enum class ExploreRole { L1, L2, Ratio, Denominators };
struct ExploreControl {
    std::string_view name;  // the widget's name, also the page's element id
    ExploreRole role;
    Place caption;
    text::Id captionText;
    Place control;
    text::Id accessibleName;
};
struct ExploreStripPlace {
    std::string_view name;
    Place place;
    std::array<ExploreControl, 4> controls;  // in their tab order
};
inline constexpr ExploreStripPlace kExploreStrip{
    "ExploreStrip",
    {8, kStatusStrip.place.top + kStatusStrip.place.height + 4, 857, 32},
    {{{"ExploreL1",
       ExploreRole::L1,
       {0, 7, 20, 18},
       text::Id::ExploreL1Caption,
       {22, 4, 190, 24},
       text::Id::ExploreL1Name},
      {"ExploreL2",
       ExploreRole::L2,
       {224, 7, 20, 18},
       text::Id::ExploreL2Caption,
       {246, 4, 190, 24},
       text::Id::ExploreL2Name},
      {"ExploreRatio",
       ExploreRole::Ratio,
       {448, 7, 48, 18},
       text::Id::ExploreRatioCaption,
       {498, 2, 250, 28},
       text::Id::ExploreRatioName},
      {"ExploreDenominators",
       ExploreRole::Denominators,
       {758, 7, 40, 18},
       text::Id::ExploreDenominatorsCaption,
       {800, 2, 57, 28},
       text::Id::ExploreDenominatorsName}}}};
// The lengths the sliders reach, in whole units of the entries, and the
// largest denominator the ratio control offers.
inline constexpr int kExploreLengthMin = 1;
inline constexpr int kExploreLengthMax = 200;
// A slider's larger step: Shift with an arrow, Page Up and Page Down.
inline constexpr int kExploreLengthPageStep = 10;
inline constexpr int kExploreDenominatorsMax = 1000;

// How the window's drawing area shows the picture: its classic pixels, or
// the last frame's canvas calls drawn again, antialiased, at the screen's
// resolution. The keys of --picture and of the remembered choice.
enum class PictureStyle { Classic, Smooth };
struct PictureStyleRow {
    PictureStyle style;
    std::string_view key;
};
inline constexpr std::array<PictureStyleRow, 2> kPictureStyles{{
    {PictureStyle::Classic, "classic"},
    {PictureStyle::Smooth, "smooth"},
}};
constexpr std::optional<PictureStyle> PictureStyleOf(std::string_view key) {
    for (const PictureStyleRow& row : kPictureStyles)
        if (row.key == key) return row.style;
    return std::nullopt;
}
constexpr std::string_view PictureStyleKey(PictureStyle style) {
    for (const PictureStyleRow& row : kPictureStyles)
        if (row.style == style) return row.key;
    return {};
}

// The picture menu's submenu of the constructions (model/Constructions.h),
// one checkable entry each.
inline constexpr text::Id kShowMenuText = text::Id::MenuShow;

// The shortcut a command has on the page.
constexpr std::string_view PageShortcut(const MenuCommand& command) {
    return command.pageShortcut.empty() ? command.shortcut : command.pageShortcut;
}

// The points of the picture that a drag moves, by the entry each sets: the
// tracer the arm length l2, the planet centre the crank length l1.
struct DragHandleRow {
    EntryField field;
    std::string_view valueName;  // the entry's name, as the value is said
    text::Id accessibleName;
};
inline constexpr std::array<DragHandleRow, 2> kDragHandles{{
    {EntryField::L2, "l2", text::Id::HandleTracer},
    {EntryField::L1, "l1", text::Id::HandlePlanetCentre},
}};

// Undo and redo of the entries' changes, as buttons for a touch screen: a
// row of their own under the lines below the picture, so that the classic
// form keeps every control where it is.
struct HistoryButtonRow {
    std::string_view name;  // the element's id
    text::Id caption;
    std::string_view shortcut;  // in the portable form "Ctrl+Z"
    text::Id accessibleName;
};
inline constexpr std::array<HistoryButtonRow, 2> kHistoryButtons{{
    {"UndoButton", text::Id::UndoCaption, "Ctrl+Z", text::Id::UndoName},
    {"RedoButton", text::Id::RedoCaption, "Ctrl+Shift+Z", text::Id::RedoName},
}};

// The menu opens from the keyboard with these as well as with a right click.
inline constexpr std::array<std::string_view, 2> kPictureMenuKeys{"Menu", "Shift+F10"};

}  // namespace zirkota::form
