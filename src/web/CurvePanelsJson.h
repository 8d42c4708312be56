#pragma once

#include <string>

#include "form/DesignProposals.h"
#include "model/MechanismState.h"

namespace zirkota::web {

// What the page's panels of the named curves show, as JSON for its script
// (web/zirkota-curves.js), made by the same parts the window's panels use.

// The family map's picture as SVG (FamilyMap.h), its width and height in
// the map's pixels, and its named points: number, name, the map's pixel,
// the entries, the text said for it and its thumbnail as SVG.
std::string FamilyMapJson(const MechanismState& state);

// The design panel's named curves: [{"key": ..., "text": ...}, ...].
std::string DesignKeysJson();

// The proposals for a choice: {"proposals": [{"v", "w", "l1", "l2",
// "text", "thumbnail"}, ...]} best first, or {"refusal": TEXT}.
std::string DesignJson(const form::DesignChoice& choice);

}  // namespace zirkota::web
