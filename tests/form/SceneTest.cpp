#include "form/Scene.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ShellFront.h"
#include "canvas/RecordingCanvas.h"
#include "form/ViewOptionList.h"
#include "model/DrawingArea.h"
#include "text/Texts.h"

namespace zirkota::form {
namespace {

using Front = test::ShellFront;

std::string Joined(const AcceptedEntries& entries) {
    return entries.Text(EntryField::V) + " " + entries.Text(EntryField::W) + " " +
           entries.Text(EntryField::L1) + " " + entries.Text(EntryField::L2);
}

struct GoCase {
    const char* v;
    const char* w;
    const char* l1;
    const char* l2;
    bool accepted;
    std::vector<std::string> events;  // displays, warnings and boxes in their order
};

// GO reads the texts typed into the scene, shows the displays before a box
// opens, keeps the texts and the state it accepted, and turns an error into
// the error box.
TEST(Scene, GoActivatesFirstThenKeepsTheAcceptedCurveOrShowsTheBoxes) {
    const GoCase cases[] = {
        {"3", "1", "80", "20", true, {"edit3: 3.0000", "edit6: 4.0000"}},
        {"$1F", "0x3", "60.5", "21.25", true, {"edit3: 10.3333", "edit6: 2.8471"}},
        {"3", "0", "80", "20", false, {"warning: The w value must be > then zero !!!"}},
        {"3",
         "1",
         "-20",
         "20",
         false,
         {"edit3: 3.0000", "edit6: -1.0000", "box: Floating point division by zero."}},
    };
    for (const GoCase& c : cases) {
        SCOPED_TRACE(std::string(c.v) + " " + c.w + " " + c.l1 + " " + c.l2);
        Front front;
        front.Type(c.v, c.w, c.l1, c.l2);
        EXPECT_EQ(front.shell.Go(), c.accepted);
        // The first activation ran before GO, with no call of its own.
        EXPECT_EQ(front.shell.Mechanism().centerX, kPivotX);
        EXPECT_EQ(front.shell.Mechanism().framesPerRun, kFramesPerRun);
        std::vector<std::string> events;
        for (const std::string& event : front.port.events)
            if (event.rfind("line: ", 0) != 0) events.push_back(event);
        EXPECT_EQ(events, c.events);
        EXPECT_EQ(front.shell.State(), c.accepted ? RunState::Running : RunState::Ready);
        ASSERT_EQ(front.shell.Accepted().has_value(), c.accepted);
        if (!c.accepted) continue;
        EXPECT_EQ(Joined(front.shell.Accepted()->entries),
                  std::string(c.v) + " " + c.w + " " + c.l1 + " " + c.l2);
        EXPECT_EQ(front.shell.Accepted()->state.l1, front.shell.Mechanism().l1);
        EXPECT_EQ(front.shell.DisplayText(DisplayField::I), c.events[0].substr(7));
    }
}

// The entries start with the description's texts; the displays are empty
// until GO sets them.
TEST(Scene, EntriesStartAsTheFormDescribesThem) {
    Front front;
    for (const EntryOption& entry : kEntryOptions)
        EXPECT_EQ(front.shell.Entry(entry.field), DefaultText(entry.field));
    EXPECT_EQ(front.shell.DisplayText(DisplayField::Lambda), "");
    front.shell.SetEntryText(EntryField::L2, "40");
    EXPECT_EQ(front.shell.Entry(EntryField::L2), "40");
    ASSERT_TRUE(front.shell.Go());
    EXPECT_EQ(front.shell.DisplayText(DisplayField::Lambda), "2.0000");
}

// A refused GO or one that ends in an error leaves the last accepted curve;
// the error box is headed by the title the front-end gives.
TEST(Scene, RefusedGoKeepsTheLastAcceptedCurve) {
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
    EXPECT_EQ(Joined(front.shell.Accepted()->entries), "3 1 80 20");
    EXPECT_EQ(front.shell.CurveFileName(".gif", "none"), "zirkota-v3-w1-l80-l20.gif");

    front.Type("-5", "2", "60", "30");
    ASSERT_TRUE(front.shell.Go());
    EXPECT_EQ(front.shell.Accepted()->entries.Text(EntryField::V), "-5");
    EXPECT_EQ(front.shell.Mechanism().frameCount, 1);  // resumed, not rewound
}

// After STOP, a GO that refuses its entries stores what it read, as the
// classic form does, but everything added to the form goes on showing the
// accepted curve: the readouts, the steps and their constructions, the
// file names. A scene that never saw the refusal is the reference.
TEST(Scene, AfterARefusedGoTheAddedPartsShowTheAcceptedCurve) {
    struct Case {
        std::vector<const char*> typed;  // v, w, l1, l2
        double storedL1;                 // what GO stored of l1
    };
    const Case cases[] = {
        {{"abc", "1", "40", "20"}, 40},   // an error position in v
        {{"3", "0", "40", "20"}, 40},     // w not above 0
        {{"3", "1", "0", "20"}, 0},       // l1 reads as 0
        {{"3", "1", "40", "0"}, 40},      // l2 reads as 0
        {{"3", "1", "1e999", "20"}, 80},  // l1 beyond a double: an error box, l1 kept
    };
    const ViewOptions velocity = *ParseViewOptionList("velocity");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed[0]) + " " + c.typed[1] + " " + c.typed[2] + " " +
                     c.typed[3]);
        Front front, reference;
        test::RecordedLayer layer, referenceLayer;
        for (Front* f : {&front, &reference}) {
            f->shell.AttachOverlay(f == &front ? layer : referenceLayer);
            f->shell.SetViewOptions(velocity);
            ASSERT_TRUE(f->shell.Go());
            for (int k = 0; k < 5; ++k) f->shell.Tick();
            f->shell.Stop();
        }
        front.Type(c.typed[0], c.typed[1], c.typed[2], c.typed[3]);
        EXPECT_FALSE(front.shell.Go());
        EXPECT_EQ(front.shell.Mechanism().l1, c.storedL1);  // the classic store
        EXPECT_EQ(front.shell.ShownState().l1, 80);
        EXPECT_EQ(front.shell.ReadoutLine(), reference.shell.ReadoutLine());
        EXPECT_EQ(front.shell.CurveFileName(".png", ""), "zirkota-v3-w1-l80-l20.png");
        for (const int direction : {1, 1, -1}) {
            EXPECT_TRUE(front.shell.Step(direction));
            EXPECT_TRUE(reference.shell.Step(direction));
            EXPECT_EQ(front.shell.LastFrame().Calls(), reference.shell.LastFrame().Calls());
            EXPECT_EQ(front.shell.LastFrame().Number(), reference.shell.LastFrame().Number());
            EXPECT_EQ(layer.calls.Calls(), referenceLayer.calls.Calls());
            EXPECT_EQ(front.shell.ReadoutLine(), reference.shell.ReadoutLine());
            EXPECT_EQ(front.shell.Mechanism().frameCount, reference.shell.Mechanism().frameCount);
            EXPECT_EQ(front.shell.Mechanism().l1, c.storedL1);
        }
        EXPECT_EQ(front.shell.LastFrame().Number(), 5);
    }
}

