#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "arithmetic/ExtendedMath.h"
#include "model/Expected.h"
#include "outputs/NamedCurve.h"

namespace zirkota {

// What a wished curve should look like (form::ReadCurveWish reads it from
// the words of --design): a named curve, a number of lobes, the kind, with
// or without inflection points, the outer radius |l1| + |l2| and the most
// crank turns until the path closes.
struct CurveWish {
    std::optional<NamedKey> named;
    std::int64_t lobes = 0;  // 0: any
    std::optional<CurveClass> kind;
    std::optional<bool> inflections;
    Extended radius = 100;
    std::int64_t turns = 3;
};

// A proposal: the entries as GO takes them.
struct DesignCandidate {
    std::int64_t v = 1, w = 1;
    std::string l1, l2;
};

// Every train with at most `turns` crank turns whose path is what the wish
// asks for, and the second generation of each, each read back through GO
// and recognised; the fewest crank turns first, then the fewest lobes, at
// most kMostDesigns. Empty when no train gives such a curve.
inline constexpr std::size_t kMostDesigns = 30;
std::vector<DesignCandidate> DesignCurves(const CurveWish& wish);

// One "v w l1 l2" line each, the list a worksheet reads.
std::string DesignListText(const std::vector<DesignCandidate>& candidates);

}  // namespace zirkota
