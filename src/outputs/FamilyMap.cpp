#include "outputs/FamilyMap.h"

#include <algorithm>
#include <vector>

#include "arithmetic/ExtendedMath.h"
#include "outputs/NamedCurve.h"
#include "outputs/SvgText.h"
#include "outputs/Trochoid.h"
#include "run/HeadlessRun.h"
#include "run/TextEntries.h"
#include "text/Texts.h"

namespace zirkota {

namespace {

constexpr int kWidth = 1100, kHeight = 760;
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

std::string Point(Extended x, Extended y) {
    return SvgNumber(x) + "," + SvgNumber(y);
}

std::string Polygon(const std::vector<std::string>& points, const std::string& fill) {
    std::string out = "<polygon fill=\"" + fill + "\" stroke=\"none\" points=\"";
    for (std::size_t k = 0; k < points.size(); ++k) out += (k ? " " : "") + points[k];
    return out + "\"/>\n";
}

std::string Polyline(const std::vector<std::string>& points, const std::string& style) {
    std::string out = "<polyline fill=\"none\" " + style + " points=\"";
    for (std::size_t k = 0; k < points.size(); ++k) out += (k ? " " : "") + points[k];
    return out + "\"/>\n";
}

std::string Line(Extended x1, Extended y1, Extended x2, Extended y2, const std::string& style) {
    return "<line x1=\"" + SvgNumber(x1) + "\" y1=\"" + SvgNumber(y1) + "\" x2=\"" + SvgNumber(x2) +
           "\" y2=\"" + SvgNumber(y2) + "\" " + style + "/>\n";
}

std::string Text(const std::string& text, Extended x, Extended y, int size,
                 const char* anchor = "start") {
    return "<text x=\"" + SvgNumber(x) + "\" y=\"" + SvgNumber(y) + "\" font-family=\"" +
           std::string(kCaptionFonts) + "\" font-size=\"" + std::to_string(size) +
           "\" text-anchor=\"" + anchor + "\">" + EscapeXml(text) + "</text>\n";
}

// The looped regions between columns `from` and `to`, below the cusp line
// or above it.
std::string LoopedRegion(int from, int to, bool below) {
    std::vector<std::string> points;
    points.push_back(Point(X(IAt(from)), below ? kBottom : kTop));
    for (int c = from; c <= to; ++c) points.push_back(Point(X(IAt(c)), Y(Abs(1 - IAt(c)))));
    points.push_back(Point(X(IAt(to)), below ? kBottom : kTop));
    return Polygon(points, "#D0D0D0");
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

std::string InflectionRegions() {
    std::string out;
    std::vector<std::string> upper, lower;
    const auto flush = [&] {
        if (upper.size() > 1) {
            std::vector<std::string> points = upper;
            points.insert(points.end(), lower.rbegin(), lower.rend());
            out += Polygon(points, "url(#inflections)");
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
        upper.push_back(Point(X(IAt(c)), Y(high)));
        lower.push_back(Point(X(IAt(c)), Y(low)));
    }
    flush();
    return out;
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
    using text::Id;
    std::string out = SvgHeader(kWidth, kHeight);
    out +=
        "<defs><pattern id=\"inflections\" width=\"8\" height=\"8\" "
        "patternUnits=\"userSpaceOnUse\"><path d=\"M0,8 L8,0\" stroke=\"#000000\" "
        "stroke-width=\"0.8\"/></pattern></defs>\n";
    out += Text(std::string(text::Get(Id::MapTitle)), (kLeft + kRight) / 2, 30, 18, "middle");

    // The looped regions: the cusp line splits each stretch of i.
    const int zero = kColumns / 2, one = zero + kColumns / 12, two = one + kColumns / 12;
    out += LoopedRegion(0, zero, true);
    out += LoopedRegion(zero, one, false);
    out += LoopedRegion(one, two, false);
    out += LoopedRegion(two, kColumns, true);
    out += InflectionRegions();

    // The lines: the cusps, the roses, the circles and the ellipses.
    std::vector<std::string> cusps;
    for (int c = 0; c <= kColumns; ++c) cusps.push_back(Point(X(IAt(c)), Y(Abs(1 - IAt(c)))));
    out += Polyline(cusps, "stroke=\"#000000\" stroke-width=\"2.5\"");
    out += Line(kLeft, Y(1), kRight, Y(1),
                "stroke=\"#000000\" stroke-width=\"1.5\" stroke-dasharray=\"9 4\"");
    out += Line(X(1), kTop, X(1), kBottom,
                "stroke=\"#000000\" stroke-width=\"1\" stroke-dasharray=\"2 3\"");
    out += Line(X(2), kTop, X(2), kBottom,
                "stroke=\"#000000\" stroke-width=\"1\" stroke-dasharray=\"2 3\"");
    out += "<rect x=\"" + std::to_string(kLeft) + "\" y=\"" + std::to_string(kTop) + "\" width=\"" +
           std::to_string(kRight - kLeft) + "\" height=\"" + std::to_string(kBottom - kTop) +
           "\" fill=\"none\" stroke=\"#000000\"/>\n";

    // The axes: whole numbers of i labelled, halves and thirds ticked.
    for (int q = 1; q <= 3; ++q)
        for (int p = kLeastI * q; p <= kMostI * q; ++p) {
            if (q > 1 && GreatestCommonDivisor(p, q) != 1) continue;
            const Extended x = X(static_cast<Extended>(p) / q);
            out += Line(x, kBottom, x, kBottom + (q == 1 ? 8 : 5), "stroke=\"#000000\"");
            if (q == 1) out += Text(std::to_string(p), x, kBottom + 22, 13, "middle");
        }
    out += Text("i = v/w", kRight, kBottom + 40, 13, "end");
    const std::pair<const char*, Extended> lambdas[] = {
        {"0", 0}, {"1/4", Extended{1} / 4}, {"1/2", Extended{1} / 2}, {"1", 1}, {"2", 2}, {"4", 4},
        {"8", 8}};
    for (const auto& [label, lambda] : lambdas) {
        out += Line(kLeft - 6, Y(lambda), kLeft, Y(lambda), "stroke=\"#000000\"");
        out += Text(label, kLeft - 10, Y(lambda) + 4, 13, "end");
    }
    out += Text("∞", kLeft - 10, kTop + 4, 13, "end");
    out += Text("|λ|", kLeft - 10, kTop - 10, 13, "end");

    // The named curves, numbered once per name.
    std::vector<std::string> names;
    std::string key;
    for (const NamedPoint& point : kNamedPoints) {
        TextEntries texts(point.v, point.w, point.l1, point.l2, nullptr);
        const AcceptedState named = ApplyEntryTexts(texts);
        const std::string name =
            CurveNameText(RecogniseCurve(named.state, point.l1, point.l2).name);
        auto found = std::find(names.begin(), names.end(), name);
        if (found == names.end()) found = names.insert(names.end(), name);
        const std::string number = std::to_string(found - names.begin() + 1);
        const Extended x = X(Extended{named.state.i});
        const Extended y = Y(Abs(Extended{named.state.lambda}));
        out += "<circle cx=\"" + SvgNumber(x) + "\" cy=\"" + SvgNumber(y) +
               "\" r=\"3.5\" fill=\"#000000\"/>\n";
        out += Text(number, x + 4, y - 5, 11);
    }

    // These entries, clamped to the map's stretch of i.
    const Extended i = std::clamp(Extended{state.i}, Extended{kLeastI}, Extended{kMostI});
    const Extended ex = X(i), ey = Y(Abs(Extended{state.lambda}));
    out += "<circle cx=\"" + SvgNumber(ex) + "\" cy=\"" + SvgNumber(ey) +
           "\" r=\"7\" fill=\"#FFFFFF\" stroke=\"#000000\" stroke-width=\"2\"/>\n";
    out += Line(ex - 5, ey, ex + 5, ey, "stroke=\"#000000\" stroke-width=\"2\"");
    out += Line(ex, ey - 5, ex, ey + 5, "stroke=\"#000000\" stroke-width=\"2\"");

    // The key: the regions and lines, then the numbered names.
    const int keyTop = kBottom + 70;
    const auto swatch = [&](int row, const std::string& fill) {
        return "<rect x=\"" + std::to_string(kLeft) + "\" y=\"" +
               std::to_string(keyTop + row * 22 - 11) + "\" width=\"24\" height=\"14\" fill=\"" +
               fill + "\" stroke=\"#000000\"/>\n";
    };
    const auto sample = [&](int row, const std::string& style) {
        const int y = keyTop + row * 22 - 4;
        return Line(kLeft, y, kLeft + 24, y, style);
    };
    out +=
        swatch(0, "#FFFFFF") + Text(std::string(text::Get(Id::MapCurtate)), kLeft + 32, keyTop, 13);
    out += swatch(1, "#D0D0D0") +
           Text(std::string(text::Get(Id::MapLooped)), kLeft + 32, keyTop + 22, 13);
    out += swatch(2, "url(#inflections)") +
           Text(std::string(text::Get(Id::MapInflections)), kLeft + 32, keyTop + 44, 13);
    out += sample(3, "stroke=\"#000000\" stroke-width=\"2.5\"") +
           Text(std::string(text::Get(Id::MapCusped)), kLeft + 32, keyTop + 66, 13);
    const int second = kLeft + 330;
    out += Line(second, keyTop - 4, second + 24, keyTop - 4,
                "stroke=\"#000000\" stroke-width=\"1.5\" stroke-dasharray=\"9 4\"") +
           Text(std::string(text::Get(Id::MapRoses)), second + 32, keyTop, 13);
    out += Line(second, keyTop + 18, second + 24, keyTop + 18,
                "stroke=\"#000000\" stroke-width=\"1\" stroke-dasharray=\"2 3\"") +
           Text(std::string(text::Get(Id::MapLines)), second + 32, keyTop + 22, 13);
    out += "<circle cx=\"" + std::to_string(second + 12) + "\" cy=\"" +
           std::to_string(keyTop + 40) +
           "\" r=\"7\" fill=\"#FFFFFF\" stroke=\"#000000\" stroke-width=\"2\"/>\n";
    out += Text(text::Format(Id::MapEntries, {ShortestText(state.i), ShortestText(state.lambda)}),
                second + 32, keyTop + 44, 13);
    const int third = kLeft + 700;
    for (std::size_t k = 0; k < names.size(); ++k)
        out += Text(std::to_string(k + 1) + "  " + names[k], third + (k / 6) * 150,
                    keyTop - 20 + static_cast<int>(k % 6) * 19, 13);
    out += "</svg>\n";
    return out;
}

}  // namespace zirkota
