#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace zirkota {

// A GIF89a file written byte by byte, without a library, so that every
// build (the page's WebAssembly core too) writes the same file. The blocks
// and the LZW codes are those giflib 5 writes for the same calls: a clear
// code first, the code width growing as the table fills, a clear code
// again when it is full at 4095 codes, sub-blocks of 255 bytes.
class GifEncoder {
  public:
    // The header and the logical screen with its global palette of
    // 0xRRGGBB colours (2 to 256 of them; padded to a power of two).
    GifEncoder(int width, int height, std::span<const std::uint32_t> palette);

    // The application extension by which viewers loop the frames for ever.
    void LoopForever();
    // One frame: a graphic control extension (the delay in hundredths of a
    // second, the picture left in place for the next frame) and the image
    // of the rectangle left, top, width x height, whose palette indices
    // are `indices` rows of `stride` entries from the rectangle's corner.
    void Frame(int delay, int left, int top, int width, int height, const std::uint8_t* indices,
               int stride);
    // The trailer; the file is then whole in Bytes().
    void Finish();

    const std::string& Bytes() const { return bytes_; }
    std::string TakeBytes() { return std::move(bytes_); }

  private:
    void Byte(int value);
    void Word(int value);
    // The LZW stream of one image, in sub-blocks.
    void Compress(int width, int height, const std::uint8_t* indices, int stride);

    std::string bytes_;
    int bitsPerPixel_;
    std::vector<std::int16_t> table_;  // the code of (prefix code, pixel), -1 for none
};

}  // namespace zirkota
