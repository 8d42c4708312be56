// The GIF writer of our own against giflib's encoder, the one the files were
// written with before: the same calls give the same bytes, for frames of
// few codes, frames that fill the code table (its clear), and odd sizes.
#include "outputs/GifEncoder.h"

#include <gif_lib.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace zirkota {
namespace {

int Append(GifFileType* gif, const GifByteType* data, int length) {
    static_cast<std::string*>(gif->UserData)->append(reinterpret_cast<const char*>(data), length);
    return length;
}

struct Rectangle {
    int left, top, width, height;
};

// giflib writing a looping GIF of these frames, each a rectangle of
// `indices` (rows of `stride`) at its place, as GifAnimation once called it.
std::string GiflibFile(int width, int height, const std::vector<std::uint32_t>& palette,
                       const std::vector<Rectangle>& frames,
                       const std::vector<std::uint8_t>& indices, int stride) {
    std::string bytes;
    int error = 0;
    GifFileType* gif = EGifOpen(&bytes, Append, &error);
    EGifSetGifVersion(gif, true);
    std::vector<GifColorType> colours(palette.size());
    for (std::size_t k = 0; k < palette.size(); ++k)
        colours[k] = {static_cast<GifByteType>(palette[k] >> 16),
                      static_cast<GifByteType>(palette[k] >> 8),
                      static_cast<GifByteType>(palette[k])};
    ColorMapObject* map = GifMakeMapObject(static_cast<int>(colours.size()), colours.data());
    EXPECT_NE(map, nullptr);
    EGifPutScreenDesc(gif, width, height, 2, 0, map);
    GifFreeMapObject(map);
    unsigned char loop[3] = {1, 0, 0};
    EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE);
    EGifPutExtensionBlock(gif, 11, "NETSCAPE2.0");
    EGifPutExtensionBlock(gif, 3, loop);
    EGifPutExtensionTrailer(gif);
    for (const Rectangle& frame : frames) {
        GraphicsControlBlock control{DISPOSE_DO_NOT, false, 12, NO_TRANSPARENT_COLOR};
        GifByteType extension[4];
        EGifGCBToExtension(&control, extension);
        EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, extension);
        EGifPutImageDesc(gif, frame.left, frame.top, frame.width, frame.height, false, nullptr);
        for (int y = frame.top; y < frame.top + frame.height; ++y) {
            std::vector<GifPixelType> row(indices.begin() + y * stride + frame.left,
                                          indices.begin() + y * stride + frame.left + frame.width);
            EGifPutLine(gif, row.data(), frame.width);
        }
    }
    EXPECT_EQ(EGifCloseFile(gif, &error), GIF_OK);
    return bytes;
}

std::string OurFile(int width, int height, const std::vector<std::uint32_t>& palette,
                    const std::vector<Rectangle>& frames, const std::vector<std::uint8_t>& indices,
                    int stride) {
    GifEncoder encoder(width, height, palette);
    encoder.LoopForever();
    for (const Rectangle& frame : frames)
        encoder.Frame(12, frame.left, frame.top, frame.width, frame.height,
                      indices.data() + frame.top * stride + frame.left, stride);
    encoder.Finish();
    return encoder.Bytes();
}

struct Case {
    const char* name;
    int width, height;
    std::vector<std::uint32_t> palette;
    int distinct;  // the indices drawn from 0..distinct-1
    int runs;      // how many equal indices follow each other, at most
};

TEST(GifEncoderTest, WritesTheBytesGiflibWritesForTheSameFrames) {
    const std::vector<Case> cases{
        {"the run's picture, four colours, long runs",
         633,
         553,
         {0xFFFFFF, 0x000000, 0xFF0000, 0x0000FF},
         4,
         400},
        {"noise that fills the table again and again",
         300,
         200,
         {0xFFFFFF, 0x000000, 0xFF0000, 0x0000FF},
         4,
         1},
        {"two colours", 97, 31, {0xFFFFFF, 0x000000}, 2, 3},
        {"sixteen colours", 128, 96, std::vector<std::uint32_t>(16, 0x123456), 16, 2},
        {"one pixel", 1, 1, {0xFFFFFF, 0x000000, 0xFF0000, 0x0000FF}, 4, 1},
    };
    std::mt19937 random(7);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::uint8_t> indices(static_cast<std::size_t>(c.width) * c.height);
        for (std::size_t k = 0; k < indices.size();) {
            const auto index = static_cast<std::uint8_t>(random() % c.distinct);
            for (int run = 1 + static_cast<int>(random() % c.runs); run > 0 && k < indices.size();
                 --run)
                indices[k++] = index;
        }
        const std::vector<Rectangle> frames{
            {0, 0, c.width, c.height},
            {c.width / 3, c.height / 4, c.width - c.width / 3, c.height / 2 + 1},
            {0, 0, 1, 1}};
        EXPECT_EQ(OurFile(c.width, c.height, c.palette, frames, indices, c.width),
                  GiflibFile(c.width, c.height, c.palette, frames, indices, c.width));
    }
}

}  // namespace
}  // namespace zirkota
