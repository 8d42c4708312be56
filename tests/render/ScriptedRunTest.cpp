// The renderer's picture of the screen driven as the window's handlers run:
// --frame K and the --actions that stand for it, a refused GO after STOP,
// constructions that overflow, and the list's grammar.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

#include "RenderProcess.h"
#include "model/Constructions.h"

namespace zirkota::testing_render {
namespace {

const std::string kNote =
    "the constructions are left out: their values are beyond the number range";

struct Picture {
    Outcome outcome;
    std::string bytes;
};

// The PNG the renderer writes for `args`.
Picture Png(const std::string& args) {
    static int count = 0;
    const auto dir = ScratchDir("scripted");
    const auto file = dir / ("picture-" + std::to_string(++count) + ".png");
    Picture picture{RunRender(args + " --png " + Quote(file.string())), ReadFile(file)};
    std::filesystem::remove_all(dir);
    return picture;
}

// The two lines under the picture after `actions`.
std::string ReadoutLine(const std::string& entries, const std::string& actions) {
    const Outcome run = RunRender(entries + " --actions " + Quote(actions) + " --lines");
    return run.out.substr(run.out.find('\n') + 1);
}

// --frame K is GO and K + 1 ticks, to the byte.
TEST(ScriptedRun, FrameKIsGoAndKPlusOneTicks) {
    for (const char* show : {"none", "velocity,pole,curvature"})
        for (const int k : {0, 17, 300}) {
            SCOPED_TRACE(std::to_string(k) + " " + show);
            const std::string entries = "--v -5 --w 2 --l1 60 --l2 30 --show " + std::string(show);
            const Picture frame = Png(entries + " --frame " + std::to_string(k));
            const Picture script =
                Png(entries + " --actions " + Quote("go;tick " + std::to_string(k + 1)));
            ASSERT_EQ(frame.outcome.status, 0);
            EXPECT_EQ(script.outcome.status, 0);
            EXPECT_FALSE(frame.bytes.empty());
            EXPECT_EQ(script.bytes, frame.bytes);
        }
}

// After STOP, GO refuses one entry in turn; the step forward draws the
// accepted curve with its constructions, and the readouts are its own. The
// boxes are told on stderr as they open.
TEST(ScriptedRun, AfterARefusedGoTheStepShowsTheAcceptedCurve) {
    struct Case {
        const char* typed;
        int status;
        const char* err;
    };
    const Case cases[] = {
        {"v abc;l1 40", 0, "zirkota-render: warning: Error at position: 1\n"},
        {"w 0", 0, "zirkota-render: warning: The w value must be > then zero !!!\n"},
        {"l1 0", 0, ""},
        {"l2 x", 0, ""},
        {"l1 1e400", 2, "zirkota-render: error: Floating point overflow.\n"},
    };
    const std::string entries = "--show velocity,curvature";
    const Picture accepted = Png(entries + " --frame 6");
    const std::string readouts = ReadoutLine(entries, "go;tick 7;stop");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const std::string actions = "go;tick 6;stop;" + std::string(c.typed) + ";go;step 1";
        const Picture stepped = Png(entries + " --actions " + Quote(actions));
        EXPECT_EQ(stepped.outcome.status, c.status);
        EXPECT_EQ(stepped.outcome.err, c.err);
        EXPECT_EQ(stepped.bytes, accepted.bytes);
        EXPECT_EQ(ReadoutLine(entries, actions), readouts);
    }
    EXPECT_NE(readouts.find("frame 6, "), std::string::npos);
}

// Constructions whose values overflow are left out: the frame is written,
// the reason is a warning, and the readout line says it too.
TEST(ScriptedRun, ConstructionsThatOverflowAreLeftOutWithAWarning) {
    const std::string entries = "--v -1 --w 1 --l1 1e308 --l2 1e308";
    const Picture bare = Png(entries);
    for (const std::string run : {" --show velocity", " --show velocity --actions 'go;tick 1'"}) {
        SCOPED_TRACE(run);
        const Picture shown = Png(entries + run);
        EXPECT_EQ(shown.outcome.status, 0);
        EXPECT_EQ(shown.outcome.err, "zirkota-render: warning: " + kNote + "\n");
        EXPECT_FALSE(shown.bytes.empty());
        EXPECT_EQ(shown.bytes, bare.bytes);
    }
    const std::string line = ReadoutLine(entries + " --show velocity", "go;tick 1");
    EXPECT_EQ(line.substr(0, 9), "frame 0: ");
    EXPECT_NE(line.find("; " + kNote + "\n"), std::string::npos) << line;
    EXPECT_EQ(ReadoutLine(entries + " --show velocity", "go;tick 1;show none").find(kNote),
              std::string::npos);
}

// How often `part` occurs in `text`.
std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// The SVG of the screen holds the constructions shown, as vector shapes from
// the layer's calls: each of its circles an outline, each stroke from a move
// (a line, a dash) a polyline in its colour, after the frame's shapes, which
// stay as they were.
TEST(ScriptedRun, TheSvgHoldsTheConstructionsShown) {
    const std::string frame = RunRender("--frame 40 --svg -").out;
    const std::string shown = RunRender("--frame 40 --show velocity,pole,curvature --svg -").out;
    const std::string trace = RunRender("--frame 40 --show velocity,pole,curvature --trace").out;
    ASSERT_NE(frame.find("</g>"), std::string::npos);
    const std::string frameShapes = frame.substr(0, frame.find("</g>"));
    EXPECT_EQ(shown.substr(0, frameShapes.size()), frameShapes);
    const std::string layer = trace.substr(trace.find("overlay\n"));
    std::size_t circles = 0, strokes = Count(layer, "moveto ");
    std::istringstream calls(layer);
    for (std::string call; std::getline(calls, call);) {
        int x1, y1, x2, y2;
        if (std::sscanf(call.c_str(), "ellipse %d %d %d %d", &x1, &y1, &x2, &y2) == 4 &&
            std::abs(x2 - x1) > 2 && std::abs(y2 - y1) > 2)
            ++circles;
    }
    const std::string added = shown.substr(frameShapes.size());
    EXPECT_GT(circles, 0u);
    EXPECT_EQ(Count(added, "<ellipse "), circles);
    EXPECT_EQ(Count(added, "fill=\"none\" stroke=\"#"), circles + Count(added, "<polyline "));
    EXPECT_EQ(Count(added, "<polyline "), strokes);
    for (const Construction* construction : {&ConstructionOf(ViewOption::Velocity)})
        for (const ConstructionColor& color : construction->colors)
            EXPECT_NE(added.find("stroke=\"" + CssColor(color.pen) + "\""), std::string::npos);
}

// Rounding noise reads as 0, a straight stretch as an infinite radius, a
// cusp as one; with i = 1 the instant centre's construction says why it
// draws nothing. The default run's path is a straight line.
TEST(ScriptedRun, ZeroAndUndefinedValuesReadAsSuch) {
    const struct {
        const char* entries;
        const char* actions;
        const char* line;
    } cases[] = {
        {"--show pole", "go;tick 51",
         "frame 50, crank 60\u00B0: speed 20.944/s (120/rad), acceleration 0/s\u00B2 "
         "(0/rad\u00B2), "
         "radius of curvature \u221E (straight here)\n"},
        {"--show curvature", "go;tick 251",
         "frame 250, crank 300\u00B0: speed 20.944/s (120/rad), acceleration 0/s\u00B2 "
         "(0/rad\u00B2), radius of curvature \u221E (straight here)\n"},
        {"--l2 40 --show pole", "go;tick 101",
         "frame 100, crank 120\u00B0: speed 0/s (0/rad), acceleration 7.31082/s\u00B2 "
         "(240/rad\u00B2), radius of curvature undefined (cusp), at a cusp\n"},
        {"--v 1 --show pole", "go;tick 51",
         "frame 50, crank 60\u00B0: speed 13.9626/s (80/rad), acceleration 2.43694/s\u00B2 "
         "(80/rad\u00B2), radius of curvature 80; translation: every point moves on a circle of "
         "radius 80, no instant centre\n"},
        {"--v 1 --l1 -30 --show velocity", "go;tick 51",
         "frame 50, crank 60\u00B0: speed 5.23599/s (30/rad), acceleration 0.913852/s\u00B2 "
         "(30/rad\u00B2), radius of curvature 30\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entries);
        EXPECT_EQ(ReadoutLine(c.entries, c.actions), c.line);
    }
}

// An entry set from outside GO (set, a drag of a handle, undo, redo) leaves
// on the screen what typing those entries and GO show at that frame: the
// picture with its constructions, to the byte, and the lines under it. A
// paused run stays at its frame, a running one goes on with the new curve.
TEST(ScriptedRun, AnExploredCurveIsWhatTypingAndGoShowAtThatFrame) {
    struct Case {
        const char* actions;
        const char* typed;  // the entries GO would have been given
        int frame;
    };
    // At frame 0 of the classic entries the pivot is at 315,277, the planet
    // centre 80 * 2.67 px to its right (529,277), the tracer 20 * 2.67 px
    // further (582,277); a pixel is 0.3745 units, so lengths snap to 0.2.
    const Case cases[] = {
        {"go;tick 50;stop;set l2 23.5", "--l2 23.5", 49},
        {"go;tick 50;set l1 60;tick 10", "--l1 60", 59},
        {"go;tick 50;stop;set w 3;set v 5", "--v 5 --w 3", 49},  // the angle of frame 49 at w = 3
        {"go;tick 301;set l2 30", "--l2 30", 300},
        {"go;tick 50;stop;set l2 0;set l1 0x", "", 49},  // refused: nothing changes
        {"go;tick 1;stop;drag 582,277 600,280 609,277", "--l2 30.2", 0},
        {"go;tick 1;stop;drag 529,278 449,270", "--l1 50.2", 0},
        {"go;tick 1;stop;drag 400,400 300,300", "", 0},               // no handle there
        {"go;tick 1;stop;drag 582,277 600,280 609,277;undo", "", 0},  // one step
        {"go;tick 50;stop;set l2 23.5;set l1 70;undo", "--l2 23.5", 49},
        {"go;tick 50;stop;set l2 23.5;set l1 70;undo;undo;redo;redo", "--l1 70 --l2 23.5", 49},
        {"go;tick 5;set v -2;undo;set w 2;tick 3", "--w 2", 7},  // set after undo drops the redo
        {"go;tick 5;set v -2;undo;set w 2;redo;tick 3", "--w 2", 7},
    };
    for (const char* show : {"none", "velocity,pole,curvature"})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.actions) + " " + show);
            const std::string options = std::string("--show ") + show;
            const std::string typed = options + " " + c.typed;
            const Picture expected = Png(typed + " --frame " + std::to_string(c.frame));
            const Picture explored = Png(options + " --actions " + Quote(c.actions));
            ASSERT_EQ(expected.outcome.status, 0);
            EXPECT_EQ(explored.outcome.status, 0);
            EXPECT_EQ(explored.outcome.err, "");
            EXPECT_TRUE(explored.bytes == expected.bytes) << "the pictures differ";
            const std::string go = "go;tick " + std::to_string(c.frame + 1);
            EXPECT_EQ(RunRender(options + " --actions " + Quote(c.actions) + " --lines").out,
                      RunRender(typed + " --actions " + Quote(go) + " --lines").out);
        }
    // Lengths of both signs reach beyond the disc that erases each frame, so
    // the pixels outside it tell of the run's earlier frames; the frame
    // itself, its constructions and the state are the same.
    const std::string trace = " --show velocity --trace --actions ";
    EXPECT_EQ(RunRender(trace + Quote("go;tick 50;set l1 -60;tick 10")).out,
              RunRender("--l1 -60" + trace + Quote("go;tick 60")).out);
}

