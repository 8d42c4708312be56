// EncodePng for the WebAssembly build, which has no libpng: the same 8-bit
// RGB PNG, its image data in stored (uncompressed) deflate blocks. The pixels
// are those of the native writer; the file is larger.
#include <array>
#include <cstdint>

#include "canvas/PngWriter.h"

namespace zirkota {

namespace {

// CRC-32 of the bytes from `begin` to the end, one table lookup per byte. The table is built on
// the first call and kept: entry n is what eight single-bit steps make of n.
std::uint32_t Crc(const std::string& bytes, std::size_t begin) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    std::uint32_t c = 0xFFFFFFFFu;
    for (std::size_t k = begin; k < bytes.size(); ++k)
        c = table[(c ^ static_cast<unsigned char>(bytes[k])) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

void PutBigEndian(std::string& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>(value >> shift));
}

void PutChunk(std::string& out, const char* type, const std::string& data) {
    PutBigEndian(out, static_cast<std::uint32_t>(data.size()));
    // The CRC covers the type and the data but not the length, so it starts after the length
    // field.
    const std::size_t begin = out.size();
    out += type;
    out += data;
    PutBigEndian(out, Crc(out, begin));
}

// The zlib stream of `raw` in stored blocks of at most 65535 bytes.
std::string StoredZlib(const std::string& raw) {
    std::string out = "\x78\x01";
    std::uint32_t a = 1, b = 0;
    for (const char ch : raw) {
        // The two Adler-32 sums. The cast keeps bytes from 0x80 up positive where char is signed.
        // Both sums stay below 65521, so each fits its half of the 32-bit word that ends the
        // stream.
        a = (a + static_cast<unsigned char>(ch)) % 65521;
        b = (b + a) % 65521;
    }
    std::size_t at = 0;
    // 70000 bytes become a block of 65535 with `last` false and one of 4465 with `last` true. The
    // condition is tested at the end so that empty input still gets a final block, of length 0.
    do {
        const std::size_t length = std::min<std::size_t>(65535, raw.size() - at);
        const bool last = at + length == raw.size();
        out.push_back(last ? 1 : 0);
        // The length and then its complement, low byte first, unlike the big-endian fields around
        // the stream: 4465 is 0x1171 and gives 71 11 8E EE.
        out.push_back(static_cast<char>(length & 0xFF));
        out.push_back(static_cast<char>(length >> 8));
        out.push_back(static_cast<char>(~length & 0xFF));
        out.push_back(static_cast<char>((~length >> 8) & 0xFF));
        out.append(raw, at, length);
        at += length;
    } while (at < raw.size());
    PutBigEndian(out, b << 16 | a);
    return out;
}

}  // namespace

Expected<std::string> EncodePng(const PixelCanvas& canvas) {
    const auto width = static_cast<std::size_t>(canvas.Width());
    const auto height = static_cast<std::size_t>(canvas.Height());
    std::string raw;
    raw.reserve(height * (1 + 3 * width));
    const std::uint32_t* pixels = canvas.Pixels();
    for (std::size_t y = 0; y < height; ++y) {
        // Every row begins with its filter type, hence the 1 + 3 * width bytes per row reserved
        // above.
        raw.push_back(0);  // no filter
        for (std::size_t x = 0; x < width; ++x) {
            const std::uint32_t p = pixels[y * width + x];
            raw.push_back(static_cast<char>(p >> 16));
            raw.push_back(static_cast<char>(p >> 8));
            raw.push_back(static_cast<char>(p));
        }
    }
    std::string header;
    PutBigEndian(header, static_cast<std::uint32_t>(width));
    PutBigEndian(header, static_cast<std::uint32_t>(height));
    // The explicit length 5 keeps the zero bytes, at the first of which a plain literal would end.
    header +=
        std::string("\x08\x02\x00\x00\x00", 5);  // 8 bits, RGB, deflate, no filter, no interlace
    std::string out = "\x89PNG\r\n\x1a\n";
    PutChunk(out, "IHDR", header);
    PutChunk(out, "IDAT", StoredZlib(raw));
    PutChunk(out, "IEND", {});
    return out;
}

}  // namespace zirkota
