#include "model/ViewOverlay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "AcceptedState.h"
#include "ConstructionTestSupport.h"

namespace zirkota {
namespace {

using test_support::AcceptedState;
using test_support::DrawnAlone;

TEST(ViewOverlay, NoOptionDrawsNothing) {
    RecordingCanvas canvas;
    DrawViewOverlay(AcceptedState(3, 1, 80, 20), 1.0, ViewOptions{}, canvas);
    EXPECT_TRUE(canvas.Calls().empty());
}

// Every construction chosen draws what it draws alone, one after the other
// in the registry's order, whatever order they were chosen in: the later
// lies over the earlier.
TEST(ViewOverlay, DrawsTheChosenInTheRegistrysOrder) {
    const MechanismState state = AcceptedState(3, 1, 80, 20, 0.5);
    for (bool reversed : {false, true}) {
        SCOPED_TRACE(reversed);
        ViewOptions all;
        std::vector<ViewOption> options(kAllViewOptions.begin(), kAllViewOptions.end());
        if (reversed) options.assign(kAllViewOptions.rbegin(), kAllViewOptions.rend());
        for (ViewOption option : options) all.Set(option, true);
        RecordingCanvas together;
        DrawConstructions(state, 0.5, all, together);
        std::vector<CanvasCall> oneByOne;
        for (const Construction* construction : Constructions()) {
            const RecordingCanvas alone = DrawnAlone(state, 0.5, construction->option);
            EXPECT_FALSE(alone.Calls().empty()) << construction->key;
            oneByOne.insert(oneByOne.end(), alone.Calls().begin(), alone.Calls().end());
        }
        EXPECT_EQ(together.Calls(), oneByOne);
        // The overlay is the constructions, then their letters over them.
        RecordingCanvas overlay;
        DrawViewOverlay(state, 0.5, all, overlay);
        ASSERT_GT(overlay.Calls().size(), oneByOne.size());
        EXPECT_TRUE(std::equal(oneByOne.begin(), oneByOne.end(), overlay.Calls().begin()));
    }
}

}  // namespace
}  // namespace zirkota
