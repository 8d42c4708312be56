#include "model/constructions/Pole.h"

#include <gtest/gtest.h>

#include "AcceptedState.h"
#include "ConstructionTestSupport.h"

namespace zirkota {
namespace {

using test_support::AcceptedState;
using test_support::DrawnAlone;
using test_support::Pens;

TEST(PoleConstruction, DrawsTheFixedCentrodeThenPTheNormalAndTheMovingCentrode) {
    EXPECT_EQ(Pens(DrawnAlone(AcceptedState(3, 1, 80, 20), 0.5, ViewOption::Pole)),
              (std::vector<PenColor>{pole::kFixedCentrode, pole::kPole}));
}

TEST(PoleConstruction, ATranslationHasNoInstantCentre) {
    EXPECT_TRUE(DrawnAlone(AcceptedState(1, 1, 80, 20), 0.5, ViewOption::Pole).Calls().empty());
}

}  // namespace
}  // namespace zirkota