// What each action does, seen in the lines; lists the grammar refuses.
TEST(ScriptedRun, ActionsAsTheWindowRunsThem) {
    struct Case {
        const char* actions;
        const char* lines;
    };
    const Case cases[] = {
        {"go", "\n\n"},         // no tick yet: nothing on the screen
        {"tick 5;go", "\n\n"},  // the timer is off before GO
        {"go;tick 2;stop;tick 5;step -1", "\nframe 0, "},
        {"go;tick 2;refresh", "\nframe 1, "},    // REFRESH is off while the run goes on
        {"go;tick 2;go;tick 1", "\nframe 2, "},  // and so is GO: the run goes on
        {"go;tick 2;stop;refresh", "\n\n"},
        {"v 0;go", "GO did nothing: v is 0\n\n"},
        {"v 1;w 3;go;tick 1", "GO: i = 0.3333333333\u2026\nframe 0, "},
        // A refusal in words, as the window's line says it beside the box.
        {"v 99999999999;go",
         "GO did nothing: v \"99999999999\" is beyond the whole numbers, -2147483648 to "
         "2147483647 (up to 8 hexadecimal digits)\n\n"},
        {"l1 8,5;go;tick 1",
         "GO: l1 \"8,5\" read as 8: a comma ends the number, use a point\nframe 0, "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.actions);
        const Outcome run = RunRender("--actions " + Quote(c.actions) + " --lines");
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.out.substr(0, std::string(c.lines).size()), c.lines);
    }
    // The speed bar changes the readouts per second, not per radian.
    const std::string fast = ReadoutLine("", "speed 20;go;tick 2");
    const std::string slow = ReadoutLine("", "speed 0;go;tick 2");
    EXPECT_NE(fast, slow);
    EXPECT_EQ(fast.substr(0, fast.find(':')), slow.substr(0, slow.find(':')));
    EXPECT_EQ(fast.substr(fast.find('('), 12), slow.substr(slow.find('('), 12));
    for (const char* bad :
         {"", "go;", "tick", "tick -1", "step 2", "speed 21", "show bogus", "Go", " go", "go ;stop",
          "stop 1", "set l3 4", "set l1", "drag", "drag 3", "drag 3,x", "undo 1"}) {
        SCOPED_TRACE(bad);
        const Outcome run = RunRender("--actions " + Quote(bad) + " --lines");
        EXPECT_EQ(run.status, 64);
        EXPECT_NE(run.err.find("--actions takes a list of"), std::string::npos);
    }
    EXPECT_EQ(RunRender("--frame 3 --actions go --lines").status, 64);
    EXPECT_EQ(RunRender("--actions go --facts").status, 64);
}

}  // namespace
}  // namespace zirkota::testing_render
