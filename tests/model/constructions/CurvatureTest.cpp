#include "model/constructions/Curvature.h"

#include <gtest/gtest.h>

#include "AcceptedState.h"
#include "ConstructionTestSupport.h"

namespace zirkota {
namespace {

using test_support::AcceptedState;
using test_support::DrawnAlone;
using test_support::Pens;

// At the cusp of 3 1 80 40 the path has no curvature: only the inflection
// circle is drawn; away from it the osculating circle too, first.
TEST(CurvatureConstruction, LeavesOutTheOsculatingCircleAtACusp) {
    const MechanismState state = AcceptedState(3, 1, 80, 40);
    EXPECT_EQ(Pens(DrawnAlone(state, 0.0, ViewOption::Curvature)),
              (std::vector<PenColor>{curvature::kInflectionCircle}));
    EXPECT_EQ(Pens(DrawnAlone(state, 0.5, ViewOption::Curvature)),
              (std::vector<PenColor>{curvature::kOsculating, curvature::kInflectionCircle}));
}

}  // namespace
}  // namespace zirkota
