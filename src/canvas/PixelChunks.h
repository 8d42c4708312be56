#pragma once

#include <cstddef>
#include <cstdint>

// How the pixel canvas cuts its buffer into chunks, shared by the drawing and
// the change tracking that both read the chunk bits.
namespace zirkota::pixel_chunks {

inline constexpr std::uint32_t kWhitePixel = 0xFFFFFFFFu;

inline constexpr unsigned kChunkShift = 4;  // 16 pixels per chunk
inline constexpr std::size_t kChunk = std::size_t{1} << kChunkShift;
inline constexpr unsigned kWordShift = kChunkShift + 6;  // 64 chunks per bitmap word

}  // namespace zirkota::pixel_chunks
