#include "model/constructions/Pole.h"

#include <gtest/gtest.h>

#include "AcceptedState.h"
#include "ConstructionTestSupport.h"

namespace zirkota {
namespace {

using test_support::AcceptedState;
using test_support::DrawnAlone;
using test_support::Pens;

TEST(PoleConstruction, DrawsTheFixedCentrodeThenTheMovingCentrodeThenPAndTheNormal) {
    EXPECT_EQ(Pens(DrawnAlone(AcceptedState(3, 1, 80, 20), 0.5, ViewOption::Pole)),
              (std::vector<PenColor>{pole::kFixedCentrode, pole::kMovingCentrode, pole::kPole}));
}

// The centrodes are dashed, so that where they lie on the wheels (the direct
// mesh) the wheels' lines show between the dashes: no ellipse of their own.
TEST(PoleConstruction, TheCentrodesAreDashesOverTheWheels) {
    const RecordingCanvas canvas = DrawnAlone(AcceptedState(-1, 1, 80, 20), 0.5, ViewOption::Pole);
    std::size_t ellipses = 0, moves = 0;
    for (const CanvasCall& call : canvas.Calls()) {
        ellipses += call.kind == CanvasCall::Kind::Ellipse;
        moves += call.kind == CanvasCall::Kind::MoveTo;
    }
    EXPECT_EQ(ellipses, 1u);  // P's marker alone
    EXPECT_GT(moves, 40u);    // the dashes of both centrodes
}

TEST(PoleConstruction, ATranslationHasNoInstantCentre) {
    EXPECT_TRUE(DrawnAlone(AcceptedState(1, 1, 80, 20), 0.5, ViewOption::Pole).Calls().empty());
}

}  // namespace
}  // namespace zirkota
