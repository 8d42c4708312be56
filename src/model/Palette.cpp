#include "model/Palette.h"

#include <array>
#include <cstdio>

namespace zirkota {

namespace {

constexpr std::array<std::uint8_t, 2> kDashed{9, 5};
constexpr std::array<std::uint8_t, 2> kDotted{2, 3};
constexpr std::array<std::uint8_t, 4> kDashDot{10, 3, 2, 3};

}  // namespace

std::span<const std::uint8_t> DashLengths(LinePattern pattern) {
    switch (pattern) {
        case LinePattern::Solid:
            return {};
        case LinePattern::Dashed:
            return kDashed;
        case LinePattern::Dotted:
            return kDotted;
        case LinePattern::DashDot:
            return kDashDot;
    }
    return {};
}

std::string SvgDashArray(LinePattern pattern, double unit) {
    std::string out;
    for (const std::uint8_t length : DashLengths(pattern)) {
        char number[32];
        std::snprintf(number, sizeof number, "%.4g", length * unit);
        if (!out.empty()) out += ' ';
        out += number;
    }
    return out;
}

}  // namespace zirkota
