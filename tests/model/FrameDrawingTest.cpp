/*
 * Draws frames onto a recording canvas and compares the calls, pixel for pixel, with expected
 * lists, and the state's scratch fields with values computed here. DrawFrame issues the mechanism
 * first and the blue path last, so the tests pick calls out by position, counting from either end.
 * The PathCache tests run the cached and the plain DrawFrame side by side from equal states and
 * require identical calls and identical bytes in the state. Since DrawFrame writes to the state it
 * is given, each side of such a comparison needs its own copy.
 */
#include "model/FrameDrawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "AcceptedState.h"
#include "arithmetic/ExtendedMath.h"
#include "canvas/RecordingCanvas.h"

namespace zirkota {
namespace {

using test_support::AcceptedState;

std::vector<std::string> Lines(const RecordingCanvas& canvas) {
    std::vector<std::string> lines;
    std::istringstream in(canvas.Text());
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The state is taken by reference because DrawFrame stores its scratch values there.
std::vector<std::string> DrawnLines(MechanismState& s) {
    RecordingCanvas canvas;
    DrawFrame(s, canvas);
    return Lines(canvas);
}

// The mechanism's calls up to the path, then the first and last path targets.
struct FrameCase {
    const char* name;
    MechanismState state;
    std::vector<std::string> mechanism;  // everything before "pen blue"
    // Compared only over their own length, so a short list checks a few targets and an empty one
    // checks nothing.
    std::vector<std::string> pathStart, pathEnd;
};

// The first target is the point at angle 0, the same pixel the pen was just moved to; y then falls
// because canvas rows count downwards.
const std::vector<std::string> kDefaultPathStart = {"lineto 582 277", "lineto 582 276",
                                                    "lineto 582 275", "lineto 582 274"};
// The path has 602 points in steps of 1/600 of its full course, so the last but one is the
// starting pixel again and the last repeats the second point.
const std::vector<std::string> kDefaultPathEnd = {"lineto 582 278", "lineto 582 277",
                                                  "lineto 582 276"};

std::vector<FrameCase> FrameCases() {
    return {
        {"DefaultsAtZero",
         AcceptedState(3, 1, 80, 20),
         {"pen black", "ellipse 422 384 208 170", "moveto 315 277", "lineto 422 277", "pen red",
          "ellipse 564 241 493 313", "ellipse 493 241 422 313", "moveto 457 277", "lineto 493 277",
          "moveto 315 277", "lineto 529 277", "lineto 582 277", "ellipse 533 273 525 281",
          "ellipse 586 273 578 281", "ellipse 461 273 453 281", "pen black",
          "ellipse 311 273 319 281", "moveto 582 277"},
         kDefaultPathStart,
         kDefaultPathEnd},
        {"DefaultsAtQuarterTurn",
         AcceptedState(3, 1, 80, 20, std::numbers::pi / 2),
         {"pen black", "ellipse 422 384 208 170", "moveto 315 277", "lineto 422 277", "pen red",
          "ellipse 351 28 279 99", "ellipse 351 99 279 170", "moveto 315 135", "lineto 351 135",
          "moveto 315 277", "lineto 315 63", "lineto 262 63", "ellipse 319 59 311 67",
          "ellipse 266 59 258 67", "ellipse 319 131 311 139", "pen black",
          "ellipse 311 273 319 281", "moveto 582 277"},
         kDefaultPathStart,
         kDefaultPathEnd},
        {"ExternalPair",
         AcceptedState(-3, 1, 80, 20),
         {"pen black", "ellipse 475 437 155 117", "moveto 315 277", "lineto 475 277", "pen red",
          "ellipse 582 224 475 330", "moveto 315 277", "lineto 529 277", "lineto 582 277",
          "ellipse 533 273 525 281", "ellipse 586 273 578 281", "pen black",
          "ellipse 311 273 319 281", "moveto 582 277"},
         {"lineto 582 277", "lineto 582 273", "lineto 582 268", "lineto 581 264"},
         {"lineto 582 281", "lineto 582 277", "lineto 582 273"}},
        // The unstored product (l1 + l2) * scale lies just above 222.5 and
        // rounds up, while the stored tracerX is exactly 222.5 and rounds to even.
        {"ExactHalf",
         AcceptedState(-1, 1, 80, 20),
         {"pen black", "ellipse 404 366 226 188", "moveto 315 277", "lineto 404 277", "pen red",
          "ellipse 582 188 404 366", "moveto 315 277", "lineto 493 277", "lineto 537 277",
          "ellipse 497 273 489 281", "ellipse 541 273 533 281", "pen black",
          "ellipse 311 273 319 281", "moveto 538 277"},
         {"lineto 537 277"},
         {}},
    };
}

TEST(DrawFrameTest, IssuesTheExpectedCallsInOrder) {
    // Not const, because drawing a case changes its state.
    for (FrameCase& c : FrameCases()) {
        SCOPED_TRACE(c.name);
        const std::vector<std::string> lines = DrawnLines(c.state);
        // Must stop the case here on a mismatch: the iterator arithmetic below relies on this
        // length.
        ASSERT_EQ(lines.size(), c.mechanism.size() + 1 + kPathPoints);
        EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + c.mechanism.size()),
                  c.mechanism);
        EXPECT_EQ(lines[c.mechanism.size()], "pen blue");
        const auto path = lines.begin() + c.mechanism.size() + 1;
        EXPECT_EQ(std::vector<std::string>(path, path + c.pathStart.size()), c.pathStart);
        EXPECT_EQ(std::vector<std::string>(lines.end() - c.pathEnd.size(), lines.end()), c.pathEnd);
    }
}

TEST(DrawFrameTest, CountsFourPenChangesAndItsDrawingCalls) {
    // 617 is 15 calls for the mechanism and 602 for the path. The external pair has no idler and
    // so lacks four calls: its circle, the move and line of its radius, and its marker.
    for (const auto& [v, drawingCalls] : {std::pair{3, 617}, std::pair{-3, 613}}) {
        MechanismState s = AcceptedState(v, 1, 80, 20);
        RecordingCanvas canvas;
        DrawFrame(s, canvas);
        const auto pens =
            std::count_if(canvas.Calls().begin(), canvas.Calls().end(),
                          [](const CanvasCall& c) { return c.kind == CanvasCall::Kind::Pen; });
        EXPECT_EQ(pens, 4);
        EXPECT_EQ(canvas.Calls().size() - static_cast<std::size_t>(pens),
                  static_cast<std::size_t>(drawingCalls));
    }
}

TEST(DrawFrameTest, LeavesTheScratchFieldsAsTheLastStepsWroteThem) {
    MechanismState s = AcceptedState(3, 2, 80, 20, 0.3);
    // The temporary pointer lives until the end of the full statement, so the canvas outlasts the
    // call.
    DrawFrame(s, *std::make_unique<RecordingCanvas>());
    // pathAngle stands 602 steps past 0, each step added to the stored angle.
    double angle = 0;
    // The steps are added one by one, with rounding to double each time; a single multiplication
    // by 602 could differ in the last bits and fail the exact comparison.
    for (int k = 0; k < kPathPoints; ++k) angle = StoreDouble(angle + s.w * kTwoPi / 600);
    EXPECT_EQ(s.pathAngle, angle);
    // The idler centre is computed again for its marker.
    const Extended offset = (Extended{s.l1} - 2 * Extended{s.r2}) * s.scale;
    // The product is formed in Extended and rounded once, at the store; rounding in between could
    // change the last bit.
    EXPECT_EQ(s.idlerX, StoreDouble(Cos(Extended{0.3}) * offset));
    EXPECT_EQ(s.idlerY, StoreDouble(Sin(Extended{0.3}) * offset));

    MechanismState pair = AcceptedState(-3, 1, 80, 20, 0.3);
    // Arbitrary marks: a pair without an idler must leave both fields alone.
    pair.idlerX = 11;
    pair.idlerY = 22;
    DrawFrame(pair, *std::make_unique<RecordingCanvas>());
    EXPECT_EQ(pair.idlerX, 11);
    EXPECT_EQ(pair.idlerY, 22);
}

TEST(DrawFrameTest, ANegativeArmCarriesThePathBeyondTheEraseDisc) {
    MechanismState s = AcceptedState(3, 1, 80, -20);
    RecordingCanvas canvas;
    DrawFrame(s, canvas);
    int minX = 1 << 30, maxX = -minX, minY = minX, maxY = maxX;
    // The path is the last thing drawn, so the final kPathPoints calls are its targets.
    for (auto call = canvas.Calls().end() - kPathPoints; call != canvas.Calls().end(); ++call) {
        minX = std::min(minX, call->a);
        maxX = std::max(maxX, call->a);
        minY = std::min(minY, call->b);
        maxY = std::max(maxY, call->b);
    }
    // The erase disc reaches left only to x = 42, so this part of the path lies outside it.
    EXPECT_EQ(minX, 29);  // 286 pixels left of the pivot, at phi = pi
    // At phi = 0 the negative arm points back towards the pivot: 80 - 20 = 60 units, or about 172
    // pixels.
    EXPECT_EQ(maxX, 487);
    EXPECT_EQ(minY, 25);
    EXPECT_EQ(maxY, 529);
}

TEST(EraseFrameTest, PaintsTheWhiteDiscAroundThePivot) {
    RecordingCanvas canvas;
    EraseFrame(AcceptedState(3, 1, 80, 20), canvas);
    // The radius is 273 pixels: 315 - 273 = 42 and 315 + 273 = 588 across, 277 - 273 = 4 and 277 +
    // 273 = 550 down. That covers the tracer's marker at full reach, which ends at 582 + 4 = 586
    // in the default frame.
    EXPECT_EQ(canvas.Text(), "pen white\nellipse 42 4 588 550\n");
}

// Extreme entries: coordinates beyond the 32-bit range saturate, and angles
// of 2^63 and more give 0 for cosine and sine.
TEST(DrawFrameTest, SaturatesCoordinatesAndCutsHugeAngles) {
    MechanismState s = AcceptedState(3, 1, -1, 1 + 0x1p-52);  // reach 2^-52: a huge scale
    // Confirms the premise first: without a huge scale no coordinate would leave the 32-bit range.
    ASSERT_GT(s.scale * 1, 1e15);
    RecordingCanvas canvas;
    DrawFrame(s, canvas);
    const auto& calls = canvas.Calls();
    EXPECT_TRUE(std::any_of(calls.begin(), calls.end(), [](const CanvasCall& c) {
        return c.a == std::numeric_limits<std::int32_t>::min() ||
               c.a == std::numeric_limits<std::int32_t>::max();
    }));

    // (1 - i) * phi is about -2^71: the arm's cosine and sine are 0, so the
    // arm ends on the planet centre.
    MechanismState fast = AcceptedState(2147483647, 1, 80, 20, 0x1p40);
    RecordingCanvas fastCanvas;
    DrawFrame(fast, fastCanvas);
    // Calls 10 and 11 are the two lines drawn from the pivot, first to the planet centre and then
    // to the tracer. The positions count pen changes and the idler's calls, so any call added
    // earlier in the frame shifts them.
    const CanvasCall& crankEnd = fastCanvas.Calls()[10];
    const CanvasCall& armEnd = fastCanvas.Calls()[11];
    ASSERT_EQ(armEnd.kind, CanvasCall::Kind::LineTo);
    EXPECT_EQ(armEnd.a, crankEnd.a);
    EXPECT_EQ(armEnd.b, crankEnd.b);
}

// The cached path must give exactly the calls and fields of the plain one,
// frame after frame over whole runs, also when the entries change. 3/1 and
// 6/2 share the ratio and so the scale, but 6/2 traces its path over two turns.
TEST(PathCacheTest, MatchesThePlainComputationOverWholeRuns) {
    struct Entries {
        int v, w;
        double l1, l2;
    };
    const Entries sets[] = {{3, 1, 80, 20},  {6, 2, 80, 20},   {-3, 1, 80, 20},
                            {-1, 1, 80, 20}, {-1, 4, 80, 10},  {1, 2, 80, 40},
                            {3, 1, 80, -20}, {7, 3, 12.5, 30}, {-5, 7, 1e-300, 3e-300}};
    // Shared by all the sets, so each change of entries meets a cache still filled from the set
    // before.
    PathCache cache;
    for (const Entries& e : sets) {
        MechanismState plain = AcceptedState(e.v, e.w, e.l1, e.l2);
        MechanismState cached = plain;
        for (int frame = 0; frame <= 300; frame += 7) {
            RecordingCanvas plainCanvas, cachedCanvas;
            DrawFrame(plain, plainCanvas);
            DrawFrame(cached, cachedCanvas, cache);
            ASSERT_EQ(plainCanvas.Calls(), cachedCanvas.Calls()) << e.v << " frame " << frame;
            // Comparing bytes also tells -0.0 from 0.0, which == on doubles would not.
            ASSERT_EQ(std::memcmp(&plain, &cached, sizeof plain), 0) << e.v << " frame " << frame;
            // Both states get the one angle computed from plain, advanced by the seven frames that
            // the loop skips.
            plain.phi = cached.phi = StoreDouble(plain.phi + 7 * Extended{plain.phiStep});
        }
    }
}

// Changing any one field of the state, while the cache holds the curve of the
// state before, gives the frame a fresh computation gives: whatever tracing
// reads, the cache notices. One row per field of the state.
TEST(PathCacheTest, RetracesWhenAFieldThatTracingReadsChanges) {
    using S = MechanismState;
    // Fails to compile when the state gains or loses a field, which then
    // needs its row below.
    [[maybe_unused]] auto [v, w, centerX, centerY, trainMode, framesPerRun, frameCount, i, lambda,
                           l1, l2, phi, planetX, planetY, tracerX, tracerY, r1, r2, idlerX, idlerY,
                           scale, phiStep, pathAngle] = S{};
    // Pointers to members let one table row name a field and one lambda change it in whatever
    // state it is given.
    struct WholeField {
        const char* name;
        std::int32_t S::*field;
    };
    struct RealField {
        const char* name;
        double S::*field;
    };
    const WholeField wholeFields[] = {{"v", &S::v},
                                      {"w", &S::w},
                                      {"centerX", &S::centerX},
                                      {"centerY", &S::centerY},
                                      {"framesPerRun", &S::framesPerRun},
                                      {"frameCount", &S::frameCount}};
    const RealField realFields[] = {{"i", &S::i},
                                    {"lambda", &S::lambda},
                                    {"l1", &S::l1},
                                    {"l2", &S::l2},
                                    {"phi", &S::phi},
                                    {"planetX", &S::planetX},
                                    {"planetY", &S::planetY},
                                    {"tracerX", &S::tracerX},
                                    {"tracerY", &S::tracerY},
                                    {"r1", &S::r1},
                                    {"r2", &S::r2},
                                    {"idlerX", &S::idlerX},
                                    {"idlerY", &S::idlerY},
                                    {"scale", &S::scale},
                                    {"phiStep", &S::phiStep},
                                    {"pathAngle", &S::pathAngle}};
    // 6 whole fields, the train mode and 16 real fields make up the 23 names bound above. The
    // binding catches a changed struct, and this catches a forgotten row.
    static_assert(std::size(wholeFields) + 1 + std::size(realFields) == 23);

    std::vector<std::pair<std::string, std::function<void(S&)>>> changes;
    for (const WholeField& f : wholeFields)
        changes.emplace_back(f.name, [field = f.field](S& s) { s.*field += 3; });
    // The added 0.25 makes sure that a field holding 0 changes too; only -0.5 would come out as it
    // went in.
    for (const RealField& f : realFields)
        changes.emplace_back(f.name, [field = f.field](S& s) { s.*field = s.*field * 1.5 + 0.25; });
    // The train mode is an enumeration, not an int32_t, so it fits neither table and is switched
    // to the other train instead.
    changes.emplace_back("trainMode", [](S& s) {
        s.trainMode = s.trainMode == kSunIdlerPlanet ? kExternalPair : kSunIdlerPlanet;
    });

    const S accepted = AcceptedState(3, 2, 80, 20);
    for (const auto& [name, change] : changes) {
        // A new cache for each field, so that a curve traced for an earlier change cannot hide a
        // missed one.
        PathCache cache;
        S before = accepted;
        RecordingCanvas ignored;
        DrawFrame(before, ignored, cache);  // the cache now holds the curve before

        // Starts from accepted rather than before, whose scratch fields the first drawing has
        // already overwritten; this way just the one field differs.
        S cached = accepted;
        change(cached);
        // Copied after the change and before either drawing, so both start from the same bytes.
        S fresh = cached;
        RecordingCanvas cachedCanvas, freshCanvas;
        DrawFrame(cached, cachedCanvas, cache);
        DrawFrame(fresh, freshCanvas);
        // EXPECT rather than ASSERT lets the loop go on, so one run names every field whose change
        // the cache misses.
        EXPECT_TRUE(cachedCanvas.Calls() == freshCanvas.Calls()) << "changed " << name;
        EXPECT_EQ(std::memcmp(&cached, &fresh, sizeof cached), 0) << "changed " << name;
    }
}

}  // namespace
}  // namespace zirkota
