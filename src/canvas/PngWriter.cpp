#include "PngWriter.h"

#include <png.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace zirkota {

std::string WritePng(const PixelCanvas& canvas, const std::string& path) {
    const int width = canvas.Width();
    const int height = canvas.Height();
    std::vector<png_byte> rgb(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) *
                              3);
    const std::uint32_t* pixels = canvas.Pixels();
    for (std::size_t i = 0, n = rgb.size() / 3; i < n; ++i) {
        rgb[3 * i] = static_cast<png_byte>(pixels[i] >> 16);
        rgb[3 * i + 1] = static_cast<png_byte>(pixels[i] >> 8);
        rgb[3 * i + 2] = static_cast<png_byte>(pixels[i]);
    }

    // The temporary sits beside the destination so that the rename stays in one file system.
    std::string temporary = path + ".tmp.XXXXXX";
    const int fd = mkstemp(temporary.data());
    if (fd < 0) return "cannot write " + path + ": " + std::strerror(errno);
    fchmod(fd, 0644);
    FILE* file = fdopen(fd, "wb");
    if (file == nullptr) {
        const std::string reason = std::strerror(errno);
        close(fd);
        std::remove(temporary.c_str());
        return "cannot write " + path + ": " + reason;
    }

    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGB;
    std::string error;
    if (png_image_write_to_stdio(&image, file, 0, rgb.data(), 0, nullptr) == 0) {
        error = "cannot write " + path + ": " + image.message;
    }
    png_image_free(&image);
    if (error.empty() && (std::fflush(file) != 0 || fsync(fileno(file)) != 0)) {
        error = "cannot write " + path + ": " + std::strerror(errno);
    }
    if (std::fclose(file) != 0 && error.empty()) {
        error = "cannot write " + path + ": " + std::strerror(errno);
    }
    if (error.empty() && std::rename(temporary.c_str(), path.c_str()) != 0) {
        error = "cannot write " + path + ": " + std::strerror(errno);
    }
    if (!error.empty()) std::remove(temporary.c_str());
    return error;
}

std::optional<RgbImage> ReadPng(const std::string& path) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&image, path.c_str()) == 0) {
        png_image_free(&image);
        return std::nullopt;
    }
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
