#pragma once

// What the canvas tests check of the changes a picture reports.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "canvas/PixelCanvas.h"

namespace zirkota {

inline std::vector<std::uint32_t> Image(const PixelCanvas& canvas) {
    return {canvas.Pixels(), canvas.Pixels() + canvas.Width() * canvas.Height()};
}

// Checks what TakeChanges returned against the pixels before and after: every
// changed pixel lies in a rectangle, and the rectangles keep their form.
inline void ExpectChangesCover(const PixelCanvas& canvas, const std::vector<std::uint32_t>& before,
                               std::span<const PixelRect> changes) {
    const int width = canvas.Width();
    const int band = ChangeTracker::kChangeBand;
    std::vector<char> covered(before.size(), 0);
    for (std::size_t i = 0; i < changes.size(); ++i) {
        const PixelRect& r = changes[i];
        ASSERT_TRUE(r.x >= 0 && r.width > 0 && r.x + r.width <= width);
        ASSERT_TRUE(r.y % band == 0 && r.height == std::min(band, canvas.Height() - r.y));
        if (i > 0) {
            const PixelRect& p = changes[i - 1];
            // Sorted by band, then left to right with a gap between neighbours.
            ASSERT_TRUE(p.y < r.y || (p.y == r.y && p.x + p.width < r.x));
        }
        const auto inBand = std::count_if(changes.begin(), changes.end(),
                                          [&](const PixelRect& o) { return o.y == r.y; });
        ASSERT_LE(inBand, ChangeTracker::kRectsPerBand);
        for (int y = r.y; y < r.y + r.height; ++y) {
            for (int x = r.x; x < r.x + r.width; ++x) covered[y * width + x] = 1;
        }
    }
    const std::vector<std::uint32_t> after = Image(canvas);
    for (std::size_t i = 0; i < after.size(); ++i) {
        if (after[i] != before[i]) {
            ASSERT_TRUE(covered[i]) << "pixel (" << i % width << ", " << i / width << ")";
        }
    }
}

}  // namespace zirkota
