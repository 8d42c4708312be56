// Exploring: the ratio control's steps, the snapped text of a dragged
// length, the handles, and entries set from outside GO with their undo.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShellFront.h"
#include "form/DragHandles.h"
#include "form/RatioSteps.h"
#include "form/SnappedText.h"

namespace zirkota::form {
namespace {

std::string Text(Fraction f) {
    return std::to_string(f.v) + "/" + std::to_string(f.w);
}

// The neighbours in the sequence of fractions with denominators up to N,
// zero left out, for fractions in and out of the sequence.
TEST(RatioSteps, FareyNeighboursBothSidesNeverZeroNorANonPositiveW) {
    struct Case {
        Fraction at;
        std::int32_t n;
        const char* below;
        const char* above;
    };
    const Case cases[] = {
        {{1, 2}, 5, "2/5", "3/5"},          {{3, 1}, 12, "35/12", "37/12"},
        {{1, 12}, 12, "-1/12", "1/11"},  // no zero below the smallest
        {{-1, 12}, 12, "-1/11", "1/12"},    {{-3, 1}, 1, "-4/1", "-2/1"},
        {{1, 1}, 1, "-1/1", "2/1"},          // N = 1: the whole numbers
        {{2, 4}, 5, "2/5", "3/5"},           // not in lowest terms: its value's neighbours
        {{1999, 1000}, 12, "23/12", "2/1"},  // not in the sequence: the nearest either side
        {{2, 1}, 12, "23/12", "25/12"},     {{-7, 3}, 4, "-5/2", "-9/4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Text(c.at) + " N=" + std::to_string(c.n));
        const RatioNeighbours steps = FareyNeighbours(c.at, c.n);
        EXPECT_EQ(Text(steps.below), c.below);
        EXPECT_EQ(Text(steps.above), c.above);
        for (const Fraction f : {steps.below, steps.above}) {
            EXPECT_GT(f.w, 0);
            EXPECT_LE(f.w, c.n);
            EXPECT_NE(f.v, 0);
        }
    }
    EXPECT_EQ(ClosingTurns({2, 4}), 2);
    EXPECT_EQ(ClosingTurns({-6, 9}), 3);
    EXPECT_EQ(ClosingTurns({1999, 1000}), 1000);
}

// Walking the steps up from -1 with N = 3 passes every fraction once, in order.
TEST(RatioSteps, StepsWalkTheSequenceInOrder) {
    std::vector<std::string> walked;
    Fraction at{-1, 1};
    for (int k = 0; k < 8; ++k) {
        walked.push_back(Text(at));
        at = FareyNeighbours(at, 3).above;
    }
    EXPECT_EQ(walked, (std::vector<std::string>{"-1/1", "-2/3", "-1/2", "-1/3", "1/3", "1/2", "2/3",
                                                "1/1"}));
}

// The step is 1, 2 or 5 times a power of ten, at most a pixel; the text the
// shortest decimal of a whole number of steps.
TEST(SnappedText, ShortestDecimalOfWholeSteps) {
    struct Case {
        double scale;  // pixels per unit
        double value;
        const char* text;
    };
    const Case cases[] = {
        {2.67, 23.4999917, "23.4"},  // a pixel is 0.3745: steps of 0.2
        {2.67, 23.5000001, "23.6"},  // half a step goes to the even number of steps
        {10, 23.4999917, "23.5"},    // steps of 0.1
        {0.3, -123.4, "-124"},       // a pixel is 3.33: steps of 2
        {0.008, 1234, "1200"},       // steps of 100
        {300, 0.04999, "0.05"},      // steps of 0.002
        {2.67, 0.05, "0"},           // nothing: GO would refuse it
        {1e-9, 7e12, "7000000000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.scale) + " " + std::to_string(c.value));
        EXPECT_EQ(SnappedText(c.value, StepAtScale(c.scale)), c.text);
    }
}

using Front = test::ShellFront;

// The entry-setting events and the displays, in order, without the lines.
std::vector<std::string> Shown(Front& front) {
    std::vector<std::string> kept;
    for (const std::string& event : front.port.events)
        if (event.rfind("line: ", 0) != 0) kept.push_back(event);
    front.port.events.clear();
    return kept;
}

// An explored entry goes into the scene, the displays follow, the run keeps
// its state and frame; GO's refusals change nothing.
TEST(Explore, EntriesDisplaysAndTheRunFollowRefusalsChangeNothing) {
    for (const bool running : {true, false}) {
        SCOPED_TRACE(running ? "running" : "paused");
        Front front;
        ASSERT_TRUE(front.shell.Go());
        for (int k = 0; k < 20; ++k) front.shell.Tick();
        if (!running) front.shell.Stop();
        const RunState state = front.shell.State();
        const auto shown = front.shell.Shown();
        front.port.events.clear();
        EXPECT_TRUE(front.shell.Explore(EntryField::L2, "40"));
        EXPECT_EQ(Shown(front), (std::vector<std::string>{"entry l2: 40", "edit6: 2.0000"}));
        EXPECT_EQ(front.shell.Entry(EntryField::L2), "40");
        EXPECT_EQ(front.shell.Mechanism().l2, 40);
        EXPECT_EQ(front.shell.Accepted()->entries.Text(EntryField::L2), "40");
        EXPECT_EQ(front.shell.State(), state);
        EXPECT_EQ(front.shell.Shown()->number, shown->number);
        EXPECT_EQ(front.shell.Shown()->phi, shown->phi);
        EXPECT_EQ(front.shell.LastFrame().Number(), shown->number);
        for (const char* refused : {"0", "x", "1e400", "40"})
            EXPECT_FALSE(front.shell.Explore(EntryField::L2, refused));
        for (const char* refused : {"0", "-3", "x", "1"})
            EXPECT_FALSE(front.shell.Explore(EntryField::W, refused));
        EXPECT_FALSE(front.shell.Explore(EntryField::V, "0"));
        EXPECT_EQ(Shown(front), std::vector<std::string>{});
        EXPECT_EQ(front.shell.Entry(EntryField::L2), "40");
        EXPECT_EQ(front.shell.State(), state);
    }
}

// The tracer sets l2 along the arm, the planet centre l1 along the crank,
// one step of undo each; undo and redo bring back texts and frame exactly.
TEST(Explore, DragsAreOneStepEachAndUndoRedoRestoreExactly) {
    Front front;
    ASSERT_TRUE(front.shell.Go());
    front.shell.Tick();  // frame 0: crank and arm along +x
    front.shell.Stop();
    const std::vector<CanvasCall> first = front.shell.LastFrame().Calls();
    const PicturePoint tracer{582, 277};
    EXPECT_EQ(front.shell.HandleAt({585, 280}, kPointerGrabRadius), DragHandle::Tracer);
    EXPECT_EQ(front.shell.HandleAt({530, 270}, kPointerGrabRadius), DragHandle::PlanetCentre);
    EXPECT_EQ(front.shell.HandleAt({560, 277}, kPointerGrabRadius), std::nullopt);
    EXPECT_EQ(front.shell.HandleAt(tracer, 0), DragHandle::Tracer);

    ASSERT_TRUE(front.shell.BeginDrag(DragHandle::Tracer));
    front.port.events.clear();
    for (const PicturePoint p : {PicturePoint{590, 300}, PicturePoint{609, 0}})
        EXPECT_TRUE(front.shell.DragTo(p));
    EXPECT_FALSE(front.shell.DragTo({609, 100}));  // the same text
    front.shell.EndDrag();
    EXPECT_EQ(front.shell.Entry(EntryField::L2), "30.2");  // 80.4 px / 2.67 px per unit
    EXPECT_EQ(Shown(front), (std::vector<std::string>{"entry l2: 23", "edit6: 3.4783",
                                                      "entry l2: 30.2", "edit6: 2.6490"}));
    const std::vector<CanvasCall> dragged = front.shell.LastFrame().Calls();
    EXPECT_NE(dragged, first);

    // The picture now fits 110.2 units into 267 px: the planet centre is at 509,277.
    ASSERT_EQ(front.shell.HandleAt({509, 277}, 0), DragHandle::PlanetCentre);
    ASSERT_TRUE(front.shell.BeginDrag(DragHandle::PlanetCentre));
    EXPECT_TRUE(front.shell.DragTo({449, 269}));
    front.shell.EndDrag();
    EXPECT_EQ(front.shell.Entry(EntryField::L1), "55.4");  // 134 px / 2.4229 px per unit
    front.port.events.clear();

    EXPECT_TRUE(front.shell.Undo());
    EXPECT_EQ(front.shell.Entry(EntryField::L1), "80");
    EXPECT_EQ(front.shell.LastFrame().Calls(), dragged);
    EXPECT_TRUE(front.shell.Undo());
    EXPECT_EQ(front.shell.Entry(EntryField::L2), "20");
    EXPECT_EQ(front.shell.LastFrame().Calls(), first);
    EXPECT_FALSE(front.shell.Undo());  // the first GO is the oldest step
    EXPECT_EQ(Shown(front), (std::vector<std::string>{"entry l1: 80", "edit6: 2.6490",
                                                      "entry l2: 20", "edit6: 4.0000"}));
    EXPECT_TRUE(front.shell.Redo());
    EXPECT_EQ(front.shell.LastFrame().Calls(), dragged);
    EXPECT_EQ(front.shell.State(), RunState::Paused);
}

// The keyboard's nudges: a snapped step of the picture's scale each, past
// zero, one step of undo each; nothing with no frame on the screen.
TEST(Explore, NudgesStepTheLengthsAndPassOverZero) {
    Front front;
    EXPECT_FALSE(front.shell.Nudge(DragHandle::Tracer, 1));
    ASSERT_TRUE(front.shell.Go());
    front.shell.Tick();
    struct Case {
        DragHandle handle;
        int steps;
        const char* l1;
        const char* l2;
    };
    const Case cases[] = {
        {DragHandle::Tracer, 1, "80", "20.2"},  // steps of 0.2 at 2.67 px a unit
        {DragHandle::Tracer, -10, "80", "18.2"},
        {DragHandle::PlanetCentre, 1, "80.2", "18.2"},
        {DragHandle::PlanetCentre, -10, "78.2", "18.2"},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(front.shell.Nudge(c.handle, c.steps));
        EXPECT_EQ(front.shell.Entry(EntryField::L1), c.l1);
        EXPECT_EQ(front.shell.Entry(EntryField::L2), c.l2);
    }
    ASSERT_TRUE(front.shell.Explore(EntryField::L2, "0.2"));
    EXPECT_TRUE(front.shell.Nudge(DragHandle::Tracer, -1));
    EXPECT_EQ(front.shell.Entry(EntryField::L2), "-0.2");
    EXPECT_TRUE(front.shell.Undo());
    EXPECT_EQ(front.shell.Entry(EntryField::L2), "0.2");
    EXPECT_TRUE(front.shell.Undo());
    EXPECT_EQ(front.shell.Entry(EntryField::L2), "18.2");
    EXPECT_EQ(front.shell.Entry(EntryField::L1), "78.2");
}

// The ratio steps through the fractions of denominators up to N; the frame
// on the screen keeps its number and takes the new curve's angle.
TEST(Explore, TheRatioStepsThroughTheFareySequence) {
    Front front;
    EXPECT_FALSE(front.shell.StepRatio(1, 12));
    ASSERT_TRUE(front.shell.Go());
    for (int k = 0; k < 11; ++k) front.shell.Tick();
    front.shell.Stop();
    std::vector<std::string> walked;
    for (const int direction : {1, 1, -1, -1, -1}) {
        EXPECT_TRUE(front.shell.StepRatio(direction, 4));
        walked.push_back(front.shell.Entry(EntryField::V) + "/" + front.shell.Entry(EntryField::W));
    }
    EXPECT_EQ(walked, (std::vector<std::string>{"13/4", "10/3", "13/4", "3/1", "11/4"}));
    EXPECT_EQ(front.shell.Shown()->number, 10);
    // Frame 10 of a run of 11/4: ten steps of 4 * 2 pi / 300.
    double phi = 0;
    for (int k = 0; k < 10; ++k) phi = StoreDouble(Extended{phi} + front.shell.Mechanism().phiStep);
    EXPECT_EQ(front.shell.Shown()->phi, phi);
    EXPECT_EQ(front.shell.DisplayText(DisplayField::I), "2.7500");
}

}  // namespace
}  // namespace zirkota::form