// Constructions whose values overflow are left out of the frame, which
// stands; the readout line says why, until they can be drawn or none is chosen.
TEST(Scene, ConstructionsThatOverflowAreLeftOutAndTheLineSaysWhy) {
    Front front("-1", "1", "1e308", "1e308");
    test::RecordedLayer layer;
    front.shell.AttachOverlay(layer);
    front.shell.SetViewOptions(*ParseViewOptionList("velocity"));
    ASSERT_TRUE(front.shell.Go());
    front.shell.Tick();
    EXPECT_TRUE(front.port.boxes.empty());
    EXPECT_FALSE(front.shell.LastFrame().Calls().empty());
    EXPECT_TRUE(layer.calls.Calls().empty());
    const std::string note(text::Get(text::Id::ConstructionsLeftOut));
    EXPECT_EQ(front.shell.OverlayNote(), note);
    const std::string line = front.shell.ReadoutLine();
    ASSERT_GE(line.size(), note.size());
    EXPECT_EQ(line.substr(0, 9), "frame 0: ");
    EXPECT_EQ(line.substr(line.size() - note.size() - 2), "; " + note);
    front.shell.SetViewOptions({});
    EXPECT_EQ(front.shell.OverlayNote(), "");
    EXPECT_EQ(front.shell.ReadoutLine().find(note), std::string::npos);
}

// The constructions follow the frame on the screen: each tick and step
// draws them for that frame's angle, REFRESH and switching them off clear
// them, and with every option off the layer is left alone.
TEST(Scene, TheLayerShowsTheChosenConstructionsOfTheFrameOnTheScreen) {
    Front front;
    test::RecordedLayer layer;
    front.shell.AttachOverlay(layer);
    const auto overlayAt = [&](double phi) {
        RecordingCanvas expected;
        DrawViewOverlay(front.shell.ShownState(), phi, front.shell.Options(), expected);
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
    EXPECT_EQ(front.shell.LastFrame().Number(), 2);
    EXPECT_EQ(layer.calls.Calls(), overlayAt(front.shell.Shown()->phi));

    front.shell.SetViewOptions({});
    EXPECT_TRUE(layer.calls.Calls().empty());
    front.shell.SetViewOptions(*ParseViewOptionList("pole"));
    EXPECT_FALSE(layer.calls.Calls().empty());
    front.shell.Refresh();
    EXPECT_TRUE(layer.calls.Calls().empty());
    EXPECT_FALSE(front.shell.Shown().has_value());
    EXPECT_TRUE(front.shell.LastFrame().Calls().empty());
    EXPECT_EQ(front.shell.LastFrame().Number(), -1);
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
                      "--show takes a list of velocity, pole, curvature and trace, or none");
        } else {
            ASSERT_TRUE(options);
            EXPECT_EQ(ViewOptionList(*options), c.written);
        }
    }
}

}  // namespace
}  // namespace zirkota::form
