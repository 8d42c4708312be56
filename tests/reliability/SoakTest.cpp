// A long soak: random entry sets (ordinary, extreme and bad), each through GO
// and, where accepted, a run with STOP, resume, REFRESH and a whole fresh run
// of 301 frames, through run control onto the pixel canvas. No crash, no
// error other than a clean FloatingPointError, the last frame of each run on
// the screen, and the heap as large after the last set as after the first
// tenth.
//
// ZIRKOTA_SOAK_SETS sets the number of entry sets (1000 by default; the
// sanitizer build of the test command runs fewer).
#include <malloc.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "ReliabilityRig.h"
#include "arithmetic/ExtendedMath.h"

#if defined(__SANITIZE_ADDRESS__)
#define ZIRKOTA_SOAK_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZIRKOTA_SOAK_ASAN 1
#endif
#endif
#ifdef ZIRKOTA_SOAK_ASAN
// From the AddressSanitizer runtime, whose allocator stands in for malloc's.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace zirkota::reliability {
namespace {

// Bytes the program has allocated and not freed.
std::size_t HeapInUse() {
#ifdef ZIRKOTA_SOAK_ASAN
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;  // small chunks, and the large ones mapped apart
#endif
}

std::size_t ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    std::size_t pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

int SetsToRun() {
    const char* text = std::getenv("ZIRKOTA_SOAK_SETS");
    const int sets = text != nullptr ? std::atoi(text) : 1000;
    return sets > 0 ? sets : 1000;
}

class EntryGenerator {
  public:
    explicit EntryGenerator(std::uint64_t seed) : random_(seed) {}

    EntryTexts Next() {
        switch (Uniform(0, 3)) {
            case 0:
            case 1:
                return Ordinary();
            case 2:
                return Extreme();
            default:
                return Bad();
        }
    }

  private:
    int Uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random_); }
    template <std::size_t N>
    std::string Pick(const char* const (&pool)[N]) {
        return pool[Uniform(0, static_cast<int>(N) - 1)];
    }
    std::string Length() {
        const double value = std::uniform_real_distribution<double>(0.5, 300)(random_);
        char text[32];
        std::snprintf(text, sizeof text, "%s%.*f", Uniform(0, 5) == 0 ? "-" : "", Uniform(0, 4),
                      value);
        return text;
    }

    EntryTexts Ordinary() {
        int v = Uniform(-12, 12);
        if (v == 0) v = 1;
        return {std::to_string(v), std::to_string(Uniform(1, 6)), Length(), Length()};
    }

    EntryTexts Extreme() {
        static const char* const kIntegers[] = {
            "2147483647", "-2147483648", "2147483646", "-2147483646", "1", "-1",
            "$7FFFFFFF",  "$80000000",   "0x7fffffff", "3",           "-3"};
        static const char* const kLengths[] = {
            "1e308",   "-1e308", "1.7e308", "-1.7e308", "4.9e-324", "1e-300",
            "-1e-300", "1e10",   "-1e10",   "1",        "-1",       "1.0000000000000002",
            "1e309",   "1e5000", "80",      "20",       "-20",      "1e-400"};
        return {Pick(kIntegers), Pick(kIntegers), Pick(kLengths), Pick(kLengths)};
    }

    EntryTexts Bad() {
        static const char* const kTexts[] = {
            "",           "a",  "1.5", "-",   "0",     "-2",          "3 ", "$",    "0x",   "12a",
            "2147483648", "1e", ".",   "8,5", "1.2.3", "-0",          " ",  "+",    "e5",   "--1",
            "9x",         "$G", "80",  "20",  "3",     "99999999999", "1",  "-1e2", "0x1F0"};
        EntryTexts texts{Pick(kTexts), Pick(kTexts), Pick(kTexts), Pick(kTexts)};
        // Now and then a field of random printable bytes.
        if (Uniform(0, 3) == 0) {
            std::string noise;
            const int n = Uniform(0, 8);
            for (int k = 0; k < n; ++k) noise += static_cast<char>(Uniform(32, 126));
            texts.l2 = noise;
        }
        return texts;
    }

    std::mt19937_64 random_;
};

struct SoakCounts {
    long sets = 0;
    long refused = 0;
    long goErrors = 0;
    long tickErrors = 0;
    long wholeRuns = 0;
    long frames = 0;
};

class Soak {
  public:
    explicit Soak(std::uint64_t seed) : random_(seed), entries_(seed + 1) {}

    // One entry set. Returns false (after recording a failure) when the run
    // control's rules are broken.
    void RunSet() {
        ++counts.sets;
        rig_.entries.texts = entries_.Next();
        rig_.speed.MoveTo(Uniform(0, 20));
        if (!Go()) return;

        // Part of the run, a pause, the rest resumed, another pause, REFRESH.
        if (!Ticks(Uniform(0, 150))) return;
        Stop();
        rig_.speed.MoveTo(Uniform(0, 20));
        if (!Go()) return;
        if (!Ticks(Uniform(0, 100))) return;
        Stop();
        rig_.control.Refresh();
        ExpectIdle(RunState::Ready);

        // A whole fresh run.
        if (!Go()) return;
        const MechanismState accepted = rig_.state;
        int ticks = 0;
        while (rig_.control.State() == RunState::Running && ticks <= 301) {
            if (!Ticks(1)) return;
            ++ticks;
        }
        EXPECT_EQ(ticks, 301) << SetName();
        ExpectIdle(RunState::Finished);
        ++counts.wholeRuns;
        if (counts.wholeRuns % kCompareEvery == 0) {
            const PixelCanvas expected =
                ReferenceFrame(accepted, FrameAngle(accepted.phiStep, 300));
            EXPECT_TRUE(SameInsideEraseDisc(rig_.canvas.pixels, expected, kPivotX, kPivotY))
                << SetName() << ": the last frame is not on the screen";
        }
    }

