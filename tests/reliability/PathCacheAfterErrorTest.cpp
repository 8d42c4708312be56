// A tick whose path curve overflows ends in a FloatingPointError half way
// through tracing the curve. The cache must not keep what it had traced by
// then: the next frame with the earlier entries has to show their curve.
#include <gtest/gtest.h>

#include "AcceptedState.h"
#include "ReliabilityRig.h"
#include "arithmetic/ExtendedMath.h"

namespace zirkota::reliability {
namespace {

// With i = 0.5 the arm turns at half the crank angle. l2 * scale is about 1.2
// times the largest double: the tracer fits a double while the arm points
// near 45 degrees (crank angles about 1.2 to 1.9), but overflows at angle 0,
// where the path curve starts.
const EntryTexts kOverflowingPath{"1", "2", "1e-6", "-1.04e300"};

TEST(PathCacheAfterError, FrameAfterAnOverflowingPathShowsTheEarlierCurve) {
    Rig rig;
    ASSERT_NO_THROW(rig.control.Go());  // the default entries
    for (int k = 0; k < 75; ++k) ASSERT_TRUE(rig.timer.StepToNextTick());
    rig.control.Stop();  // STOP at about 1.57 rad

    rig.entries.texts = kOverflowingPath;
    ASSERT_NO_THROW(rig.control.Go());
    EXPECT_THROW(rig.timer.StepToNextTick(), FloatingPointError);
    EXPECT_EQ(rig.canvas.pathsBegun, 75) << "the mechanism was drawn, the curve was not";

    rig.control.Stop();
    rig.control.Refresh();  // REFRESH: a white area, the crank at 0
    rig.entries.texts = EntryTexts{"3", "1", "80", "20"};
    ASSERT_NO_THROW(rig.control.Go());
    ASSERT_TRUE(rig.timer.StepToNextTick());

    const PixelCanvas expected = ReferenceFrame(rig.state, 0);
    EXPECT_TRUE(SameInsideEraseDisc(rig.canvas.pixels, expected, kPivotX, kPivotY));
}

// The same directly on the cache: a trace that fails leaves no curve behind.
TEST(PathCacheAfterError, FailedTraceIsNotHandedOutForTheEarlierKey) {
    const MechanismState defaults = test_support::AcceptedState(3, 1, 80, 20);

    PathCache cache;
    const PathCache::Path before = cache.For(defaults);
    MechanismState overflowing = defaults;
    overflowing.l2 = -1e300;
    overflowing.scale = 2e8;  // (l1 + l2) * scale passes the largest double
    EXPECT_THROW(cache.For(overflowing), FloatingPointError);

    const PathCache::Path& after = cache.For(defaults);
    EXPECT_EQ(after.start.x, before.start.x);
    EXPECT_EQ(after.start.y, before.start.y);
    for (int k = 0; k < kPathPoints; ++k) {
        const auto index = static_cast<std::size_t>(k);
        ASSERT_EQ(after.points[index].x, before.points[index].x) << "point " << k;
        ASSERT_EQ(after.points[index].y, before.points[index].y) << "point " << k;
    }
}

}  // namespace
}  // namespace zirkota::reliability
