/*
 * Checks PNG output by round trip: a canvas is written to disk, read back and compared with the
 * pixels in memory. The fixture gives each test an empty scratch folder, so the number of entries
 * in it shows whether a write left anything extra behind. Reading is also tested alone, with files
 * made directly by libpng and with input that is not a PNG.
 */
#include "canvas/PngWriter.h"

#include "outputs/FileOutput.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstring>
#include <filesystem>
#include <fstream>

namespace zirkota {
namespace {

namespace fs = std::filesystem;

class PngWriterTest : public testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp overwrites the six X characters in this buffer, so the path can be stored only
        // after the call succeeds.
        std::string name = (fs::temp_directory_path() / "zirkota-png-XXXXXX").string();
        ASSERT_NE(mkdtemp(name.data()), nullptr);
        dir_ = name;
    }
    void TearDown() override { fs::remove_all(dir_); }

    int Entries() const {
        return static_cast<int>(
            std::distance(fs::directory_iterator(dir_), fs::directory_iterator()));
    }

    fs::path dir_;
};

// The first line starts left of the image and ends right of it, so the saved picture includes
// clipped drawing as well as all three pen colours.
PixelCanvas Drawing() {
    PixelCanvas canvas(120, 90);
    canvas.SetPenColor(PenColor::Blue);
    canvas.MoveTo(-5, 3);
    canvas.LineTo(130, 80);
    canvas.SetPenColor(PenColor::Red);
    canvas.Ellipse(10, 10, 70, 50);
    canvas.SetPenColor(PenColor::Black);
    canvas.MoveTo(30, 89);
    canvas.LineTo(119, 0);
    return canvas;
}

TEST_F(PngWriterTest, WrittenCanvasReadsBackPixelForPixel) {
    const std::string path = (dir_ / "frame.png").string();
    for (int round = 0; round < 2; ++round) {  // the second write replaces the first
        PixelCanvas canvas = Drawing();
        // The second picture differs from the first, so a stale file from round 0 would fail the
        // comparison.
        if (round == 1) canvas.Ellipse(0, 0, 120, 90);
        ASSERT_TRUE(WritePng(canvas, path));
        const auto image = ReadPng(path);
        ASSERT_TRUE(image.has_value());
        ASSERT_EQ(image->width, 120);
        ASSERT_EQ(image->height, 90);
        for (int i = 0; i < 120 * 90; ++i) {
            // The mask drops the top byte of the canvas pixel, leaving the 24-bit RGB value that
            // the reader returns.
            ASSERT_EQ(image->pixels[i], canvas.Pixels()[i] & 0xFFFFFFu) << i;
        }
        EXPECT_EQ(Entries(), 1);  // no temporary left beside it
    }
}

TEST_F(PngWriterTest, MissingFolderGivesAMessageAndLeavesNothing) {
    const std::string message =
        WritePng(Drawing(), (dir_ / "missing" / "frame.png").string()).Error();
    EXPECT_NE(message.find("missing/frame.png"), std::string::npos) << message;
    EXPECT_EQ(Entries(), 0);
}

TEST_F(PngWriterTest, ReadsOtherColourTypesAsRgbAndRejectsNonPng) {
    // Two pixels in grey and in RGBA; a transparent pixel reads as white.
    const struct {
        png_uint_32 format;
        std::vector<png_byte> bytes;
        std::uint32_t first, second;
    } cases[] = {
        {PNG_FORMAT_GRAY, {0x00, 0xFF}, 0x000000, 0xFFFFFF},
        {PNG_FORMAT_RGBA, {0xFF, 0x00, 0x00, 0xFF, 0x00, 0x00, 0xFF, 0x00}, 0xFF0000, 0xFFFFFF}};
    const std::string path = (dir_ / "other.png").string();
    for (const auto& c : cases) {
        png_image image;
        // libpng's simplified API needs the control structure zeroed and its version set before
        // the first call.
        std::memset(&image, 0, sizeof image);
        image.version = PNG_IMAGE_VERSION;
        image.width = 2;
        image.height = 1;
        image.format = c.format;
        // A row stride of 0 lets libpng work out the stride from width and format.
        ASSERT_NE(png_image_write_to_file(&image, path.c_str(), 0, c.bytes.data(), 0, nullptr), 0);
        const auto read = ReadPng(path);
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(read->pixels, (std::vector<std::uint32_t>{c.first, c.second}));
    }
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // read.
    std::ofstream(dir_ / "text.png") << "not a picture";
    EXPECT_FALSE(ReadPng((dir_ / "text.png").string()).has_value());
    EXPECT_FALSE(ReadPng((dir_ / "absent.png").string()).has_value());
}

}  // namespace
}  // namespace zirkota
