// What sending a tick's pixels to the X server costs on this machine by
// itself, without Qt or any drawing: every 30 ms, N rectangles of W x H
// pixels are put into a window with plain PutImage requests and flushed.
// This is the least any window that shows such a change can spend per tick.
//
// usage: zirkota_xput_floor N W H
// Prints: requests=N width=W height=H wall_median_us=.. cpu_median_us=..

#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <thread>
#include <vector>

namespace {

double ThreadCpuMicroseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: zirkota_xput_floor N W H\n");
        return 64;
    }
    const int count = std::atoi(argv[1]);
    const auto width = static_cast<std::uint16_t>(std::clamp(std::atoi(argv[2]), 1, 600));
    const auto height = static_cast<std::uint16_t>(std::clamp(std::atoi(argv[3]), 1, 500));
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "no X server\n");
        return 1;
    }
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const xcb_window_t window = xcb_generate_id(connection);
    const std::uint32_t white[] = {screen->white_pixel};
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 873, 561, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_BACK_PIXEL, white);
    xcb_map_window(connection, window);
    const xcb_gcontext_t gc = xcb_generate_id(connection);
    xcb_create_gc(connection, gc, window, 0, nullptr);
    xcb_flush(connection);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));

    const std::size_t pixels = std::size_t{width} * height;
    std::vector<std::uint32_t> picture(873 * 561, 0xFF0000FFu);
    std::vector<std::uint32_t> part(pixels);
    std::vector<double> wall;
    std::vector<double> cpu;
    for (int tick = 0; tick < 300; ++tick) {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        const double cpu0 = ThreadCpuMicroseconds();
        const auto t0 = std::chrono::steady_clock::now();
        for (int r = 0; r < count; ++r) {
            const int x = (r * 53 + tick) % (873 - width);
            const int y = (r * 37 + tick) % (561 - height);
            for (int row = 0; row < height; ++row)
                std::copy_n(&picture[static_cast<std::size_t>((y + row) * 873 + x)], width,
                            &part[static_cast<std::size_t>(row) * width]);
            xcb_put_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, gc, width, height,
                          static_cast<std::int16_t>(x), static_cast<std::int16_t>(y), 0,
                          screen->root_depth, static_cast<std::uint32_t>(pixels * 4),
                          reinterpret_cast<const std::uint8_t*>(part.data()));
        }
        xcb_flush(connection);
        const auto t1 = std::chrono::steady_clock::now();
        wall.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
        cpu.push_back(ThreadCpuMicroseconds() - cpu0);
    }
    std::printf("requests=%d width=%d height=%d wall_median_us=%.1f cpu_median_us=%.1f\n", count,
                width, height, Median(wall), Median(cpu));
    xcb_disconnect(connection);
    return 0;
}
