#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "arithmetic/ExtendedBits.h"

// A memo of each thread's own (the window saves a GIF on a thread of its
// own); the page's WebAssembly runs one thread and has no thread-local
// storage.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
#define ZIRKOTA_THREAD_MEMO static
#else
#define ZIRKOTA_THREAD_MEMO thread_local
#endif

namespace zirkota {

// The texts a pure function of a double gave for the last few values it
// was asked for. While a length is dragged the ratio that stays (i, or
// lambda while v or w steps) asks for the same text at every step: it is
// kept, not written again. Values are told apart by their bits.
template <std::size_t N>
class TextMemo {
  public:
    template <class Make>
    const std::string& Get(double value, Make make) {
        const std::uint64_t bits = DoubleBits(value);
        for (const Entry& entry : entries_)
            if (entry.filled && entry.bits == bits) return entry.text;
        Entry& entry = entries_[next_];
        next_ = (next_ + 1) % N;
        entry.text = make(value);
        entry.bits = bits;
        entry.filled = true;
        return entry.text;
    }

  private:
    struct Entry {
        std::uint64_t bits = 0;
        bool filled = false;
        std::string text;
    };
    std::array<Entry, N> entries_{};
    std::size_t next_ = 0;
};

}  // namespace zirkota