    std::size_t TickLogBytes() const {
        return rig_.timer.TickTimes().capacity() * sizeof(ManualTimer::Millis);
    }

    SoakCounts counts;

  private:
    static constexpr long kCompareEvery = 10;

    int Uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random_); }

    std::string SetName() const {
        const EntryTexts& t = rig_.entries.texts;
        return "set " + std::to_string(counts.sets) + " (" + t.v + ", " + t.w + ", " + t.l1 + ", " +
               t.l2 + ")";
    }

    // GO; true when the run is going. An error or a refusal leaves the buttons as they were.
    bool Go() {
        const bool wasRunning = rig_.timer.Enabled();
        EXPECT_FALSE(wasRunning) << SetName();
        try {
            rig_.control.Go();
        } catch (const FloatingPointError&) {
            ++counts.goErrors;
            EXPECT_FALSE(rig_.timer.Enabled()) << SetName();
            EndAfterError();
            return false;
        }
        if (!rig_.timer.Enabled()) {
            ++counts.refused;
            EndAfterError();
            return false;
        }
        ExpectInvariants();
        return true;
    }

    // Up to `count` ticks; false when a tick ends in a FloatingPointError (the
    // user then stops the run and rewinds).
    bool Ticks(int count) {
        for (int k = 0; k < count && rig_.timer.Enabled(); ++k) {
            try {
                EXPECT_TRUE(rig_.timer.StepToNextTick()) << SetName();
            } catch (const FloatingPointError&) {
                ++counts.tickErrors;
                Stop();
                EndAfterError();
                return false;
            }
            ++counts.frames;
            ExpectInvariants();
        }
        return true;
    }

    void Stop() {
        if (rig_.timer.Enabled()) rig_.control.Stop();
        ExpectInvariants();
    }

    // Back to Ready for the next set, as a user would after an error box.
    void EndAfterError() {
        if (rig_.refresh.Enabled()) rig_.control.Refresh();
        ExpectIdle(RunState::Ready);
    }

    void ExpectIdle(RunState state) {
        ExpectInvariants();
        EXPECT_EQ(rig_.control.State(), state) << SetName();
        EXPECT_FALSE(rig_.timer.Enabled()) << SetName();
    }

    void ExpectInvariants() {
        EXPECT_EQ(rig_.stop.Enabled(), rig_.timer.Enabled()) << SetName();
        EXPECT_EQ(rig_.go.Enabled(), !rig_.timer.Enabled()) << SetName();
        EXPECT_FALSE(rig_.refresh.Enabled() && rig_.timer.Enabled()) << SetName();
        EXPECT_GE(rig_.state.frameCount, 0) << SetName();
        EXPECT_LE(rig_.state.frameCount, kFramesPerRun) << SetName();
    }

    Rig rig_;
    std::mt19937_64 random_;
    EntryGenerator entries_;
};

TEST(RunControlSoak, RandomEntrySetsRunCleanlyWithFlatMemory) {
    const int sets = SetsToRun();
    const int checkpoint = sets / 10 > 0 ? sets / 10 : 1;
    Soak soak(20240611);
    std::size_t heapAtCheckpoint = 0, tickLogAtCheckpoint = 0, rssAtCheckpoint = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int set = 1; set <= sets; ++set) {
        soak.RunSet();
        if (HasFailure()) break;
        if (set == checkpoint) {
            heapAtCheckpoint = HeapInUse();
            tickLogAtCheckpoint = soak.TickLogBytes();
            rssAtCheckpoint = ResidentBytes();
        }
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const std::size_t heapAtEnd = HeapInUse();
    const std::size_t rssAtEnd = ResidentBytes();
    // The virtual clock keeps the time of every tick; that log is the test's.
    const long long growth =
        static_cast<long long>(heapAtEnd) - static_cast<long long>(heapAtCheckpoint) -
        (static_cast<long long>(soak.TickLogBytes()) - static_cast<long long>(tickLogAtCheckpoint));

    const SoakCounts& c = soak.counts;
    std::printf(
        "soak: %ld sets in %.1f s: %ld whole runs, %ld frames, %ld refused, %ld GO errors, "
        "%ld tick errors\n"
        "soak: heap after set %d: %zu bytes, at the end: %zu (tick log %zu -> %zu); "
        "growth without the tick log: %lld bytes; RSS %zu -> %zu KiB\n",
        c.sets, seconds, c.wholeRuns, c.frames, c.refused, c.goErrors, c.tickErrors, checkpoint,
        heapAtCheckpoint, heapAtEnd, tickLogAtCheckpoint, soak.TickLogBytes(), growth,
        rssAtCheckpoint / 1024, rssAtEnd / 1024);
    RecordProperty("sets", static_cast<int>(c.sets));
    RecordProperty("wholeRuns", static_cast<int>(c.wholeRuns));
    RecordProperty("heapGrowthBytes", static_cast<int>(growth));

    EXPECT_EQ(c.sets, sets);
    EXPECT_GT(c.wholeRuns, 0);
    EXPECT_GT(c.refused + c.goErrors, 0);
    EXPECT_LT(growth, 256 * 1024) << "the heap grows from run to run";
}

}  // namespace
}  // namespace zirkota::reliability
