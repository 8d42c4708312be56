#include "model/Constructions.h"

#include <algorithm>
#include <stdexcept>

namespace zirkota {

#define ZIRKOTA_CONSTRUCTION(name) extern const Construction k##name##Construction;
#include "model/Constructions.def"
#undef ZIRKOTA_CONSTRUCTION

namespace {

std::optional<PenColor> FindStillColor() {
    std::optional<PenColor> still;
    for (const Construction* construction : Constructions())
        for (const ConstructionColor& color : construction->colors) {
            if (!color.still) continue;
            // The still layer holds the calls of one colour.
            if (still) throw std::logic_error("two still colours among the constructions");
            still = color.pen;
        }
    return still;
}

}  // namespace

const std::array<const Construction*, kConstructionCount>& Constructions() {
    static const std::array<const Construction*, kConstructionCount> all{
#define ZIRKOTA_CONSTRUCTION(name) &k##name##Construction,
#include "model/Constructions.def"
#undef ZIRKOTA_CONSTRUCTION
    };
    return all;
}

const std::array<const Construction*, kConstructionCount>& ConstructionsInMenuOrder() {
    static const std::array<const Construction*, kConstructionCount> menu = [] {
        std::array<const Construction*, kConstructionCount> reversed = Constructions();
        std::reverse(reversed.begin(), reversed.end());
        return reversed;
    }();
    return menu;
}

const Construction& ConstructionOf(ViewOption option) {
    return *Constructions()[static_cast<std::size_t>(option)];
}

const Construction* ConstructionWithKey(std::string_view key) {
    for (const Construction* construction : Constructions())
        if (construction->key == key) return construction;
    return nullptr;
}

const ConstructionColor* ConstructionColorOf(PenColor pen) {
    for (const Construction* construction : Constructions())
        for (const ConstructionColor& color : construction->colors)
            if (color.pen == pen) return &color;
    return nullptr;
}

std::optional<PenColor> StillConstructionColor() {
    static const std::optional<PenColor> still = FindStillColor();
    return still;
}

}  // namespace zirkota
