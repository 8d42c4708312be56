// The registry of constructions: what every unit must bring along.
#include "model/Constructions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <string_view>

#include "AcceptedState.h"
#include "ConstructionTestSupport.h"

namespace zirkota {
namespace {

using test_support::AcceptedState;
using test_support::DrawnAlone;

TEST(Constructions, EachHasItsOptionKeyMenuTextShortcutAndLegend) {
    std::set<std::string_view> keys, shortcuts, names;
    std::set<int> accessKeys;
    std::set<std::uint32_t> colours{Rgb(PenColor::White), Rgb(PenColor::Black), Rgb(PenColor::Red),
                                    Rgb(PenColor::Blue)};
    std::size_t index = 0;
    for (const Construction* construction : Constructions()) {
        SCOPED_TRACE(construction->key);
        EXPECT_EQ(construction->option, kAllViewOptions[index++]);
        EXPECT_EQ(&ConstructionOf(construction->option), construction);
        EXPECT_EQ(ConstructionWithKey(construction->key), construction);
        // A key the address and a comma-separated list carry as they are.
        EXPECT_FALSE(construction->key.empty());
        EXPECT_EQ(construction->key.find_first_not_of("abcdefghijklmnopqrstuvwxyz-"),
                  std::string_view::npos);
        EXPECT_NE(construction->key, "none");
        EXPECT_TRUE(keys.insert(construction->key).second) << "a key taken twice";
        EXPECT_TRUE(shortcuts.insert(construction->shortcut).second) << "a shortcut taken twice";
        // One access key each, none taken twice in the Show menu.
        const std::string_view menu = text::Get(construction->menuText);
        ASSERT_EQ(std::count(menu.begin(), menu.end(), '&'), 1) << menu;
        const std::size_t mark = menu.find('&');
        ASSERT_LT(mark + 1, menu.size()) << menu;
        EXPECT_TRUE(
            accessKeys.insert(std::tolower(static_cast<unsigned char>(menu[mark + 1]))).second)
            << menu;
        ASSERT_FALSE(construction->colors.empty());
        for (const ConstructionColor& color : construction->colors) {
            EXPECT_FALSE(text::Get(color.legend).empty());
            EXPECT_TRUE(colours.insert(Rgb(color.pen)).second)
                << "a colour of the frame or of another construction: " << color.name;
            EXPECT_TRUE(names.insert(color.name).second) << color.name;
            EXPECT_EQ(ColorName(color.pen), color.name);
            EXPECT_EQ(ConstructionColorOf(color.pen), &color);
        }
        EXPECT_NE(construction->draw, nullptr);
    }
    EXPECT_EQ(ConstructionWithKey("none"), nullptr);
}

TEST(Constructions, TheMenusListThemTopFirst) {
    const auto& drawn = Constructions();
    const auto& menu = ConstructionsInMenuOrder();
    for (std::size_t k = 0; k < kConstructionCount; ++k)
        EXPECT_EQ(menu[k], drawn[kConstructionCount - 1 - k]);
}

// A construction draws only in its own colours; what a still colour draws is
// the same at every crank angle, and every other colour's calls move with the
// crank. The still layer holds one colour.
TEST(Constructions, TheStillColourIsTheOneThatStaysPut) {
    const MechanismState state = AcceptedState(3, 1, 80, 20);
    int stillColours = 0;
    for (const Construction* construction : Constructions()) {
        SCOPED_TRACE(construction->key);
        const RecordingCanvas first = DrawnAlone(state, 0.5, construction->option);
        const RecordingCanvas later = DrawnAlone(state, 2.0, construction->option);
        for (const ConstructionColor& color : construction->colors) {
            SCOPED_TRACE(color.name);
            stillColours += color.still ? 1 : 0;
            const auto callsIn = [&](const RecordingCanvas& canvas) {
                std::vector<CanvasCall> calls;
                bool in = false;
                for (const CanvasCall& call : canvas.Calls()) {
                    if (call.kind == CanvasCall::Kind::Pen)
                        in = call.color == color.pen;
                    else if (in)
                        calls.push_back(call);
                }
                return calls;
            };
            EXPECT_FALSE(callsIn(first).empty()) << "the colour draws nothing";
            EXPECT_EQ(callsIn(first) == callsIn(later), color.still);
        }
        for (const PenColor pen : test_support::Pens(first)) {
            const ConstructionColor* color = ConstructionColorOf(pen);
            ASSERT_NE(color, nullptr);
            EXPECT_TRUE(std::any_of(construction->colors.begin(), construction->colors.end(),
                                    [&](const ConstructionColor& own) { return &own == color; }))
                << "drawn in another construction's colour: " << color->name;
        }
    }
    EXPECT_LE(stillColours, 1);
    EXPECT_EQ(StillConstructionColor().has_value(), stillColours == 1);
}

}  // namespace
}  // namespace zirkota
