// The classic form, pinned once: every other test of a front-end (the
// window's, the page's, the command lines') compares with the description,
// so this is where its places, texts, tab order and speed are checked
// against the classic program's.
#include "form/FormDescription.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "model/Constructions.h"
#include "run/SpeedBar.h"
#include "text/Language.h"

namespace zirkota::form {
namespace {

// Holds the form description to a table of expected values, one row per control, which the first
// test walks in step with kControls. The later tests check what only shows across several entries
// or outside the table: the path of the Tab key, the title and starting texts, the speed bar's
// range and frame intervals, and the status strip's place. A deliberate change to a control
// therefore has to be made both in the description and in its row here.
struct Classic {
    std::string_view name;
    Parent parent;
    Place place;
    std::string_view text;
    // Zero in the rows for Bevel1, PaintBox1 and TrackBar1, which show no text. Edit3 and Edit6
    // start empty too but still have a height of 19.
    int fontPixels;
    bool italic;
    Fill fill;
    bool enabled;
    // Zero means that the control is no tab stop. The stops are numbered 1 to 10 across the whole
    // form, with no number used twice, and do not restart inside a group box.
    int tabOrder;
    std::string_view accessibleName;
};

// clang-format off
const Classic kClassic[] = {
    {"Bevel1", Parent::Form, {8, 8, 633, 553}, "", 0, false, Fill::None, true, 0, ""},
    {"PaintBox1", Parent::Form, {8, 8, 633, 553}, "", 0, false, Fill::White, true, 0, "The gear train and the path of its tracer"},
    {"Label7", Parent::Form, {704, 424, 102, 19}, "     S P E E D    ", 16, false, Fill::Yellow, true, 0, ""},
    {"GroupBox1", Parent::Form, {648, 3, 225, 174}, " THE ANGULAR VELOCITY RATIO i   ", 12, false, Fill::Cream, true, 0, "The angular velocity ratio i"},
    {"Label1", Parent::GroupBox1, {16, 24, 83, 26}, "      v      ", 24, false, Fill::Lime, true, 0, ""},
    {"Label2", Parent::GroupBox1, {120, 24, 89, 26}, "      w      ", 24, false, Fill::Lime, true, 0, ""},
    {"Label3", Parent::GroupBox1, {64, 104, 98, 26}, "    i=v/w   ", 24, false, Fill::Lime, true, 0, ""},
    {"Edit1", Parent::GroupBox1, {40, 56, 33, 30}, "3", 19, false, Fill::White, true, 4, "v"},
    {"Edit2", Parent::GroupBox1, {152, 56, 33, 30}, "1", 19, false, Fill::White, true, 5, "w"},
    {"Edit3", Parent::GroupBox1, {80, 136, 65, 30}, "", 19, false, Fill::White, false, 6, "i"},
    {"Button1", Parent::Form, {696, 376, 121, 41}, "GO", 21, true, Fill::None, true, 1, ""},
    {"Button2", Parent::Form, {696, 480, 121, 33}, "STOP", 21, true, Fill::None, false, 2, ""},
    {"Button3", Parent::Form, {696, 528, 121, 33}, "REFRESH", 21, true, Fill::None, false, 3, ""},
    {"GroupBox2", Parent::Form, {648, 192, 225, 177}, "               THE RATIO LAMBDA               ", 12, false, Fill::Cream, true, 0, "The ratio lambda"},
    {"Label4", Parent::GroupBox2, {24, 104, 177, 26}, "    lambda=l1/l2   ", 24, false, Fill::Lime, true, 0, ""},
    {"Label5", Parent::GroupBox2, {16, 24, 73, 26}, "     l1    ", 24, false, Fill::Lime, true, 0, ""},
    {"Label6", Parent::GroupBox2, {136, 24, 73, 26}, "     l2    ", 24, false, Fill::Lime, true, 0, ""},
    {"Edit4", Parent::GroupBox2, {32, 56, 41, 30}, "80", 19, false, Fill::White, true, 7, "l1"},
    {"Edit5", Parent::GroupBox2, {152, 56, 41, 30}, "20", 19, false, Fill::White, true, 8, "l2"},
    {"Edit6", Parent::GroupBox2, {80, 136, 65, 30}, "", 19, false, Fill::White, false, 9, "lambda"},
    {"TrackBar1", Parent::Form, {696, 440, 121, 25}, "", 0, false, Fill::None, true, 10, "Speed"},
};
// clang-format on

TEST(FormDescriptionTest, EveryControlIsTheClassicFormsInItsStackingOrder) {
    // Has to be an ASSERT: the loop indexes both tables with one counter, so a longer kControls
    // would read past the end of kClassic.
    ASSERT_EQ(kControls.size(), std::size(kClassic));
    // Rows are matched by position and not looked up by name, which is what pins the stacking
    // order: swapping Bevel1 and PaintBox1, which share one place, would fail here.
    for (std::size_t k = 0; k < kControls.size(); ++k) {
        const Control& got = kControls[k];
        const Classic& want = kClassic[k];
        SCOPED_TRACE(std::string(want.name));
        EXPECT_EQ(got.name, want.name);
        EXPECT_EQ(got.parent, want.parent);
        EXPECT_EQ(got.place.left, want.place.left);
        EXPECT_EQ(got.place.top, want.place.top);
        EXPECT_EQ(got.place.width, want.place.width);
        EXPECT_EQ(got.place.height, want.place.height);
        // The padding spaces inside the texts count: "    i=v/w   " with one space fewer is a
        // mismatch.
        EXPECT_EQ(got.text, want.text);
        EXPECT_EQ(got.font.pixelHeight, want.fontPixels);
        EXPECT_EQ(got.font.italic, want.italic);
        EXPECT_EQ(got.fill, want.fill);
        EXPECT_EQ(got.enabled, want.enabled);
        // Being disabled does not take a control's number away: Button2, Button3, Edit3 and Edit6
        // start disabled and still hold 2, 3, 6 and 9.
        EXPECT_EQ(got.tabOrder, want.tabOrder);
        EXPECT_EQ(got.accessibleName, want.accessibleName);
    }
}

TEST(FormDescriptionTest, TabGoesFromGoThroughTheEntriesToTheSpeedBar) {
    // Pointers into kControls, so that sorting rearranges these and leaves the table in its
    // stacking order.
    std::vector<const Control*> stops;
    for (const Control& control : kControls)
        if (control.tabOrder > 0) stops.push_back(&control);
    // The table lists Edit1 (4) before Button1 (1), so the order has to come from the numbers.
    // They must differ, since std::sort promises no order between equal ones.
    std::sort(stops.begin(), stops.end(),
              [](const Control* a, const Control* b) { return a->tabOrder < b->tabOrder; });
    std::vector<std::string_view> order;
    for (const Control* stop : stops) order.push_back(stop->name);
    EXPECT_EQ(order,
              (std::vector<std::string_view>{"Button1", "Button2", "Button3", "Edit1", "Edit2",
                                             "Edit3", "Edit4", "Edit5", "Edit6", "TrackBar1"}));
}

TEST(FormDescriptionTest, TheWindowIsTitledAndTheEntriesStartWithTheClassicCurve) {
    EXPECT_EQ(kWindowTitle, "ZIRKOTA");
    // The same four texts stand in the rows of Edit1, Edit2, Edit4 and Edit5; here they are
    // reached through the entry field instead of the control.
    EXPECT_EQ(DefaultText(EntryField::V), "3");
    EXPECT_EQ(DefaultText(EntryField::W), "1");
    EXPECT_EQ(DefaultText(EntryField::L1), "80");
    EXPECT_EQ(DefaultText(EntryField::L2), "20");
}

TEST(FormDescriptionTest, TheSpeedBarRunsFrom210To30MillisecondsAndStartsHalfway) {
    EXPECT_EQ(kSpeedBar.minimum, 0);
    EXPECT_EQ(kSpeedBar.maximum, 20);
    EXPECT_EQ(kSpeedBar.start, 10);
    EXPECT_EQ(kSpeedBar.singleStep, 1);
    EXPECT_EQ(kSpeedBar.pageStep, 2);
    // A higher position means a shorter wait between frames. The three values fit 210 - 9 *
    // position: 210 at 0, 210 - 90 = 120 at 10 and 210 - 180 = 30 at 20.
    EXPECT_EQ(FrameIntervalAt(kSpeedBar.minimum), 210u);
    EXPECT_EQ(FrameIntervalAt(kSpeedBar.start), 120u);
    EXPECT_EQ(FrameIntervalAt(kSpeedBar.maximum), 30u);
}

// The strip of lines lies below the classic client area, inside its width,
// and holds its lines: the classic controls keep every pixel.
TEST(FormDescriptionTest, TheStatusStripLiesBelowTheClassicArea) {
    const Place& strip = kStatusStrip.place;
    // Equality is allowed: a strip starting exactly at kClientHeight takes its first row of pixels
    // just below the classic area.
    EXPECT_GE(strip.top, kClientHeight);
    EXPECT_GE(strip.left, 0);
    EXPECT_LE(strip.left + strip.width, kClientWidth);
    // The cast makes the product signed like the height, avoiding a comparison of signed with
    // unsigned. Adding a line to the strip without enough height fails here.
    EXPECT_GE(strip.height, static_cast<int>(kStatusStrip.lines.size()) * kStatusStrip.lineHeight);
    // Each line is compared with each control, so a name identifies one thing on the form.
    for (const StripLine& line : kStatusStrip.lines)
        for (const Control& control : kControls) EXPECT_NE(line.name, control.name);
}

// The page's shortcuts leave the keys a browser keeps for itself (the
// address bar, tabs, windows, the console) and differ from each other and
// from the Show entries', so each key means one thing on the page.
TEST(FormDescriptionTest, ThePagesShortcutsLeaveTheBrowsersKeys) {
    const std::vector<std::string_view> browsers{
        "Ctrl+L",       "Ctrl+T",       "Ctrl+W", "Ctrl+N", "Ctrl+Shift+K", "Ctrl+Shift+J",
        "Ctrl+Shift+I", "Ctrl+Shift+N", "Ctrl+D", "Ctrl+H", "Ctrl+J",       "Ctrl+P"};
    std::vector<std::string_view> taken;
    for (const Construction* construction : Constructions())
        taken.push_back(construction->shortcut);
    for (const MenuCommand& row : kPictureMenu) {
        const std::string_view shortcut = PageShortcut(row);
        if (row.pageShortcut.empty()) continue;  // the window's, where the page has none of its own
        EXPECT_EQ(std::count(browsers.begin(), browsers.end(), shortcut), 0) << shortcut;
        EXPECT_EQ(std::count(taken.begin(), taken.end(), shortcut), 0) << shortcut;
        taken.push_back(shortcut);
    }
    EXPECT_EQ(PageShortcut(kPictureMenu[7]), "Ctrl+Alt+K");
    EXPECT_EQ(kPictureMenu[7].command, Command::KinematicsPlots);
}

// Each entry of the picture menu, Show among them, has an access key of its
// own in every language, so that a letter typed in the open menu means one
// entry.
TEST(FormDescriptionTest, ThePictureMenusAccessKeysDiffer) {
    const auto key = [](std::string_view text) {
        const std::size_t mark = text.find('&');
        const char c = mark == std::string_view::npos ? '\0' : text[mark + 1];
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    };
    for (const std::string_view language : text::Languages()) {
        ASSERT_TRUE(text::SetLanguage(language));
        std::vector<char> keys;
        keys.push_back(key(text::Get(kShowMenuText)));
        for (const MenuCommand& row : kPictureMenu) keys.push_back(key(text::Get(row.text)));
        for (const char c : keys) {
            EXPECT_NE(c, '\0') << language;
            EXPECT_EQ(std::count(keys.begin(), keys.end(), c), 1) << language << ": " << c;
        }
    }
    text::SetLanguage("en");
}

}  // namespace
}  // namespace zirkota::form
