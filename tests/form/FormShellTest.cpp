#include "form/FormShell.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "canvas/LayeredPicture.h"
#include "canvas/RecordingCanvas.h"
#include "form/ViewOptionList.h"
#include "model/DrawingArea.h"
#include "run/ManualTimer.h"
#include "run/PlainPorts.h"
#include "run/TextEntries.h"

namespace zirkota::form {
namespace {

// The error boxes the shell asks for, as "title: text".
class BoxList final : public FormPort {
  public:
    void ShowErrorBox(const std::string& title, const std::string& text) override {
        boxes.push_back(title + ": " + text);
    }
    std::vector<std::string> boxes;
};

// A front-end without a screen: plain ports, entry texts that can be changed.
struct Front {
    explicit Front(std::string title = std::string(kProgramTitle))
        : shell(RunPorts{go, stop, refresh, timer, speed, window, entries, canvas}, port,
                std::move(title)) {}
    void Type(std::string v, std::string w, std::string l1, std::string l2) {
        entries = TextEntries(std::move(v), std::move(w), std::move(l1), std::move(l2),
                              [this](const std::string& text) { warnings.push_back(text); });
    }

    FlagSwitch go{true}, stop{false}, refresh{false};
    ManualTimer timer;
    FixedSpeed speed;
    NoWindow window;
    std::vector<std::string> warnings;
    TextEntries entries{"3", "1", "80", "20",
                        [this](const std::string& text) { warnings.push_back(text); }};
    NullCanvas canvas;
    BoxList port;
    FormShell shell;
};

struct GoCase {
    const char* v;
    const char* w;
    const char* l1;
    const char* l2;
    bool accepted;
    std::vector<std::string> boxes;
};

TEST(FormShell, GoActivatesFirstThenKeepsTheAcceptedTextsOrShowsTheErrorBox) {
    const GoCase cases[] = {
        {"3", "1", "80", "20", true, {}},
        {"$1F", "0x3", "60.5", "21.25", true, {}},
        {"3", "0", "80", "20", false, {}},  // a warning, no error box
        {"3", "1", "-20", "20", false, {"Zirkota: Floating point division by zero."}},
    };
    for (const GoCase& c : cases) {
        SCOPED_TRACE(std::string(c.v) + " " + c.w + " " + c.l1 + " " + c.l2);
        Front front;
        front.Type(c.v, c.w, c.l1, c.l2);
        EXPECT_EQ(front.shell.Go(), c.accepted);
        // The first activation ran before GO, with no call of its own.
        EXPECT_EQ(front.shell.Mechanism().centerX, kPivotX);
        EXPECT_EQ(front.shell.Mechanism().framesPerRun, kFramesPerRun);
        EXPECT_EQ(front.port.boxes, c.boxes);
        EXPECT_EQ(front.shell.State(), c.accepted ? RunState::Running : RunState::Ready);
        ASSERT_EQ(front.shell.Accepted().has_value(), c.accepted);
        if (c.accepted) {
            const AcceptedEntries& accepted = *front.shell.Accepted();
            EXPECT_EQ(accepted.v + " " + accepted.w + " " + accepted.l1 + " " + accepted.l2,
                      std::string(c.v) + " " + c.w + " " + c.l1 + " " + c.l2);
        }
    }
}

// A refused GO or one that ends in an error leaves the texts of the last
// accepted one; the error box is headed by the title the front-end gives.
TEST(FormShell, RefusedGoKeepsTheLastAcceptedTexts) {
    Front front("Uitest");
    ASSERT_TRUE(front.shell.Go());
    front.shell.Tick();
    front.shell.Stop();
    front.Type("7", "0", "10", "10");
    EXPECT_FALSE(front.shell.Go());
    front.Type("3", "1", "-20", "20");
    EXPECT_FALSE(front.shell.Go());
    EXPECT_EQ(front.port.boxes,
              std::vector<std::string>{"Uitest: Floating point division by zero."});
    ASSERT_TRUE(front.shell.Accepted().has_value());
    EXPECT_EQ(front.shell.Accepted()->w, "1");
    EXPECT_EQ(front.shell.Accepted()->l1, "80");

    front.Type("-5", "2", "60", "30");
    ASSERT_TRUE(front.shell.Go());
    EXPECT_EQ(front.shell.Accepted()->v, "-5");
    EXPECT_EQ(front.shell.Mechanism().frameCount, 1);  // resumed, not rewound
}

// A layer that records what is drawn on it since it was last cleared.
class RecordedLayer final : public OverlaySurface {
  public:
    void ClearOverlay() override {
        calls.Clear();
        ++clears;
    }
    Canvas& OverlayCanvas() override { return calls; }
    RecordingCanvas calls;
    int clears = 0;
};

// The constructions follow the frame on the screen: each tick and step
// draws them for that frame's angle, REFRESH and switching them off clear
// them, and with every option off the layer is left alone.
TEST(FormShell, TheLayerShowsTheChosenConstructionsOfTheFrameOnTheScreen) {
    Front front;
    RecordedLayer layer;
    front.shell.AttachOverlay(layer);
    const auto overlayAt = [&](double phi) {
        RecordingCanvas expected;
        DrawViewOverlay(front.shell.Mechanism(), phi, front.shell.Options(), expected);
        return expected.Calls();
    };
    ASSERT_TRUE(front.shell.Go());
    front.shell.Tick();
    front.shell.Tick();
    const int clearsWithNothingShown = layer.clears;
    front.shell.Tick();
    EXPECT_EQ(layer.clears, clearsWithNothingShown);  // no work per tick when off
    EXPECT_TRUE(layer.calls.Calls().empty());

    front.shell.SetViewOptions(*ParseViewOptionList("velocity,curvature"));
    ASSERT_TRUE(front.shell.Shown().has_value());
    EXPECT_EQ(front.shell.Shown()->number, 2);
    EXPECT_FALSE(layer.calls.Calls().empty());
    EXPECT_EQ(layer.calls.Calls(), overlayAt(front.shell.Shown()->phi));
    front.shell.Tick();
    EXPECT_EQ(layer.calls.Calls(), overlayAt(front.shell.Shown()->phi));
    front.shell.Stop();
    ASSERT_TRUE(front.shell.Step(-1));
    EXPECT_EQ(front.shell.Shown()->number, 2);
    EXPECT_EQ(layer.calls.Calls(), overlayAt(front.shell.Shown()->phi));

    front.shell.SetViewOptions({});
    EXPECT_TRUE(layer.calls.Calls().empty());
    front.shell.SetViewOptions(*ParseViewOptionList("pole"));
    EXPECT_FALSE(layer.calls.Calls().empty());
    front.shell.Refresh();
    EXPECT_TRUE(layer.calls.Calls().empty());
    EXPECT_FALSE(front.shell.Shown().has_value());
}

TEST(ViewOptionList, ReadsAndWritesTheKeysOfTheShowMenu) {
    struct Case {
        const char* list;
        const char* written;  // null: refused
    };
    const Case cases[] = {
        {"velocity", "velocity"}, {"curvature,velocity", "velocity,curvature"},
        {"pole,pole", "pole"},    {"velocity,pole,curvature", "velocity,pole,curvature"},
        {"none", "none"},         {"", nullptr},
        {"velocity,", nullptr},   {"Velocity", nullptr},
        {"none,pole", nullptr},   {"velocity pole", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        const Expected<ViewOptions> options = ParseViewOptionList(c.list);
        if (c.written == nullptr) {
            ASSERT_FALSE(options);
            EXPECT_EQ(options.Error(),
                      "--show takes a list of velocity, pole and curvature, or none");
        } else {
            ASSERT_TRUE(options);
            EXPECT_EQ(ViewOptionList(*options), c.written);
        }
    }
}

}  // namespace
}  // namespace zirkota::form
