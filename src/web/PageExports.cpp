// The entry points the page's script calls: the form's five handlers, the
// picture buffer, the step keys, the view options and the documents of the
// accepted curve.
#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "CurvePanelsJson.h"
#include "JsonText.h"
#include "PageGif.h"
#include "PagePlots.h"
#include "PageSmooth.h"
#include "PageWindow.h"
#include "form/AddressQuery.h"
#include "form/FormDescription.h"
#include "form/Lesson.h"
#include "form/ViewOptionList.h"
#include "text/Language.h"

namespace {

zirkota::PageWindow& Window() {
    static zirkota::PageWindow window;
    return window;
}

zirkota::PagePlots& Plots() {
    static zirkota::PagePlots plots(Window().Shell(), Window().Picture());
    return plots;
}

// `text` for the page's script, kept in `buffer` until the next call that
// uses it.
const char* Kept(std::string& buffer, std::string text) {
    buffer = std::move(text);
    return buffer.c_str();
}

// A lesson's curves as JSON: [{"v": TEXT, "w": ..., "l1": ..., "l2": ...,
// "comment": TEXT}, ...].
std::string CurvesJson(const std::vector<zirkota::form::LessonCurve>& curves) {
    std::string out;
    for (const zirkota::form::LessonCurve& curve : curves) {
        std::string fields;
        for (const zirkota::form::EntryOption& entry : zirkota::form::kEntryOptions)
            fields += zirkota::web::Quoted(zirkota::form::AddressKey(entry.field)) + ":" +
                      zirkota::web::Quoted(curve.entries.Text(entry.field)) + ",";
        out += (out.empty() ? "{" : ",{") + fields +
               "\"comment\":" + zirkota::web::Quoted(curve.comment) + "}";
    }
    return "[" + out + "]";
}

zirkota::form::DragHandle HandleFor(int field) {
    return static_cast<zirkota::EntryField>(field) == zirkota::EntryField::L1
               ? zirkota::form::DragHandle::PlanetCentre
               : zirkota::form::DragHandle::Tracer;
}

zirkota::PageSmooth& Smooth() {
    static zirkota::PageSmooth smooth;
    return smooth;
}

zirkota::PageGif& Gif() {
    static zirkota::PageGif gif(Window().Shell());
    return gif;
}

std::string& Document() {
    static std::string document;
    return document;
}

}  // namespace

