// Two outputs written at once on two threads, as the window writes a picture
// while its GIF is written on a thread of its own. Both writers stop with
// their temporary files full and not yet renamed; "both pending" on standard
// output says so, and the process waits for a signal.
//
//   two_writers_at_once FOLDER   writes FOLDER/first.svg and FOLDER/second.svg
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <string>
#include <thread>

#include "outputs/FileOutput.h"
#include "outputs/FileOutputTestHook.h"

namespace {

std::atomic<int> pending{0};

void HoldUntilSignalled(const char*) {
    if (pending.fetch_add(1) + 1 == 2) {
        std::fputs("both pending\n", stdout);
        std::fflush(stdout);
    }
    for (;;) pause();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) return 64;
    const std::string folder = argv[1];
    zirkota::RemoveTemporaryFileOnSignals();
    zirkota::SetBeforeRenameHook(HoldUntilSignalled);
    // Larger than a stdio buffer, so part of it is on disk when the signal comes.
    const std::string contents(1 << 20, 'x');
    std::thread first([&] { zirkota::WriteFileAtomically(folder + "/first.svg", contents); });
    std::thread second([&] { zirkota::WriteFileAtomically(folder + "/second.svg", contents); });
    first.join();
    second.join();
    return 0;
}
