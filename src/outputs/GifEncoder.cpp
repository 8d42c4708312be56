#include "outputs/GifEncoder.h"

#include <algorithm>
#include <stdexcept>

namespace zirkota {

namespace {

// The codes of GIF's LZW: the table holds at most 4096, and is cleared
// when the next free code would be the last one.
constexpr int kLastCode = 4095;

// The bits that hold a palette of `colours`, at least 1.
int BitsFor(std::size_t colours) {
    int bits = 1;
    while ((std::size_t{1} << bits) < colours) ++bits;
    return bits;
}

}  // namespace

GifEncoder::GifEncoder(int width, int height, std::span<const std::uint32_t> palette)
    : bitsPerPixel_(BitsFor(palette.size())) {
    if (palette.size() < 2 || palette.size() > 256)
        throw std::invalid_argument("a GIF palette holds 2 to 256 colours");
    bytes_ = "GIF89a";
    Word(width);
    Word(height);
    // A global palette, two bits of colour resolution (as giflib writes
    // for a palette of four), its size; no background colour, no aspect.
    constexpr int kGlobalPalette = 0x80, kColourResolution = 1 << 4;
    Byte(kGlobalPalette | kColourResolution | (bitsPerPixel_ - 1));
    Byte(0);
    Byte(0);
    const std::size_t entries = std::size_t{1} << bitsPerPixel_;
    for (std::size_t k = 0; k < entries; ++k) {
        const std::uint32_t colour = k < palette.size() ? palette[k] : 0;
        Byte(static_cast<int>(colour >> 16 & 0xFF));
        Byte(static_cast<int>(colour >> 8 & 0xFF));
        Byte(static_cast<int>(colour & 0xFF));
    }
    // The LZW codes start one bit wider than the pixels, and never below 2 bits.
    bitsPerPixel_ = std::max(bitsPerPixel_, 2);
}

void GifEncoder::Byte(int value) {
    bytes_.push_back(static_cast<char>(value & 0xFF));
}

void GifEncoder::Word(int value) {
    Byte(value);
    Byte(value >> 8);
}

void GifEncoder::LoopForever() {
    Byte(0x21);  // an extension
    Byte(0xFF);  // of an application
    Byte(11);
    bytes_ += "NETSCAPE2.0";
    Byte(3);
    Byte(1);
    Word(0);  // loops: 0, for ever
    Byte(0);
}

void GifEncoder::Frame(int delay, int left, int top, int width, int height,
                       const std::uint8_t* indices, int stride) {
    // The graphic control extension: the frame stays for the next one to
    // draw over, no transparent colour.
    constexpr int kLeaveInPlace = 1 << 2;
    Byte(0x21);
    Byte(0xF9);
    Byte(4);
    Byte(kLeaveInPlace);
    Word(delay);
    Byte(0xFF);
    Byte(0);
    // The image descriptor, without a palette of its own or interlacing.
    Byte(0x2C);
    Word(left);
    Word(top);
    Word(width);
    Word(height);
    Byte(0);
    Compress(width, height, indices, stride);
}

void GifEncoder::Finish() {
    Byte(0x3B);
}

// LZW as giflib's encoder does it, code for code: a string goes into the
// table when it is first missed, the code width grows once the next free
// code no longer fits, and a full table is cleared rather than kept.
void GifEncoder::Compress(int width, int height, const std::uint8_t* indices, int stride) {
    const int pixelBits = bitsPerPixel_;
    const int clearCode = 1 << pixelBits;
    const int endCode = clearCode + 1;
    Byte(pixelBits);

    std::string block;  // the sub-block being filled, at most 255 bytes
    const auto put = [&](int byte) {
        if (block.size() == 255) {
            Byte(255);
            bytes_ += block;
            block.clear();
        }
        block.push_back(static_cast<char>(byte));
    };
    int nextCode = endCode + 1;
    int codeBits = pixelBits + 1;
    int codeLimit = 1 << codeBits;
    std::uint32_t shift = 0;
    int shiftBits = 0;
    const auto output = [&](int code) {
        shift |= static_cast<std::uint32_t>(code) << shiftBits;
        shiftBits += codeBits;
        for (; shiftBits >= 8; shiftBits -= 8, shift >>= 8) put(static_cast<int>(shift & 0xFF));
        if (nextCode >= codeLimit) codeLimit = 1 << ++codeBits;
    };
    const std::size_t tableSize = std::size_t{kLastCode + 1} << pixelBits;
    table_.assign(tableSize, -1);
    output(clearCode);

    const int mask = (1 << pixelBits) - 1;
    int current = -1;  // the code of the string read so far; none before the first pixel
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = indices + static_cast<std::ptrdiff_t>(y) * stride;
        for (int x = 0; x < width; ++x) {
            const int pixel = row[x] & mask;
            if (current < 0) {
                current = pixel;
                continue;
            }
            const std::size_t key = (static_cast<std::size_t>(current) << pixelBits) + pixel;
            if (table_[key] >= 0) {
                current = table_[key];
                continue;
            }
            output(current);
            current = pixel;
            if (nextCode >= kLastCode) {
                output(clearCode);
                nextCode = endCode + 1;
                codeBits = pixelBits + 1;
                codeLimit = 1 << codeBits;
                std::fill(table_.begin(), table_.end(), -1);
            } else {
                table_[key] = static_cast<std::int16_t>(nextCode++);
            }
        }
    }
    if (current >= 0) output(current);
    output(endCode);
    for (; shiftBits > 0; shiftBits -= 8, shift >>= 8) put(static_cast<int>(shift & 0xFF));
    if (!block.empty()) {
        Byte(static_cast<int>(block.size()));
        bytes_ += block;
    }
    Byte(0);  // the empty sub-block that ends the image
}

}  // namespace zirkota
