// The time of a timer tick (erase, interval, draw, advance) on the pixel
// canvas, without Google Benchmark so that the same program builds natively
// and for node: whole runs of 301 ticks, repeated, the median per tick.
// One untimed run of every entry set comes first: node compiles WebAssembly
// quickly at first and replaces hot functions with optimised code only after
// they have run a while, and the first timed runs would measure that switch.
//
// usage: zirkota_frame_time [REPETITIONS]   (prints "entries  median-us  min-us")
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "canvas/PixelCanvas.h"
#include "run/HeadlessRun.h"
#include "run/TextEntries.h"

namespace {

struct EntrySet {
    const char* name;
    const char *v, *w, *l1, *l2;
};

// Microseconds per tick over one whole run.
double RunOnce(const EntrySet& set) {
    zirkota::TextEntries entries(set.v, set.w, set.l1, set.l2, nullptr);
    zirkota::PixelCanvas canvas;
    zirkota::HeadlessRun run(entries, canvas);
    if (!run.Go()) return -1;
    const auto start = std::chrono::steady_clock::now();
    int ticks = 0;
    while (run.Tick()) ++ticks;
    const std::chrono::duration<double, std::micro> spent =
        std::chrono::steady_clock::now() - start;
    return spent.count() / ticks;
}

}  // namespace

int main(int argc, char** argv) {
    const int repetitions = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    const EntrySet sets[] = {{"default", "3", "1", "80", "20"},
                             {"external", "-3", "1", "80", "20"},
                             {"w=7", "3", "7", "80", "20"},
                             {"arm-20", "3", "1", "80", "-20"}};
    for (const EntrySet& set : sets) RunOnce(set);
    for (const EntrySet& set : sets) {
        std::vector<double> times;
        for (int k = 0; k < repetitions; ++k) times.push_back(RunOnce(set));
        std::sort(times.begin(), times.end());
        std::printf("%-9s %8.2f %8.2f\n", set.name, times[times.size() / 2], times.front());
    }
    return 0;
}
