// Prints the letters, edge arrows and legend the picture shows over the
// constructions for the screen tests, one line each:
//   letter INK LEFT TOP RIGHT BOTTOM ANCHOR_X ANCHOR_Y LEADER TEXT
//   arrow INK TAIL_X TAIL_Y TIP_X TIP_Y
//   legend LEFT TOP
// for the run of entries V W L1 L2 to frame K (GO and K+1 ticks, as
// `zirkota-render --frame K`) with the constructions of SHOW (as --show).
// INK is hex RGB; boxes are pixels of the picture, right and bottom excluded.
// Where the constructions' values overflow, the one line "left-out".
//
// usage: overlay_labels V W L1 L2 K SHOW
#include <cstdio>
#include <cstdlib>
#include <string>

#include "form/ViewOptionList.h"
#include "model/OverlayLabels.h"
#include "model/ViewOverlay.h"
#include "run/HeadlessRun.h"
#include "run/TextEntries.h"

namespace {

// Takes the frame's calls and draws nothing: only the state matters here.
class NoCanvas final : public zirkota::Canvas {
  public:
    void SetPenColor(zirkota::PenColor) override {}
    void Ellipse(std::int32_t, std::int32_t, std::int32_t, std::int32_t) override {}
    void MoveTo(std::int32_t, std::int32_t) override {}
    void LineTo(std::int32_t, std::int32_t) override {}
};

unsigned Hex(zirkota::PenColor color) {
    return static_cast<unsigned>(zirkota::Rgb(color));
}

long double Pixel(zirkota::Extended value) {
    return static_cast<long double>(value);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 7) {
        std::fprintf(stderr, "usage: overlay_labels V W L1 L2 K SHOW\n");
        return 2;
    }
    using namespace zirkota;
    TextEntries texts(argv[1], argv[2], argv[3], argv[4], nullptr);
    NoCanvas canvas;
    HeadlessRun run(texts, canvas);
    if (!run.Go()) return 1;
    const int frame = std::atoi(argv[5]);
    double phi = 0;
    for (int k = 0; k <= frame; ++k) {
        phi = run.State().phi;
        if (!run.Tick()) return 1;
    }
    const auto options = form::ParseViewOptionList(argv[6]);
    if (!options) return 2;
    OverlayLabels labels;
    try {
        labels = ViewOverlayLabels(run.State(), phi, *options);
    } catch (const FloatingPointError&) {
        std::printf("left-out\n");  // as the constructions are, where their values overflow
        return 0;
    }
    for (const PictureText& letter : labels.letters)
        std::printf("letter %06X %d %d %d %d %.1Lf %.1Lf %d %s\n", Hex(letter.ink), letter.left,
                    letter.top, letter.right, letter.bottom, Pixel(letter.anchor.x),
                    Pixel(letter.anchor.y), letter.leader ? 1 : 0, letter.text.c_str());
    for (const EdgeArrow& arrow : labels.arrows)
        std::printf("arrow %06X %.1Lf %.1Lf %.1Lf %.1Lf\n", Hex(arrow.ink), Pixel(arrow.tail.x),
                    Pixel(arrow.tail.y), Pixel(arrow.tip.x), Pixel(arrow.tip.y));
    if (!labels.legend.empty()) std::printf("legend %d %d\n", labels.legendLeft, labels.legendTop);
    return 0;
}
