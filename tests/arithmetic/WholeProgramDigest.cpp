// Runs random entry sets through GO and all 301 frames, as the window does,
// until COUNT of them have run (1000 by default; the refused ones and those
// that end in an error come in between), and prints one line per set: the entries and a hash of
// every canvas call, every warning and display text, every error and the whole state after GO and
// after each frame. Built with each extended type (and for each platform), its output must be the
// same line for line.
//
//   zirkota_digest [COUNT]              everything
//   zirkota_digest COUNT calls          the canvas calls and texts alone
//   zirkota_digest COUNT calls SET      ... and lists entry set SET's calls

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "arithmetic/ExtendedMath.h"
#include "run/HeadlessRun.h"
#include "run/TextEntries.h"

namespace zirkota {
namespace {

// FNV-1a over everything that happens.
class Digest {
  public:
    explicit Digest(bool withState) : withState_(withState) {}
    void Add(std::uint64_t value) {
        for (int k = 0; k < 8; ++k) {
            hash_ ^= (value >> (8 * k)) & 0xFF;
            hash_ *= 0x100000001b3;
        }
    }
    void Add(double value) { Add(DoubleBits(value)); }
    void Add(const std::string& text) {
        for (const char c : text) Add(static_cast<std::uint64_t>(static_cast<unsigned char>(c)));
        Add(std::uint64_t{0xFF});
    }
    void Add(const MechanismState& s) {
        if (!withState_) return;
        for (const std::int32_t field : {s.v, s.w, s.centerX, s.centerY, std::int32_t{s.trainMode},
                                         s.framesPerRun, s.frameCount})
            Add(static_cast<std::uint64_t>(static_cast<std::uint32_t>(field)));
        for (const double field :
             {s.i, s.lambda, s.l1, s.l2, s.phi, s.planetX, s.planetY, s.tracerX, s.tracerY, s.r1,
              s.r2, s.idlerX, s.idlerY, s.scale, s.phiStep, s.pathAngle})
            Add(field);
    }
    std::uint64_t Value() const { return hash_; }

  private:
    bool withState_;
    std::uint64_t hash_ = 0xcbf29ce484222325;
};

class DigestCanvas final : public Canvas {
  public:
    DigestCanvas(Digest& digest, bool list) : digest_(digest), list_(list) {}
    void SetPenColor(PenColor color) override { Call(1, Rgb(color), 0, 0, 0); }
    void Ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override {
        Call(2, x1, y1, x2, y2);
    }
    void MoveTo(std::int32_t x, std::int32_t y) override { Call(3, x, y, 0, 0); }
    void LineTo(std::int32_t x, std::int32_t y) override { Call(4, x, y, 0, 0); }

  private:
    void Call(std::uint64_t kind, std::int64_t a, std::int64_t b, std::int64_t c, std::int64_t d) {
        digest_.Add(kind);
        for (const std::int64_t value : {a, b, c, d})
            digest_.Add(static_cast<std::uint64_t>(value));
        if (list_)
            std::printf("call %" PRIu64 " %" PRId64 " %" PRId64 " %" PRId64 " %" PRId64 "\n", kind,
                        a, b, c, d);
    }
    Digest& digest_;
    bool list_;
};

// Entry texts of every kind GO meets; std::mt19937_64 gives the same
// numbers everywhere, and only its raw output is used.
class RandomEntryTexts {
  public:
    std::string Integer() {
        // One draw a statement: the order of evaluation within an
        // expression differs between compilers and platforms.
        std::string text = Pick({"", "", "", " ", "  "});
        text += Pick({"", "", "", "-", "+"});
        const std::uint64_t magnitude = Magnitude(Pick({1, 1, 2, 3, 4, 6, 9, 10, 19}));
        if (Chance(5)) {
            char digits[24];
            std::snprintf(digits, sizeof digits, "%" PRIX64, magnitude & 0xFFFFFFFF);
            text += Pick({"$", "0x", "x", "X"});
            text += digits;
        } else {
            text += std::to_string(magnitude);
        }
        if (Chance(60)) text += Pick({"x", ".5", " "});
        return text;
    }

    std::string Real() {
        std::string text = Pick({"", "", "", " "});
        text += Pick({"", "", "", "", "-", "+"});
        const std::string digits = std::to_string(Magnitude(Pick({1, 2, 3, 6, 12, 20})));
        const std::size_t point = random_() % (digits.size() + 2);
        text += point <= digits.size() && Chance(2)
                    ? digits.substr(0, point) + "." + digits.substr(point)
                    : digits;
        if (Chance(3)) {
            const int exponent = static_cast<int>(random_() % 80) - 40;
            text += Pick({"e", "E"});
            text += std::to_string(Chance(20) ? exponent * 40 : exponent);
        }
        if (Chance(40)) text += Pick({"x", ",5", "."});
        return text;
    }

  private:
    bool Chance(int oneIn) { return random_() % static_cast<std::uint64_t>(oneIn) == 0; }

    template <typename T>
    T Pick(std::initializer_list<T> choices) {
        return choices.begin()[random_() % choices.size()];
    }

    // A number of up to `digits` decimal digits, small ones more often.
    std::uint64_t Magnitude(int digits) {
        std::uint64_t limit = 1;
        for (int k = 0; k < digits && limit < 1'000'000'000'000'000'000; ++k) limit *= 10;
        const std::uint64_t value = random_() % limit;
        return value == 0 && !Chance(20) ? 1 : value;
    }

    std::mt19937_64 random_{20261215};
};

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

}  // namespace
}  // namespace zirkota

int main(int argc, char** argv) {
    using namespace zirkota;
    const long count = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 1000;
    const bool callsOnly = argc > 2 && std::string(argv[2]) == "calls";
    const long listed = argc > 3 ? std::strtol(argv[3], nullptr, 10) : -1;
    RandomEntryTexts texts;
    long runs = 0;
    for (long set = 0; runs < count; ++set) {
        const std::string v = texts.Integer(), w = texts.Integer();
        const std::string l1 = texts.Real(), l2 = texts.Real();
        Digest digest(!callsOnly);
        const auto report = [&digest](const std::string& text) { digest.Add(text); };
        TextEntries entries(v, w, l1, l2, report, report);
        DigestCanvas canvas(digest, set == listed);
        HeadlessRun run(entries, canvas);
        int frames = 0;
        try {
            const bool started = run.Go();
            digest.Add(run.State());
            if (started) {
                ++runs;
                while (run.Tick()) {
                    digest.Add(run.State());
                    ++frames;
                }
            }
        } catch (const FloatingPointError& error) {
            digest.Add(std::string(error.what()));
            digest.Add(run.State());
        }
        std::printf("%ld %s %s %s %s: %d frames, %016" PRIx64 "\n", set, Quoted(v).c_str(),
                    Quoted(w).c_str(), Quoted(l1).c_str(), Quoted(l2).c_str(), frames,
                    digest.Value());
    }
    return 0;
}
