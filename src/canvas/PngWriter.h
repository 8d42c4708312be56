#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "PixelCanvas.h"

namespace zirkota {

// Writes the canvas as an 8-bit RGB PNG. The file is written beside its
// destination under a temporary name and renamed into place, so a failed or
// interrupted write never leaves a half-written file. Returns an empty string
// on success, otherwise a message.
std::string WritePng(const PixelCanvas& canvas, const std::string& path);

// Reads a PNG back as 0xRRGGBB pixels, for checks and comparisons.
struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  // 0xRRGGBB, row by row
};
std::optional<RgbImage> ReadPng(const std::string& path);

}  // namespace zirkota
