#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "model/Construction.h"

namespace zirkota {

// The registry of constructions (Constructions.def), in drawing order.
const std::array<const Construction*, kConstructionCount>& Constructions();

// The same in the menus' and the legends' order: the one drawn on top first.
const std::array<const Construction*, kConstructionCount>& ConstructionsInMenuOrder();

const Construction& ConstructionOf(ViewOption option);
const Construction* ConstructionWithKey(std::string_view key);

// The colour a construction draws with, or null for another pen (the frame's).
const ConstructionColor* ConstructionColorOf(PenColor pen);

// The one colour whose calls stay put from frame to frame (see
// ConstructionColor::still), if a construction has one.
std::optional<PenColor> StillConstructionColor();

}  // namespace zirkota
