// The constructions' palette stays readable for the common colour-vision
// deficiencies and in grey: every two of its colours, and each of them
// against the frame's black, red and blue, lie apart by a CIEDE2000 distance
// of at least kApart under normal vision and the simulated protanopia,
// deuteranopia and tritanopia (the full-severity matrices of Machado,
// Oliveira and Fernandes, 2009, applied to linear RGB); in grey (the
// luminance alone) those drawn in the same line pattern lie at least
// kApartInGrey apart; every colour lies kAgainstWhite from the white
// picture in every view, and none looks like a frame line faded into the
// white (the antialiased edges of the smooth pictures).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <string>
#include <vector>

#include "model/Constructions.h"

namespace zirkota {
namespace {

constexpr double kApart = 10;
constexpr double kApartInGrey = 8;
constexpr double kAgainstWhite = 17;
constexpr int kApartFromFadedLines = 30;  // in the largest of the three channels, 0 to 255

using Matrix = std::array<std::array<double, 3>, 3>;
using Rgb3 = std::array<double, 3>;

struct Vision {
    const char* name;
    Matrix matrix;
    bool grey;
};

const Vision kVisions[] = {
    {"normal", {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}, false},
    {"protanopia",
     {{{0.152286, 1.052583, -0.204868},
       {0.114503, 0.786281, 0.099216},
       {-0.003882, -0.048116, 1.051998}}},
     false},
    {"deuteranopia",
     {{{0.367322, 0.860646, -0.227968},
       {0.280085, 0.672501, 0.047413},
       {-0.011820, 0.042940, 0.968881}}},
     false},
    {"tritanopia",
     {{{1.255528, -0.076749, -0.178779},
       {-0.078411, 0.930809, 0.147602},
       {0.004733, 0.691367, 0.303900}}},
     false},
    {"grey",
     {{{0.2126, 0.7152, 0.0722}, {0.2126, 0.7152, 0.0722}, {0.2126, 0.7152, 0.0722}}},
     true},
};

double Linear(unsigned byte) {
    const double c = byte / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// CIELAB (D65) of a colour as the vision sees it.
Rgb3 Lab(PenColor color, const Vision& vision) {
    const std::uint32_t rgb = Rgb(color);
    const Rgb3 in{Linear(rgb >> 16 & 0xFF), Linear(rgb >> 8 & 0xFF), Linear(rgb & 0xFF)};
    Rgb3 v{};
    for (int i = 0; i < 3; ++i) {
        double sum = 0;
        for (int j = 0; j < 3; ++j) sum += vision.matrix[i][j] * in[j];
        v[i] = std::clamp(sum, 0.0, 1.0);
    }
    const double x = (0.4124564 * v[0] + 0.3575761 * v[1] + 0.1804375 * v[2]) / 0.95047;
    const double y = 0.2126729 * v[0] + 0.7151522 * v[1] + 0.0721750 * v[2];
    const double z = (0.0193339 * v[0] + 0.1191920 * v[1] + 0.9503041 * v[2]) / 1.08883;
    const auto f = [](double t) {
        return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116;
    };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

double Degrees(double radians) {
    return radians * 180 / std::numbers::pi;
}
double Radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

// The CIEDE2000 colour difference (Sharma, Wu and Dalal's formulation).
double DeltaE2000(const Rgb3& one, const Rgb3& other) {
    const auto [l1, a1, b1] = one;
    const auto [l2, a2, b2] = other;
    const double meanC = (std::hypot(a1, b1) + std::hypot(a2, b2)) / 2;
    const double c7 = std::pow(meanC, 7);
    const double g = 0.5 * (1 - std::sqrt(c7 / (c7 + std::pow(25.0, 7))));
    const double a1p = (1 + g) * a1, a2p = (1 + g) * a2;
    const double c1 = std::hypot(a1p, b1), c2 = std::hypot(a2p, b2);
    const auto hue = [](double b, double a) {
        if (a == 0 && b == 0) return 0.0;
        const double h = Degrees(std::atan2(b, a));
        return h < 0 ? h + 360 : h;
    };
    const double h1 = hue(b1, a1p), h2 = hue(b2, a2p);
    double dh = 0;
    if (c1 * c2 != 0) {
        dh = h2 - h1;
        if (dh > 180) dh -= 360;
        if (dh < -180) dh += 360;
    }
    const double dL = l2 - l1, dC = c2 - c1;
    const double dH = 2 * std::sqrt(c1 * c2) * std::sin(Radians(dh / 2));
    const double meanL = (l1 + l2) / 2, meanCp = (c1 + c2) / 2;
    double meanH = h1 + h2;
    if (c1 * c2 != 0)
        meanH = std::abs(h1 - h2) <= 180 ? (h1 + h2) / 2
                : h1 + h2 < 360          ? (h1 + h2 + 360) / 2
                                         : (h1 + h2 - 360) / 2;
    const double t = 1 - 0.17 * std::cos(Radians(meanH - 30)) +
                     0.24 * std::cos(Radians(2 * meanH)) + 0.32 * std::cos(Radians(3 * meanH + 6)) -
                     0.20 * std::cos(Radians(4 * meanH - 63));
    const double theta = 30 * std::exp(-std::pow((meanH - 275) / 25, 2));
    const double cp7 = std::pow(meanCp, 7);
    const double rc = 2 * std::sqrt(cp7 / (cp7 + std::pow(25.0, 7)));
    const double sl = 1 + 0.015 * std::pow(meanL - 50, 2) / std::sqrt(20 + std::pow(meanL - 50, 2));
    const double sc = 1 + 0.045 * meanCp, sh = 1 + 0.015 * meanCp * t;
    const double rt = -std::sin(Radians(2 * theta)) * rc;
    return std::sqrt(std::pow(dL / sl, 2) + std::pow(dC / sc, 2) + std::pow(dH / sh, 2) +
                     rt * (dC / sc) * (dH / sh));
}

struct Drawn {
    std::string name;
    PenColor pen;
    LinePattern pattern;
};

// Every colour of the registry with the frame's own three.
std::vector<Drawn> PictureColours() {
    std::vector<Drawn> all{{"black", PenColor::Black, LinePattern::Solid},
                           {"red", PenColor::Red, LinePattern::Solid},
                           {"blue", PenColor::Blue, LinePattern::Solid}};
    for (const Construction* construction : Constructions())
        for (const ConstructionColor& color : construction->colors)
            all.push_back({std::string(color.name), color.pen, color.pattern});
    return all;
}

// Checks the distance itself against known pairs of Sharma et al.'s table.
TEST(PaletteTest, TheDistanceIsCiede2000) {
    EXPECT_NEAR(DeltaE2000({50, 2.6772, -79.7751}, {50, 0, -82.7485}), 2.0425, 1e-4);
    EXPECT_NEAR(DeltaE2000({50, 2.5, 0}, {73, 25, -18}), 27.1492, 1e-4);
    EXPECT_NEAR(DeltaE2000({2.0776, 0.0795, -1.1350}, {0.9033, -0.0636, -0.5514}), 0.9082, 1e-4);
}

TEST(PaletteTest, ColoursStayApartInEveryVision) {
    const std::vector<Drawn> colours = PictureColours();
    for (const Vision& vision : kVisions) {
        const Rgb3 white = Lab(PenColor::White, vision);
        for (std::size_t a = 0; a < colours.size(); ++a) {
            const Rgb3 one = Lab(colours[a].pen, vision);
            EXPECT_GE(DeltaE2000(one, white), kAgainstWhite)
                << colours[a].name << " " << vision.name;
            for (std::size_t b = a + 1; b < colours.size(); ++b) {
                if (a < 3 && b < 3) continue;  // the frame's own colours are the classic ones
                // In grey a dash tells apart what lightness does not.
                if (vision.grey && colours[a].pattern != colours[b].pattern) continue;
                EXPECT_GE(DeltaE2000(one, Lab(colours[b].pen, vision)),
                          vision.grey ? kApartInGrey : kApart)
                    << colours[a].name << " and " << colours[b].name << " in " << vision.name;
            }
        }
    }
}

// No construction colour is a blend of the white picture with the frame's
// black, red or blue: on a smooth picture it would pass for a line's edge.
TEST(PaletteTest, NoColourLooksLikeAFadedFrameLine) {
    for (const Drawn& colour : PictureColours()) {
        if (colour.pen == PenColor::Black || colour.pen == PenColor::Red ||
            colour.pen == PenColor::Blue)
            continue;
        const std::uint32_t rgb = Rgb(colour.pen);
        for (const PenColor line : {PenColor::Black, PenColor::Red, PenColor::Blue})
            for (int step = 0; step <= 255; ++step) {
                int largest = 0;
                for (const int shift : {16, 8, 0}) {
                    const int faded =
                        255 - step * (255 - static_cast<int>(Rgb(line) >> shift & 0xFF)) / 255;
                    largest =
                        std::max(largest, std::abs(static_cast<int>(rgb >> shift & 0xFF) - faded));
                }
                EXPECT_GE(largest, kApartFromFadedLines) << colour.name << " at " << step;
            }
    }
}

// Where a centrode lies on a wheel it must leave the wheel's line visible:
// both centrodes are dashed, the wheels solid.
TEST(PaletteTest, TheCentrodesAreDashed) {
    EXPECT_NE(palette::kFixedCentrode.pattern, LinePattern::Solid);
    EXPECT_NE(palette::kMovingCentrode.pattern, LinePattern::Solid);
    EXPECT_EQ(SvgDashArray(LinePattern::Solid, 1), "");
    EXPECT_EQ(SvgDashArray(LinePattern::Dashed, 2), "18 10");
}

}  // namespace
}  // namespace zirkota
