#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "canvas/PixelCanvas.h"
#include "model/Expected.h"

namespace zirkota {

// The canvas as the bytes of an 8-bit RGB PNG file, or "out of memory", the
// one reason libpng fails. Files are written by the outputs.
Expected<std::string> EncodePng(const PixelCanvas& canvas);

// Reads a PNG back as 0xRRGGBB pixels, for checks and comparisons.
struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  // 0xRRGGBB, row by row
};
std::optional<RgbImage> ReadPng(const std::string& path);

}  // namespace zirkota
