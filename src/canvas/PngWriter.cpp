/*
 * Converts between 32-bit pixels and 8-bit RGB PNG through libpng's png_image interface. Encoding
 * packs the canvas into three bytes per pixel and writes the PNG into a string; reading decodes a
 * file into the same packed form and joins the bytes into integers again. Both directions zero the
 * png_image and set its version before the first libpng call, and free it on every return after
 * that.
 */
#include "canvas/PngWriter.h"

#include <png.h>
#include <cstring>

namespace zirkota {

Expected<std::string> EncodePng(const PixelCanvas& canvas) {
    const int width = canvas.Width();
    const int height = canvas.Height();
    std::vector<png_byte> rgb(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) *
                              3);
    const std::uint32_t* pixels = canvas.Pixels();
    for (std::size_t i = 0, n = rgb.size() / 3; i < n; ++i) {
        // The casts keep the low 8 bits, so 0xFF123456 gives 0x12, 0x34, 0x56 and the top byte
        // drops out.
        rgb[3 * i] = static_cast<png_byte>(pixels[i] >> 16);
        rgb[3 * i + 1] = static_cast<png_byte>(pixels[i] >> 8);
        rgb[3 * i + 2] = static_cast<png_byte>(pixels[i]);
    }
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGB;
    // The first call measures, the second writes.
    png_alloc_size_t size = 0;
    std::string bytes;
    bool written = false;
    // Given no buffer, libpng only works out the size, which is then the capacity for the second
    // call. Row stride 0 means rows without padding, as filled above.
    if (png_image_write_to_memory(&image, nullptr, &size, 0, rgb.data(), 0, nullptr) != 0) {
        bytes.resize(size);
        written =
            png_image_write_to_memory(&image, bytes.data(), &size, 0, rgb.data(), 0, nullptr) != 0;
        // The second call sets `size` to the bytes it wrote, so any excess is cut off here.
        bytes.resize(size);
    }
    png_image_free(&image);
    if (!written) return Expected<std::string>::Failure("out of memory");
    return bytes;
}

std::optional<RgbImage> ReadPng(const std::string& path) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&image, path.c_str()) == 0) {
        png_image_free(&image);
        return std::nullopt;
    }
    // Set before PNG_IMAGE_SIZE, which takes the bytes per pixel from the format.
    image.format = PNG_FORMAT_RGB;
    std::vector<png_byte> rgb(PNG_IMAGE_SIZE(image));
    // Transparent pixels are composed over white, the colour of the drawing area.
    png_color white{255, 255, 255};
    if (png_image_finish_read(&image, &white, rgb.data(), 0, nullptr) == 0) {
        png_image_free(&image);
        return std::nullopt;
    }
    RgbImage result;
    result.width = static_cast<int>(image.width);
    result.height = static_cast<int>(image.height);
    result.pixels.resize(static_cast<std::size_t>(image.width) * image.height);
    for (std::size_t i = 0; i < result.pixels.size(); ++i) {
        result.pixels[i] = static_cast<std::uint32_t>(rgb[3 * i]) << 16 |
                           static_cast<std::uint32_t>(rgb[3 * i + 1]) << 8 | rgb[3 * i + 2];
    }
    png_image_free(&image);
    return result;
}

}  // namespace zirkota
