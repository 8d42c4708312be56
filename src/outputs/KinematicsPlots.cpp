#include "KinematicsPlots.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <optional>
#include <vector>

#include "Kinematics.h"
#include "SvgText.h"

namespace zirkota {

namespace {

constexpr const char* kCurveColour = "#1F4FD1";   // blue, as the path elsewhere
constexpr const char* kCursorColour = "#B00000";  // dark red, as the crank
constexpr const char* kCuspColour = "#000000";
constexpr const char* kInflectionColour = "#D55E00";  // vermilion: apart from blue in any vision
constexpr const char* kGridColour = "#C8C8C8";

// A number for an axis or a label: up to four significant digits.
std::string Short(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.4g", value == 0 ? 0.0 : value);
    return text;
}

// A step of 1, 2 or 5 times a power of ten that divides `span` into about
// `parts` parts.
double NiceStep(double span, int parts) {
    const double rough = span / parts;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (double factor : {1.0, 2.0, 5.0})
        if (factor * power >= rough) return factor * power;
    return 10 * power;
}

// A step in degrees that divides the closed path's span into about eight:
// 30, 45, 90, 180, 360 or a whole number of turns.
double DegreeStep(double span) {
    for (double step : {15.0, 30.0, 45.0, 90.0, 180.0, 360.0})
        if (span / step <= 12) return step;
    return 360 * std::ceil(span / 360 / 8);
}

std::string Text(const std::string& text, double x, double y, double size,
                 const char* anchor = "start", const char* weight = "normal") {
    return "<text x=\"" + SvgNumber(x) + "\" y=\"" + SvgNumber(y) + "\" font-family=\"" +
           kCaptionFonts + "\" font-size=\"" + SvgNumber(size) + "\" font-weight=\"" + weight +
           "\" text-anchor=\"" + anchor + "\">" + EscapeXml(text) + "</text>\n";
}

std::string Line(double x1, double y1, double x2, double y2, const char* colour, double width,
                 const char* dash = nullptr) {
    std::string out = "<line x1=\"" + SvgNumber(x1) + "\" y1=\"" + SvgNumber(y1) + "\" x2=\"" +
                      SvgNumber(x2) + "\" y2=\"" + SvgNumber(y2) + "\" stroke=\"" + colour +
                      "\" stroke-width=\"" + SvgNumber(width) + "\"";
    if (dash) out += std::string(" stroke-dasharray=\"") + dash + "\"";
    return out + "/>\n";
}

struct Sample {
    double degrees;
    double speed, acceleration;
    std::optional<double> curvature;
};

// One panel: a value against the crank angle.
struct Panel {
    double left, top, width, height;
    double low, high;  // the value axis
    double span;       // degrees
    double X(double degrees) const { return left + width * degrees / span; }
    double Y(double value) const {
        return top + height * (high - std::clamp(value, low, high)) / (high - low);
    }
};

std::string Axes(const Panel& p, const std::string& title, const std::string& unit, double font,
                 int index) {
    std::string out;
    const std::string clip = "panel" + std::to_string(index);
    out += "<clipPath id=\"" + clip + "\"><rect x=\"" + SvgNumber(p.left) + "\" y=\"" +
           SvgNumber(p.top) + "\" width=\"" + SvgNumber(p.width) + "\" height=\"" +
           SvgNumber(p.height) + "\"/></clipPath>\n";
    const double step = NiceStep(p.high - p.low, 4);
    for (double v = std::ceil(p.low / step) * step; v <= p.high + step * 1e-9; v += step) {
        out += Line(p.left, p.Y(v), p.left + p.width, p.Y(v),
                    std::fabs(v) < step * 1e-9 ? "#808080" : kGridColour, 1);
        out += Text(Short(std::fabs(v) < step * 1e-9 ? 0 : v), p.left - font * 0.4,
                    p.Y(v) + font * 0.35, font * 0.85, "end");
    }
    const double degreeStep = DegreeStep(p.span);
    for (double d = 0; d <= p.span + 1e-9; d += degreeStep) {
        out += Line(p.X(d), p.top, p.X(d), p.top + p.height, kGridColour, 1);
        out += Text(Short(d), p.X(d), p.top + p.height + font * 1.1, font * 0.85, "middle");
    }
    out += "<rect x=\"" + SvgNumber(p.left) + "\" y=\"" + SvgNumber(p.top) + "\" width=\"" +
           SvgNumber(p.width) + "\" height=\"" + SvgNumber(p.height) +
           "\" fill=\"none\" stroke=\"#000000\" stroke-width=\"1.2\"/>\n";
    out += Text(title, p.left, p.top - font * 0.5, font, "start", "bold");
    out += Text(unit, p.left + p.width, p.top - font * 0.5, font * 0.85, "end");
    return out;
}

// The curve of one series, broken where it is undefined, clipped to its panel.
template <typename Value>
std::string Curve(const Panel& p, const std::vector<Sample>& samples, Value value, int index) {
    std::string d;
    bool open = false;
    for (const Sample& s : samples) {
        const std::optional<double> v = value(s);
        if (!v) {
            open = false;
            continue;
        }
        d += (open ? " L" : " M") + SvgNumber(p.X(s.degrees)) + " " + SvgNumber(p.Y(*v));
        open = true;
    }
    return "<path clip-path=\"url(#panel" + std::to_string(index) + ")\" d=\"" + d.substr(1) +
           "\" fill=\"none\" stroke=\"" + kCurveColour +
           "\" stroke-width=\"2\" stroke-linejoin=\"round\"/>\n";
}

// Cusps as black triangles, inflections as vermilion circles: told apart by
// their shape as well as their colour.
std::string CuspMark(double x, double y, double size) {
    return "<path d=\"M" + SvgNumber(x) + " " + SvgNumber(y - size) + " L" +
           SvgNumber(x + size * 0.9) + " " + SvgNumber(y + size * 0.6) + " L" +
           SvgNumber(x - size * 0.9) + " " + SvgNumber(y + size * 0.6) + " Z\" fill=\"" +
           kCuspColour + "\"/>\n";
}
std::string InflectionMark(double x, double y, double size) {
    return "<circle cx=\"" + SvgNumber(x) + "\" cy=\"" + SvgNumber(y) + "\" r=\"" +
           SvgNumber(size * 0.7) + "\" fill=\"#FFFFFF\" stroke=\"" + kInflectionColour +
           "\" stroke-width=\"2.5\"/>\n";
}

}  // namespace

Expected<std::string> KinematicsPlotsSvg(const MechanismState& state,
                                         const KinematicsPlotsOptions& options) {
    const std::int64_t v = state.v, w = state.w;
    const std::int64_t g = std::gcd(v, w);
    const std::int64_t turns = w / g, lobes = std::llabs(v / g);
    const double span = 360.0 * static_cast<double>(turns);
    const PathKinematics path = PathKinematicsOf(state);

    // Enough samples for every lobe, at most 8000.
    const std::int64_t count = std::clamp<std::int64_t>(std::max(turns, lobes) * 720, 1440, 8000);
    const Extended step = Divide(static_cast<Extended>(turns) * kTwoPi, count);
    std::vector<Sample> samples;
    samples.reserve(static_cast<std::size_t>(count + 1));
    for (std::int64_t j = 0; j <= count; ++j) {
        const PointKinematics k = KinematicsAt(state, static_cast<Extended>(j) * step);
        samples.push_back({span * static_cast<double>(j) / static_cast<double>(count), k.speed,
                           k.acceleration, k.curvature});
    }

    // The angles of the cusps and inflections, in closed form: the speed
    // vanishes where l1 + m·l2·e^{−jkφ} = 0, the curvature changes sign where
    // l1² + m³·l2² + m(1 + m)·l1·l2·cos(kφ) = 0; both repeat every 360/|k|
    // degrees.
    const double k = state.i, m = 1 - k, l1 = state.l1, l2 = state.l2;
    const double period = 360 / std::fabs(k);
    std::vector<double> cusps, inflections;
    // Beyond a few hundred lobes the marks would merge: they are counted only.
    const std::int64_t marked = lobes <= 400 ? lobes : 0;
    if (SameLength(Abs(Extended{l1}), Abs(Extended{m} * l2)) && k != 1) {
        const double first = l1 * m * l2 < 0 ? 0 : period / 2;
        for (std::int64_t n = 0; n < marked; ++n)
            cusps.push_back(first + period * static_cast<double>(n));
    }
    if (path.inflections > 0) {
        const double c = -(l1 * l1 + m * m * m * l2 * l2) / (m * (1 + m) * l1 * l2);
        const double at =
            std::acos(std::clamp(c, -1.0, 1.0)) * 360 / static_cast<double>(kTwoPi) / std::fabs(k);
        for (std::int64_t n = 0; n < marked; ++n) {
            inflections.push_back(period * static_cast<double>(n) + at);
            inflections.push_back(period * static_cast<double>(n + 1) - at);
        }
    }

    const double width = options.width, height = options.height;
    const double font = std::clamp(width / 42, 9.0, 24.0);
    const double left = font * 5, right = font * 1.5;
    const double top = font * 5.2, bottom = font * 6.5, gap = font * 3.6;
    const double panelHeight = (height - top - bottom - 2 * gap) / 3;
    if (panelHeight < font * 4 || width - left - right < font * 10)
        return Expected<std::string>::Failure("the picture is too small for the plots");

    double topSpeed = 0, topAcceleration = 0, leastCurvature = 0, mostCurvature = 0;
    std::vector<double> curvatures;
    for (const Sample& s : samples) {
        topSpeed = std::max(topSpeed, s.speed);
        topAcceleration = std::max(topAcceleration, s.acceleration);
        if (!s.curvature) continue;
        curvatures.push_back(std::fabs(*s.curvature));
        leastCurvature = std::min(leastCurvature, *s.curvature);
        mostCurvature = std::max(mostCurvature, *s.curvature);
    }
    // Near a cusp the curvature grows without bound: the axis then stops at
    // six times the median size, and the curve is clipped.
    bool clipped = false;
    if (!cusps.empty() && !curvatures.empty()) {
        std::sort(curvatures.begin(), curvatures.end());
        const double limit = 6 * curvatures[curvatures.size() / 2];
        clipped = limit > 0 && (mostCurvature > limit || leastCurvature < -limit);
        if (clipped) {
            mostCurvature = std::min(mostCurvature, limit);
            leastCurvature = std::max(leastCurvature, -limit);
        }
    }
    if (mostCurvature - leastCurvature <= 0) {  // a straight path
        leastCurvature = -1;
        mostCurvature = 1;
    }
    const auto headroom = [](double most) { return most > 0 ? most * 1.08 : 1.0; };
    const double plotWidth = width - left - right;
    const Panel speedPanel{left, top, plotWidth, panelHeight, 0, headroom(topSpeed), span};
    const Panel accelerationPanel{left, top + panelHeight + gap,   plotWidth, panelHeight,
                                  0,    headroom(topAcceleration), span};
    const Panel curvaturePanel{left,        top + 2 * (panelHeight + gap), plotWidth,
                               panelHeight, leastCurvature * 1.08,         mostCurvature * 1.08,
                               span};

    std::string doc = SvgHeader(options.width, options.height);
    doc += CentredText(RatiosCaption(state), width / 2, font * 1.6, font * 1.05);
    const std::int64_t cuspCount =
        SameLength(Abs(Extended{l1}), Abs(Extended{m} * l2)) && k != 1 ? lobes : 0;
    const std::string counts =
        std::to_string(cuspCount) + (cuspCount == 1 ? " cusp" : " cusps") + " \u25B2, " +
        std::to_string(path.inflections) +
        (path.inflections == 1 ? " inflection point" : " inflection points") +
        " \u25CB over the closed path (" + std::to_string(turns) +
        (turns == 1 ? " crank turn)" : " crank turns)");
    doc += CentredText(counts, width / 2, font * 3.0, font * 0.95);

    doc += Axes(speedPanel, "Speed of the tracer |T\u2032|", "length per radian", font, 0);
    doc += Axes(accelerationPanel, "Acceleration |T\u2033|", "length per radian\u00B2", font, 1);
    doc += Axes(curvaturePanel, "Signed curvature \u03BA (+ turning left)", "per length", font, 2);
    doc += Curve(
        speedPanel, samples, [](const Sample& s) { return std::optional(s.speed); }, 0);
    doc += Curve(
        accelerationPanel, samples, [](const Sample& s) { return std::optional(s.acceleration); },
        1);
    doc += Curve(
        curvaturePanel, samples, [](const Sample& s) { return s.curvature; }, 2);

    const double mark = font * 0.55;
    for (double d : cusps) {
        doc += Line(speedPanel.X(d), speedPanel.top, speedPanel.X(d),
                    curvaturePanel.top + curvaturePanel.height, "#000000", 0.8, "2 4");
        doc += CuspMark(speedPanel.X(d), speedPanel.Y(0), mark);
    }
    for (double d : inflections)
        doc += InflectionMark(curvaturePanel.X(d), curvaturePanel.Y(0), mark);

    if (options.cursor) {
        double at = std::fmod(static_cast<double>(options.angleDegrees), span);
        if (at < 0) at += span;
        const PointKinematics here = KinematicsAt(state, options.angleDegrees * kTwoPi / 360);
        doc += Line(speedPanel.X(at), speedPanel.top - font * 0.2, speedPanel.X(at),
                    curvaturePanel.top + curvaturePanel.height, kCursorColour, 2, "8 4");
        const std::string where =
            "crank angle " + Short(static_cast<double>(options.angleDegrees)) + "\u00B0: speed " +
            Short(here.speed) + ", acceleration " + Short(here.acceleration) + ", curvature " +
            (here.curvature ? Short(*here.curvature) : "undefined (cusp)");
        doc += CentredText(where, width / 2, height - font * 1.0, font * 0.9);
    }
    doc += Text("crank angle in degrees", left + plotWidth / 2,
                curvaturePanel.top + curvaturePanel.height + font * 2.4, font * 0.9, "middle");
    if (clipped)
        doc +=
            Text("(the curvature grows without bound at the cusps: clipped)", left + plotWidth / 2,
                 curvaturePanel.top + curvaturePanel.height + font * 3.5, font * 0.75, "middle");
    doc += "</svg>\n";
    return doc;
}

}  // namespace zirkota