extern "C" {

void zirkota_activate() {
    Window().Activate();
}
void zirkota_go() {
    Window().Go();
}
void zirkota_stop() {
    Window().Stop();
}
void zirkota_refresh() {
    Window().Refresh();
}
void zirkota_tick() {
    Window().Tick();
}

// The picture's screen pixels, picture_width x picture_height RGBA words.
const std::uint32_t* zirkota_picture() {
    return Window().ScreenPixels();
}
int zirkota_picture_width() {
    return Window().Width();
}
int zirkota_picture_height() {
    return Window().Height();
}

// The smooth picture of the frame on the screen and the constructions over
// it (PageSmooth): the part of the canvas to draw again, as x, y, width,
// height and the rows of a band; then each band's RGBA bytes from
// `first_row`, valid until the next call. While a handle is dragged the
// picture is drawn coarser, and whole at the full resolution after.
const std::int32_t* zirkota_smooth_changes(int width, int height, double scale, double left,
                                           double top, int inset, int whole) {
    return Smooth()
        .Changes(Window().Shell().LastFrame().Calls(), Window().OverlayCallList(), width, height,
                 scale, left, top, inset, whole != 0, Window().Shell().Dragged().has_value())
        .data();
}
const std::uint32_t* zirkota_smooth_band(int first_row) {
    return Smooth().Band(first_row);
}
// 1 when the canvas shows the coarse picture of a drag that has ended.
int zirkota_smooth_coarse() {
    return Smooth().Coarse(Window().Shell().Dragged().has_value()) ? 1 : 0;
}

// Frames drawn since the last rewind, for the page's tests and measurements.
int zirkota_frame_count() {
    return Window().FrameCount();
}

// What the picture shows, in words, for the page's text alternative; valid
// until the next call.
const char* zirkota_picture_text() {
    static std::string text;
    return Kept(text, Window().PictureText());
}

// The constructions over the picture, as the bits of ViewOptions::Bits().
void zirkota_set_view_options(std::uint32_t bits) {
    Window().SetViewOptions(zirkota::ViewOptions::FromBits(bits));
}
std::uint32_t zirkota_view_options() {
    return Window().Options().Bits();
}
// A list as the address and the command lines write it ("velocity,pole",
// "none"): its bits, or -1 when the list is refused.
int zirkota_parse_view_options(const char* list) {
    const auto options = zirkota::form::ParseViewOptionList(list);
    return options ? static_cast<int>(options->Bits()) : -1;
}
// The list that names these bits, valid until the next call.
const char* zirkota_view_option_list(std::uint32_t bits) {
    static std::string list;
    return Kept(list, zirkota::form::ViewOptionList(zirkota::ViewOptions::FromBits(bits)));
}

// The lesson in the page's address (location.search) as JSON: {"curves": the
// lesson= key's curves as CurvesJson writes them, "entries":
// {"v": TEXT, ...}, "speed": N or null, "show": the view options' bits or
// null, "go": true or false, "notice": the line that names what was left
// out, "" for nothing}. Valid until the next call.
const char* zirkota_read_address(const char* query) {
    static std::string json;
    const zirkota::form::AddressLesson lesson = zirkota::form::ReadAddress(query);
    std::string entries;
    for (const auto& [field, text] : lesson.entries)
        entries += (entries.empty() ? "" : ",") +
                   zirkota::web::Quoted(zirkota::form::AddressKey(field)) + ":" +
                   zirkota::web::Quoted(text);
    return Kept(json,
                "{\"curves\":" + CurvesJson(lesson.curves) + ",\"entries\":{" + entries +
                    "},\"speed\":" + (lesson.speed ? std::to_string(*lesson.speed) : "null") +
                    ",\"show\":" + (lesson.show ? std::to_string(lesson.show->Bits()) : "null") +
                    ",\"go\":" + (lesson.go ? "true" : "false") + ",\"notice\":" +
                    zirkota::web::Quoted(zirkota::form::IgnoredNotice(lesson)) + "}");
}

// A lesson file (`name` names it in what it reports) read as the window
// reads it: {"curves": as CurvesJson writes them, "problems": [the lines
// left out, "NAME:LINE: ..."]}. Valid until the next call.
const char* zirkota_read_lesson(const char* text, const char* name) {
    static std::string json;
    const zirkota::form::Lesson lesson(text, name);
    std::string problems;
    for (const std::string& problem : lesson.Problems())
        problems += (problems.empty() ? "" : ",") + zirkota::web::Quoted(problem);
    return Kept(json,
                "{\"curves\":" + CurvesJson(lesson.Curves()) + ",\"problems\":[" + problems + "]}");
}

// The page's address of a curve after its path, as the window's "Copy link
// to this curve" writes it: the entries' texts, the speed and the list of
// constructions shown. Valid until the next call.
const char* zirkota_curve_query(const char* v, const char* w, const char* l1, const char* l2,
                                int speed, const char* shown) {
    static std::string query;
    zirkota::AcceptedEntries entries;
    entries.Text(zirkota::EntryField::V) = v;
    entries.Text(zirkota::EntryField::W) = w;
    entries.Text(zirkota::EntryField::L1) = l1;
    entries.Text(zirkota::EntryField::L2) = l2;
    return Kept(query, zirkota::form::CurveQuery(entries, speed, shown));
}

// The address of a lesson file's curves (its text), as the page opens them
// again; "" when it holds no curve. Valid until the next call.
const char* zirkota_lesson_query(const char* text) {
    static std::string query;
    const zirkota::form::Lesson lesson(text, "lesson");
    return Kept(query, lesson.Empty() ? "" : zirkota::form::LessonQuery(lesson.Curves()));
}

// Puts a language's texts in force for every text the core makes from now on
// (the lines under the picture, the picture in words, the files' texts):
// the page's script chooses it (web/zirkota-text.js) before the core draws,
// and again whenever the person picks another; the GO line already shown is
// told again in it.
void zirkota_set_language(const char* code) {
    zirkota::text::SetLanguage(code);
    Window().RetellGoLine();
}

// A frame forward (+1) or back (-1) while the run is paused; 1 when one was drawn.
int zirkota_step(int direction) {
    return Window().Step(direction) ? 1 : 0;
}
// The number of the frame on the screen, -1 for none.
int zirkota_shown_frame() {
    return Window().ShownFrame();
}

// The entries by their fields (0 v, 1 w, 2 l1, 3 l2): the page's typed text
// handed to the scene, and the scene's text, valid until the next call.
void zirkota_set_entry_text(int field, const char* text) {
    Window().SetEntryText(static_cast<zirkota::EntryField>(field), text);
}
const char* zirkota_entry_text(int field) {
    return Window().EntryText(static_cast<zirkota::EntryField>(field)).c_str();
}

// A drag handle by the field it sets (2 l1: the planet centre, 3 l2: the
// tracer): where it lies in the frame on the screen, in the picture's pixels
// (INT32_MIN for both without one); grabbing it (1 when grabbed), the
// pointer at a point of the picture, letting go; a nudge by whole steps.
int zirkota_handle_x(int field) {
    const auto place = Window().HandlePlace(HandleFor(field));
    return place ? place->x : std::numeric_limits<std::int32_t>::min();
}
int zirkota_handle_y(int field) {
    const auto place = Window().HandlePlace(HandleFor(field));
    return place ? place->y : std::numeric_limits<std::int32_t>::min();
}
int zirkota_begin_drag(int field) {
    return Window().BeginDrag(HandleFor(field)) ? 1 : 0;
}
void zirkota_drag_to(int x, int y) {
    Window().DragTo({x, y});
}
void zirkota_end_drag() {
    Window().EndDrag();
}
int zirkota_nudge(int field, int steps) {
    return Window().Nudge(HandleFor(field), steps) ? 1 : 0;
}

// A length slider of the explore strip (field 2 l1, 3 l2): its whole value
// as the entry's text (1 when the scene took it).
int zirkota_explore_length(int field, int value) {
    return Window().ExploreEntry(static_cast<zirkota::EntryField>(field), std::to_string(value))
               ? 1
               : 0;
}

// The ratio control: v/w a step down (-1) or up (+1) among the fractions
// with denominators up to `maxDenominator` (1 when it moved); the turns that
// close the path; a control's sweep as one step of undo.
int zirkota_step_ratio(int direction, int maxDenominator) {
    return Window().StepRatio(direction, maxDenominator) ? 1 : 0;
}
int zirkota_closing_turns() {
    return Window().ClosingTurns();
}
void zirkota_begin_gesture() {
    Window().BeginGesture();
}
void zirkota_end_gesture() {
    Window().EndGesture();
}

// The panels of the named curves (CurvePanelsJson.h), texts valid until the
// next call. The family map of the accepted curve; a click or a drag's move
// at a pixel of its picture (1 when the entries moved); the design panel's
// named curves and the proposals for a choice (`kind` -1 any, else a
// CurveClass; `inflections` -1 either, 0 without, 1 with); and the four
// entries set at once, as a named point's Enter sets them.
const char* zirkota_family_map() {
    static std::string json;
    const auto& accepted = Window().Shell().Accepted();
    return Kept(json, zirkota::web::FamilyMapJson(accepted ? accepted->state
                                                           : Window().Shell().Mechanism()));
}
int zirkota_family_pick(double x, double y, int maxDenominator) {
    return Window().PickOnFamilyMap(x, y, maxDenominator) ? 1 : 0;
}
const char* zirkota_design_keys() {
    static std::string json;
    return Kept(json, zirkota::web::DesignKeysJson());
}
const char* zirkota_design(const char* named, int lobes, int kind, int inflections,
                           const char* radius) {
    static std::string json;
    zirkota::form::DesignChoice choice;
    choice.named = named;
    choice.lobes = lobes;
    if (kind >= 0) choice.kind = static_cast<zirkota::CurveClass>(kind);
    if (inflections >= 0) choice.inflections = inflections == 1;
    choice.radius = radius;
    return Kept(json, zirkota::web::DesignJson(choice));
}
int zirkota_explore_entries(const char* v, const char* w, const char* l1, const char* l2) {
    zirkota::AcceptedEntries entries;
    entries.Text(zirkota::EntryField::V) = v;
    entries.Text(zirkota::EntryField::W) = w;
    entries.Text(zirkota::EntryField::L1) = l1;
    entries.Text(zirkota::EntryField::L2) = l2;
    return Window().ExploreEntries(entries) ? 1 : 0;
}

// Undo and redo of the entries' changes: 1 when a step was taken.
int zirkota_undo() {
    return Window().Undo() ? 1 : 0;
}
int zirkota_redo() {
    return Window().Redo() ? 1 : 0;
}
int zirkota_can_undo() {
    return Window().CanUndo() ? 1 : 0;
}
int zirkota_can_redo() {
    return Window().CanRedo() ? 1 : 0;
}

// The lines under the picture as UTF-8 texts, valid until the next call.
const char* zirkota_go_line() {
    static std::string line;
    return Kept(line, Window().GoLine());
}
const char* zirkota_readout_line() {
    static std::string line;
    return Kept(line, Window().ReadoutLine());
}

// The accepted curve's documents (PagePlots::Document: 1 the plots, 2 the
// cursor's elements at the frame on the screen, 3 and 4 the plots as the
// renderer's SVG and PDF files with that angle, 5 the kinematics CSV; 6
// and 7 the picture on the screen as PNG and SVG, 8 the path as SVG, 9 the
// curve's facts, 10 the construction figure at the frame on the screen): 1 when made, 0 when not;
// zirkota_document() then holds the document or the reason, zirkota_document_length() bytes, valid
// until the next call.
int zirkota_make_document(int kind) {
    auto made = Plots().Make(static_cast<zirkota::PagePlots::Document>(kind));
    Document() = made ? std::move(*made) : made.Error();
    return made ? 1 : 0;
}
const char* zirkota_document() {
    return Document().c_str();
}
int zirkota_document_length() {
    return static_cast<int>(Document().size());
}
// The run of the accepted curve as GIF, made in slices (PageGif): begun (1;
// 0 with the reason in zirkota_document()), up to `frames` more frames drawn
// (the frames done so far, 301 in all; -1 with the reason), the file once
// the run is drawn (1 with its bytes in zirkota_document(); 0 with the
// reason), or dropped.
int zirkota_gif_frames() {
    return zirkota::kRunFrames;
}
int zirkota_gif_begin() {
    const bool begun = Gif().Begin();
    if (!begun) Document() = Gif().Failure();
    return begun ? 1 : 0;
}
int zirkota_gif_advance(int frames) {
    const int done = Gif().Advance(frames);
    if (done < 0) Document() = Gif().Failure();
    return done;
}
int zirkota_gif_drawn() {
    return Gif().Drawn() ? 1 : 0;
}
int zirkota_gif_finish() {
    auto made = Gif().Finish();
    Document() = made ? std::move(*made) : made.Error();
    return made ? 1 : 0;
}
void zirkota_gif_cancel() {
    Gif().Cancel();
}
// Changes whenever GO has accepted other entries since the last call.
int zirkota_accepted_generation() {
    return Plots().Generation();
}
// The crank angle of the frame on the screen as --angle takes it, empty
// without a frame; and the curve's file name before its ending. Valid until
// the next call.
const char* zirkota_plots_angle() {
    static std::string angle;
    return Kept(angle, Plots().AngleText());
}
const char* zirkota_file_stem() {
    static std::string stem;
    return Kept(stem, Plots().FileStem());
}
// The picture's file name before its ending, with the frame on the screen.
const char* zirkota_picture_stem() {
    static std::string stem;
    return Kept(stem, Plots().PictureStem());
}
}
