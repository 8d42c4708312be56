#include "outputs/FamilyMap.h"

#include <algorithm>
#include <vector>

#include "arithmetic/ExtendedMath.h"
#include "outputs/MapDrawing.h"
#include "outputs/NamedCurve.h"
#include "outputs/PdfPage.h"
#include "outputs/SvgText.h"
#include "outputs/Trochoid.h"
#include "run/HeadlessRun.h"
#include "run/TextEntries.h"
#include "text/Texts.h"

namespace zirkota {

namespace {

constexpr int kWidth = kFamilyMapWidth, kHeight = kFamilyMapHeight;
constexpr int kLeft = 70, kRight = 1070, kTop = 50, kBottom = 570;
constexpr int kLeastI = -6, kMostI = 6;
constexpr int kColumns = 1200;

Extended X(Extended i) {
    return kLeft + (i - kLeastI) * (kRight - kLeft) / (kMostI - kLeastI);
}
// |λ| from 0 at the bottom to infinity at the top.
Extended Y(Extended lambda) {
    const Extended t = lambda / (lambda + 1);  // 0 to 1
    return kBottom - t * (kBottom - kTop);
}
Extended IAt(int column) {
    return kLeastI + Extended{kMostI - kLeastI} * column / kColumns;
}

using Points = MapDrawing::Points;
using Fill = MapDrawing::Fill;

// The looped region between columns `from` and `to`, below the cusp line
// or above it.
void LoopedRegion(MapDrawing& drawing, int from, int to, bool below) {
    Points points;
    points.push_back({X(IAt(from)), below ? kBottom : kTop});
    for (int c = from; c <= to; ++c) points.push_back({X(IAt(c)), Y(Abs(1 - IAt(c)))});
    points.push_back({X(IAt(to)), below ? kBottom : kTop});
    drawing.Area(points, Fill::kGrey);
}

void Line(MapDrawing& drawing, Extended x1, Extended y1, Extended x2, Extended y2,
          const MapDrawing::Pen& pen) {
    drawing.Lines({{x1, y1}, {x2, y2}}, pen);
}

// Where |λ² + c³| < |c(1 + c)|·λ (c = 1 - i): one interval of λ, or none.
bool InflectionInterval(Extended i, Extended& low, Extended& high) {
    const Extended c = 1 - i;
    const Extended m = Abs(c * (1 + c));
    const Extended cube = c * c * c;
    if (m == 0) return false;
    if (cube > 0) {
        const Extended discriminant = m * m - 4 * cube;
        if (!(discriminant > 0)) return false;
        low = (m - Sqrt(discriminant)) / 2;
        high = (m + Sqrt(discriminant)) / 2;
    } else {
        const Extended root = Sqrt(m * m - 4 * cube);
        low = (root - m) / 2;
        high = (root + m) / 2;
    }
    return true;
}

void InflectionRegions(MapDrawing& drawing) {
    Points upper, lower;
    const auto flush = [&] {
        if (upper.size() > 1) {
            Points points = upper;
            points.insert(points.end(), lower.rbegin(), lower.rend());
            drawing.Area(points, Fill::kHatched);
        }
        upper.clear();
        lower.clear();
    };
    for (int c = 0; c <= kColumns; ++c) {
        Extended low = 0, high = 0;
        if (!InflectionInterval(IAt(c), low, high)) {
            flush();
            continue;
        }
        upper.push_back({X(IAt(c)), Y(high)});
        lower.push_back({X(IAt(c)), Y(low)});
    }
    flush();
}

// The named curves' entries, each generation: (v, w, l1, l2).
struct NamedPoint {
    const char *v, *w, *l1, *l2;
};
constexpr NamedPoint kNamedPoints[] = {
    {"-1", "1", "2", "1"}, {"1", "2", "1", "2"},  {"-2", "1", "3", "1"}, {"2", "3", "1", "3"},
    {"-5", "1", "6", "1"}, {"5", "6", "1", "6"},  {"3", "1", "2", "1"},  {"3", "2", "1", "2"},
    {"4", "1", "3", "1"},  {"4", "3", "1", "3"},  {"2", "1", "1", "1"},  {"3", "1", "1", "1"},
    {"3", "2", "1", "1"},  {"4", "1", "1", "1"},  {"4", "3", "1", "1"},  {"-2", "1", "1", "1"},
    {"2", "3", "1", "1"},  {"-1", "1", "1", "1"}, {"1", "2", "1", "1"},
};

}  // namespace

std::vector<NamedMapPoint> NamedMapPoints() {
    std::vector<NamedMapPoint> points;
    std::vector<std::string> names;
    for (const NamedPoint& point : kNamedPoints) {
        TextEntries texts(point.v, point.w, point.l1, point.l2, nullptr);
        const AcceptedState named = ApplyEntryTexts(texts);
        std::string name = CurveNameText(RecogniseCurve(named.state, point.l1, point.l2).name);
        auto found = std::find(names.begin(), names.end(), name);
        if (found == names.end()) found = names.insert(names.end(), name);
        points.push_back({static_cast<int>(found - names.begin()) + 1, std::move(name), point.v,
                          point.w, point.l1, point.l2, X(Extended{named.state.i}),
                          Y(Abs(Extended{named.state.lambda}))});
    }
    return points;
}

std::optional<FamilyMapValues> FamilyMapValuesAt(Extended x, Extended y) {
    if (x < kLeft || x > kRight || y < kTop || y > kBottom) return std::nullopt;
    const Extended i = kLeastI + (x - kLeft) * (kMostI - kLeastI) / (kRight - kLeft);
    // The top and bottom rows stand for the largest and smallest |λ| a
    // pixel of the plot tells apart, not for infinity and zero.
    const Extended pixel = Extended{1} / (kBottom - kTop);
    const Extended t = std::clamp((kBottom - y) / (kBottom - kTop), pixel / 2, 1 - pixel / 2);
    return FamilyMapValues{i, t / (1 - t)};
}

void DrawFamilyMap(const MechanismState& state, MapDrawing& drawing) {
    using text::Id;
    const MapDrawing::Pen thin{1}, cusp{2.5}, roses{1.5, "9 4"}, dotted{1, "2 3"};
    drawing.Label(std::string(text::Get(Id::MapTitle)), (kLeft + kRight) / 2, 30, 18, "middle");

    // The looped regions: the cusp line splits each stretch of i.
    const int zero = kColumns / 2, one = zero + kColumns / 12, two = one + kColumns / 12;
    LoopedRegion(drawing, 0, zero, true);
    LoopedRegion(drawing, zero, one, false);
    LoopedRegion(drawing, one, two, false);
    LoopedRegion(drawing, two, kColumns, true);
    InflectionRegions(drawing);

    // The lines: the cusps, the roses, the circles and the ellipses.
    Points cusps;
    for (int c = 0; c <= kColumns; ++c) cusps.push_back({X(IAt(c)), Y(Abs(1 - IAt(c)))});
    drawing.Lines(cusps, cusp);
    Line(drawing, kLeft, Y(1), kRight, Y(1), roses);
    Line(drawing, X(1), kTop, X(1), kBottom, dotted);
    Line(drawing, X(2), kTop, X(2), kBottom, dotted);
    drawing.Lines({{kLeft, kTop}, {kRight, kTop}, {kRight, kBottom}, {kLeft, kBottom}}, thin, true);

    // The axes: whole numbers of i labelled, halves and thirds ticked.
    for (int q = 1; q <= 3; ++q)
        for (int p = kLeastI * q; p <= kMostI * q; ++p) {
            if (q > 1 && GreatestCommonDivisor(p, q) != 1) continue;
            const Extended x = X(static_cast<Extended>(p) / q);
            Line(drawing, x, kBottom, x, kBottom + (q == 1 ? 8 : 5), thin);
            if (q == 1) drawing.Label(std::to_string(p), x, kBottom + 22, 13, "middle");
        }
    drawing.Label("i = v/w", kRight, kBottom + 40, 13, "end");
    const std::pair<const char*, Extended> lambdas[] = {{"0", 0},
                                                        {"1/4", Extended{1} / 4},
                                                        {"1/2", Extended{1} / 2},
                                                        {"1", 1},
                                                        {"2", 2},
                                                        {"4", 4},
                                                        {"8", 8},
                                                        {"32", 32}};
    for (const auto& [label, lambda] : lambdas) {
        Line(drawing, kLeft - 6, Y(lambda), kLeft, Y(lambda), thin);
        drawing.Label(label, kLeft - 10, Y(lambda) + 4, 13, "end");
    }
    drawing.Label("|λ|", kLeft - 10, kTop - 10, 13, "end");

    // The named curves, numbered once per name.
    std::vector<std::string> names;
    for (const NamedMapPoint& point : NamedMapPoints()) {
        if (point.number > static_cast<int>(names.size())) names.push_back(point.name);
        drawing.Dot(point.x, point.y, Extended{7} / 2, true, 0);
        drawing.Label(std::to_string(point.number), point.x + 4, point.y - 5, 11, "start");
    }

    // These entries, clamped to the map's stretch of i.
    const Extended i = std::clamp(Extended{state.i}, Extended{kLeastI}, Extended{kMostI});
    const Extended ex = X(i), ey = Y(Abs(Extended{state.lambda}));
    const MapDrawing::Pen marker{2};
    drawing.Dot(ex, ey, 7, false, 2);
    Line(drawing, ex - 5, ey, ex + 5, ey, marker);
    Line(drawing, ex, ey - 5, ex, ey + 5, marker);

    // The key: the regions and lines, then the numbered names.
    const int keyTop = kBottom + 70;
    const auto swatch = [&](int row, Fill fill, Id id) {
        const Extended top = keyTop + row * 22 - 11;
        const Points box{
            {kLeft, top}, {kLeft + 24, top}, {kLeft + 24, top + 14}, {kLeft, top + 14}};
        drawing.Area(box, fill);
        drawing.Lines(box, thin, true);
        drawing.Label(std::string(text::Get(id)), kLeft + 32, keyTop + row * 22, 13, "start");
    };
    swatch(0, Fill::kWhite, Id::MapCurtate);
    swatch(1, Fill::kGrey, Id::MapLooped);
    swatch(2, Fill::kHatched, Id::MapInflections);
    const auto sample = [&](int left, int row, const MapDrawing::Pen& pen,
                            const std::string& text) {
        const int y = keyTop + row * 22 - 4;
        Line(drawing, left, y, left + 24, y, pen);
        drawing.Label(text, left + 32, keyTop + row * 22, 13, "start");
    };
    sample(kLeft, 3, cusp, std::string(text::Get(Id::MapCusped)));
    const int second = kLeft + 330;
    sample(second, 0, roses, std::string(text::Get(Id::MapRoses)));
    sample(second, 1, dotted, std::string(text::Get(Id::MapLines)));
    drawing.Dot(second + 12, keyTop + 40, 7, false, 2);
    drawing.Label(text::Format(Id::MapEntries, {ShortestText(state.i), ShortestText(state.lambda)}),
                  second + 32, keyTop + 44, 13, "start");
    const int third = kLeft + 700;
    for (std::size_t k = 0; k < names.size(); ++k)
        drawing.Label(std::to_string(k + 1) + "  " + names[k],
                      third + static_cast<int>(k / 6) * 150,
                      keyTop - 20 + static_cast<int>(k % 6) * 19, 13, "start");
}

bool LoopedAt(Extended i, Extended lambda) {
    const Extended cusp = Abs(1 - i);
    if (cusp == 1) return false;  // i = 2, the ellipses
    return cusp > 1 ? lambda < cusp : lambda > cusp;
}

bool InflectionsAt(Extended i, Extended lambda) {
    Extended low = 0, high = 0;
    return InflectionInterval(i, low, high) && low < lambda && lambda < high;
}

Expected<std::string> FamilyMapSvg(const MechanismState& state) {
    SvgMapDrawing drawing(kWidth, kHeight);
    DrawFamilyMap(state, drawing);
    return drawing.Document();
}

Expected<std::string> FamilyMapPdf(const MechanismState& state) {
    // A4 across: the picture's pixels as three quarters of a point, centred.
    constexpr double kPageWidth = 841.89, kPageHeight = 595.276, kScale = 0.75;
    const double left = (kPageWidth - kScale * kWidth) / 2;
    const double top = (kPageHeight - kScale * kHeight) / 2;
    PdfMapDrawing drawing;
    DrawFamilyMap(state, drawing);
    const std::string content = "q " + SvgNumber(kScale) + " 0 0 " + SvgNumber(-kScale) + " " +
                                SvgNumber(left) + " " + SvgNumber(kPageHeight - top) + " cm\n" +
                                drawing.Content() + "Q";
    return OnePagePdf(kPageWidth, kPageHeight, content);
}

}  // namespace zirkota
