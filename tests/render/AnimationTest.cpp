// A whole run as numbered PNG frames and as an animated GIF.
#include "outputs/Animation.h"

#include <gif_lib.h>
#include <gtest/gtest.h>

#include <vector>

#include "RenderProcess.h"
#include "canvas/PngWriter.h"

namespace zirkota {
namespace {

using namespace testing_render;

TEST(PaletteIndexTest, MapsThePenColoursAndTheNearestOfThemOtherwise) {
    EXPECT_EQ(PaletteIndex(0xFFFFFF), 0);
    EXPECT_EQ(PaletteIndex(0xFF000000u), 1);  // the canvas's opaque black
    EXPECT_EQ(PaletteIndex(0xFFFF0000u), 2);
    EXPECT_EQ(PaletteIndex(0x0000FF), 3);
    EXPECT_EQ(PaletteIndex(0xEEEEEE), 0);
    EXPECT_EQ(PaletteIndex(0x1010E0), 3);
}

TEST(FrameFileNameTest, NumbersWithThreeDigits) {
    EXPECT_EQ(FrameFileName(0), "frame-000.png");
    EXPECT_EQ(FrameFileName(42), "frame-042.png");
    EXPECT_EQ(FrameFileName(300), "frame-300.png");
}

// The GIF's frames, each composed over the ones before as a viewer shows
// them, as 0xRRGGBB pixels.
std::vector<std::vector<std::uint32_t>> ComposedFrames(GifFileType* gif) {
    std::vector<std::vector<std::uint32_t>> frames;
    std::vector<std::uint32_t> screen(static_cast<std::size_t>(gif->SWidth) * gif->SHeight,
                                      0xFFFFFF);
    for (int k = 0; k < gif->ImageCount; ++k) {
        const SavedImage& image = gif->SavedImages[k];
        const GifImageDesc& at = image.ImageDesc;
        const ColorMapObject* map = at.ColorMap ? at.ColorMap : gif->SColorMap;
        for (int y = 0; y < at.Height; ++y)
            for (int x = 0; x < at.Width; ++x) {
                const GifColorType colour =
                    map->Colors[image.RasterBits[static_cast<std::size_t>(y) * at.Width + x]];
                screen[static_cast<std::size_t>(at.Top + y) * gif->SWidth + at.Left + x] =
                    static_cast<std::uint32_t>(colour.Red << 16 | colour.Green << 8 | colour.Blue);
            }
        frames.push_back(screen);
    }
    return frames;
}

// The frames of a run with a negative arm, whose path leaves the erase disc so
// that each picture keeps what the frames before it left there.
TEST(AnimationFileTest, GifAndFramesShowThe301PicturesOfARun) {
    const auto dir = ScratchDir("animation");
    const auto gifFile = dir / "run.gif";
    const auto framesDir = dir / "frames";
    const std::string entries = "--v 3 --w 2 --l1 80 --l2 -20 ";
    ASSERT_EQ(RunRender(entries + "--gif " + Quote(gifFile)).status, 0);
    ASSERT_EQ(RunRender(entries + "--frames " + Quote(framesDir)).status, 0);

    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(framesDir)) {
        (void)entry;
        ++files;
    }
    EXPECT_EQ(files, 301);
    EXPECT_TRUE(std::filesystem::exists(framesDir / "frame-300.png"));

    int error = 0;
    GifFileType* gif = DGifOpenFileName(gifFile.c_str(), &error);
    ASSERT_NE(gif, nullptr) << GifErrorString(error);
    ASSERT_EQ(DGifSlurp(gif), GIF_OK) << GifErrorString(gif->Error);
    EXPECT_EQ(gif->ImageCount, 301);
    EXPECT_EQ(gif->SWidth, 633);
    EXPECT_EQ(gif->SHeight, 553);
    ASSERT_NE(gif->SColorMap, nullptr);
    EXPECT_EQ(gif->SColorMap->ColorCount, 4);
    for (int k = 0; k < gif->ImageCount; ++k) {
        GraphicsControlBlock control;
        ASSERT_EQ(DGifSavedExtensionToGCB(gif, k, &control), GIF_OK) << k;
        EXPECT_EQ(control.DelayTime, 12) << k;
    }
    const auto composed = ComposedFrames(gif);
    DGifCloseFile(gif, &error);

    // Frame K of the folder is the picture --png draws for frame K, and the
    // GIF shows the same picture at that place.
    for (int k : {0, 1, 150, 300}) {
        SCOPED_TRACE(k);
        const auto png = dir / "single.png";
        ASSERT_EQ(
            RunRender(entries + "--frame " + std::to_string(k) + " --png " + Quote(png)).status, 0);
        const auto single = ReadPng(png);
        const auto frame = ReadPng(framesDir / FrameFileName(k));
        ASSERT_TRUE(single && frame);
        EXPECT_TRUE(single->pixels == frame->pixels);
        EXPECT_TRUE(composed[static_cast<std::size_t>(k)] == frame->pixels);
    }
    EXPECT_FALSE(composed[0] == composed[1]);
    std::filesystem::remove_all(dir);
}

// With constructions shown each frame of the GIF is the screen's picture of
// that frame, constructions and all, their colours in the GIF's palette;
// without them the palette stays the classic four.
TEST(AnimationFileTest, TheGifKeepsTheConstructionsShown) {
    const auto dir = ScratchDir("animation-shown");
    const auto gifFile = dir / "run.gif";
    const std::string entries =
        "--v -1 --w 1 --l1 80 --l2 20 --show velocity,pole,curvature,trace ";
    ASSERT_EQ(RunRender(entries + "--gif " + Quote(gifFile)).status, 0);
    int error = 0;
    GifFileType* gif = DGifOpenFileName(gifFile.c_str(), &error);
    ASSERT_NE(gif, nullptr) << GifErrorString(error);
    ASSERT_EQ(DGifSlurp(gif), GIF_OK) << GifErrorString(gif->Error);
    ASSERT_EQ(gif->ImageCount, 301);
    EXPECT_EQ(gif->SColorMap->ColorCount, 16);
    const auto composed = ComposedFrames(gif);
    DGifCloseFile(gif, &error);
    for (int k : {0, 37, 150, 300}) {
        SCOPED_TRACE(k);
        const auto png = dir / "screen.png";
        ASSERT_EQ(
            RunRender(entries + "--frame " + std::to_string(k) + " --png " + Quote(png)).status, 0);
        const auto screen = ReadPng(png);
        ASSERT_TRUE(screen);
        EXPECT_TRUE(composed[static_cast<std::size_t>(k)] == screen->pixels);
    }
    std::filesystem::remove_all(dir);
}

TEST(AnimationFileTest, WritesNothingForRefusedEntries) {
    const auto dir = ScratchDir("animation-refused");
    EXPECT_EQ(RunRender("--w 0 --gif " + Quote(dir / "run.gif")).status, 1);
    EXPECT_EQ(RunRender("--v 0 --frames " + Quote(dir / "frames")).status, 1);
    EXPECT_TRUE(std::filesystem::is_empty(dir));
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace zirkota
