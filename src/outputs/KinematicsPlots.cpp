#include "outputs/KinematicsPlots.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <optional>
#include <utility>
#include <vector>

#include "model/Kinematics.h"
#include "model/Palette.h"
#include "model/ShownKinematics.h"
#include "outputs/SvgText.h"
#include "text/Texts.h"

namespace zirkota {

namespace {

// The one palette's: the curves in the path's blue, the cursor in the
// crank's red, the inflections in the inflection circle's colour.
const std::string kCurveColourText = CssColor(palette::kPath);
const std::string kCursorColourText = CssColor(palette::kLinks);
const std::string kInflectionColourText = CssColor(palette::kInflectionCircle.pen);
const char* const kCurveColour = kCurveColourText.c_str();
const char* const kCursorColour = kCursorColourText.c_str();
const char* const kInflectionColour = kInflectionColourText.c_str();
constexpr const char* kCuspColour = "#000000";
constexpr const char* kGridColour = "#C8C8C8";

// A number for an axis or a label: up to four significant digits.
std::string Short(double value) {
    // Four digits with sign and exponent, as in -1.235e+308, fit easily in 32 characters. The
    // comparison with 0 also catches −0, which would otherwise print as "-0".
    char text[32];
    std::snprintf(text, sizeof text, "%.4g", value == 0 ? 0.0 : value);
    return text;
}

// An angle of the axis, a whole number of degrees, never with an exponent.
std::string WholeDegrees(double degrees) {
    char text[32];
    std::snprintf(text, sizeof text, "%.0f", degrees);
    return text;
}

// A step of 1, 2 or 5 times a power of ten that divides `span` into about
// `parts` parts.
double NiceStep(double span, int parts) {
    // `span` must be positive, since its logarithm is taken. A span of 7.3 in 4 parts gives rough
    // = 1.825 and power = 1; the factor 1 is too small and 2 is the first that reaches it, so the
    // step is 2. The step is never below `rough`, so there are no more than about `parts`
    // intervals.
    const double rough = span / parts;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (double factor : {1.0, 2.0, 5.0})
        if (factor * power >= rough) return factor * power;
    // Reached when `rough` is more than five times the power: 7 gives a step of 10.
    return 10 * power;
}

// A step in degrees that divides the closed path's span into about eight:
// 30, 45, 90, 180, 360 or a whole number of turns.
double DegreeStep(double span) {
    // Takes the first step that leaves at most 12 intervals: one turn gives 30 (360/30 = 12),
    // three turns give 90 (1080/90 = 12).
    for (double step : {15.0, 30.0, 45.0, 90.0, 180.0, 360.0})
        if (span / step <= 12) return step;
    // More than 12 turns: 13 turns give 360·⌈13/8⌉ = 720 degrees, so each label falls on a whole
    // turn.
    return 360 * std::ceil(span / 360 / 8);
}

// The three plotted values at one crank angle. An empty curvature makes Curve break the line there
// instead of joining across the gap.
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
    // Zero for a linear axis; otherwise the axis is asinh(value/knee), linear
    // within about ±knee and logarithmic beyond, so that small values of one
    // sign stay visible beside large ones of the other.
    double knee = 0;
    double X(double degrees) const { return left + width * degrees / span; }
    PlotDrawing::Rect Area() const { return {left, top, width, height}; }
    double Scaled(double value) const { return knee > 0 ? std::asinh(value / knee) : value; }
    double Y(double value) const {
        const double lowest = Scaled(low), highest = Scaled(high);
        return top +
               height * (highest - std::clamp(Scaled(value), lowest, highest)) / (highest - lowest);
    }
};

// The values an arcsinh axis marks: 0, and on each side its end rounded down
// to one significant digit, then tenths of that down to the knee.
std::vector<double> ArcsinhTicks(const Panel& p) {
    std::vector<double> ticks{0};
    for (const double end : {p.low, p.high}) {
        if (end == 0) continue;
        const double power = std::pow(10.0, std::floor(std::log10(std::fabs(end))));
        double tick = std::copysign(std::floor(std::fabs(end) / power) * power, end);
        for (int n = 0; n < 3 && std::fabs(tick) >= p.knee; ++n, tick /= 10) ticks.push_back(tick);
    }
    return ticks;
}

void Axes(PlotDrawing& d, const Panel& p, text::Id title, text::Id unit, double font) {
    const PlotDrawing::Pen grid{kGridColour, 1}, zero{"#808080", 1};
    const auto tick = [&](double v, bool isZero) {
        d.Line(p.left, p.Y(v), p.left + p.width, p.Y(v), isZero ? zero : grid);
        d.Text(Short(isZero ? 0 : v), p.left - font * 0.4, p.Y(v) + font * 0.35, font * 0.85, "end",
               false);
    };
    if (p.knee > 0) {
        for (const double v : ArcsinhTicks(p)) tick(v, v == 0);
    } else {
        const double step = NiceStep(p.high - p.low, 4);
        for (double v = std::ceil(p.low / step) * step; v <= p.high + step * 1e-9; v += step)
            tick(v, std::fabs(v) < step * 1e-9);
    }
    const double degreeStep = DegreeStep(p.span);
    for (double deg = 0; deg <= p.span + 1e-9; deg += degreeStep) {
        d.Line(p.X(deg), p.top, p.X(deg), p.top + p.height, grid);
        d.Text(WholeDegrees(deg), p.X(deg), p.top + p.height + font * 1.1, font * 0.85, "middle",
               false);
    }
    d.Outline(p.Area(), PlotDrawing::Pen{"#000000", 1.2});
    d.Text(std::string(text::Get(title)), p.left, p.top - font * 0.5, font, "start", true);
    d.Text(std::string(text::Get(unit)), p.left + p.width, p.top - font * 0.5, font * 0.85, "end",
           false);
}

// The curve of one series, broken where it is undefined, clipped to its panel.
template <typename Value>
void Curve(PlotDrawing& d, const Panel& p, const std::vector<Sample>& samples, Value value) {
    // Starts with one empty piece, so that back() is valid from the first sample on.
    std::vector<PlotDrawing::Piece> pieces(1);
    for (const Sample& s : samples) {
        const std::optional<double> v = value(s);
        if (!v) {
            // A run of undefined samples opens just one new piece, because the piece it opens is
            // still empty at the next undefined sample.
            if (!pieces.back().empty()) pieces.emplace_back();
            continue;
        }
        pieces.back().emplace_back(p.X(s.degrees), p.Y(*v));
    }
    // Undefined samples at the end, or a series with no defined value, leave an empty last piece;
    // it is dropped, so the drawing may receive no pieces at all.
    if (pieces.back().empty()) pieces.pop_back();
    d.Curve(pieces, p.Area(), PlotDrawing::Pen{kCurveColour, 2});
}

// SVG elements, each operation one, after `start` (the document's header,
// or nothing for a fragment).
class SvgPlotDrawing : public PlotDrawing {
  public:
    explicit SvgPlotDrawing(std::string start) : doc_(std::move(start)) {}

    void Line(double x1, double y1, double x2, double y2, const Pen& pen) override {
        doc_ += "<line x1=\"" + SvgNumber(x1) + "\" y1=\"" + SvgNumber(y1) + "\" x2=\"" +
                SvgNumber(x2) + "\" y2=\"" + SvgNumber(y2) + "\"" + Stroke(pen) + "/>\n";
    }
    void Outline(const Rect& r, const Pen& pen) override {
        doc_ += "<rect x=\"" + SvgNumber(r.x) + "\" y=\"" + SvgNumber(r.y) + "\" width=\"" +
                SvgNumber(r.width) + "\" height=\"" + SvgNumber(r.height) + "\" fill=\"none\"" +
                Stroke(pen) + "/>\n";
    }
    void Curve(const std::vector<Piece>& pieces, const Rect& clip, const Pen& pen) override {
        // Ids must be unique within an SVG document, so each curve takes the next number: panel0,
        // panel1, panel2.
        const std::string id = "panel" + std::to_string(clips_++);
        doc_ += "<clipPath id=\"" + id + "\"><rect x=\"" + SvgNumber(clip.x) + "\" y=\"" +
                SvgNumber(clip.y) + "\" width=\"" + SvgNumber(clip.width) + "\" height=\"" +
                SvgNumber(clip.height) + "\"/></clipPath>\n";
        // Every piece begins with M, which lifts the pen, so the pieces share one path element
        // without being joined.
        std::string data;
        for (const Piece& piece : pieces)
            for (std::size_t k = 0; k < piece.size(); ++k)
                data += (k == 0 ? " M" : " L") + SvgNumber(piece[k].first) + " " +
                        SvgNumber(piece[k].second);
        // substr(1) drops the space before the first M; empty data has no such character and is
        // passed on as it is.
        doc_ += "<path clip-path=\"url(#" + id + ")\" d=\"" + (data.empty() ? "" : data.substr(1)) +
                "\" fill=\"none\"" + Stroke(pen) + " stroke-linejoin=\"round\"/>\n";
    }
    // The apex lies `size` above (x, y) and the base 0.6·size below it, 0.9·size to each side.
    // CairoPlotDrawing uses the same proportions, so both outputs must change together.
    void Triangle(double x, double y, double size, const char* colour) override {
        doc_ += "<path d=\"M" + SvgNumber(x) + " " + SvgNumber(y - size) + " L" +
                SvgNumber(x + size * 0.9) + " " + SvgNumber(y + size * 0.6) + " L" +
                SvgNumber(x - size * 0.9) + " " + SvgNumber(y + size * 0.6) + " Z\" fill=\"" +
                colour + "\"/>\n";
    }
    void Ring(double x, double y, double radius, const Pen& pen) override {
        doc_ += "<circle cx=\"" + SvgNumber(x) + "\" cy=\"" + SvgNumber(y) + "\" r=\"" +
                SvgNumber(radius) + "\" fill=\"#FFFFFF\"" + Stroke(pen) + "/>\n";
    }
    void Text(const std::string& text, double x, double y, double size, const char* anchor,
              bool bold) override {
        doc_ += "<text x=\"" + SvgNumber(x) + "\" y=\"" + SvgNumber(y) + "\" font-family=\"" +
                kCaptionFonts + "\" font-size=\"" + SvgNumber(size) + "\" font-weight=\"" +
                (bold ? "bold" : "normal") + "\" text-anchor=\"" + anchor + "\">" +
                EscapeXml(text) + "</text>\n";
    }

    std::string Finish() { return doc_ + "</svg>\n"; }
    const std::string& Elements() const { return doc_; }

  private:
    static std::string Stroke(const Pen& pen) {
        std::string out = std::string(" stroke=\"") + pen.colour + "\" stroke-width=\"" +
                          SvgNumber(pen.width) + "\"";
        if (pen.dash) out += std::string(" stroke-dasharray=\"") + pen.dash + "\"";
        return out;
    }
    std::string doc_;
    // The number of curves drawn so far, which names the next clip path.
    int clips_ = 0;
};

// Where the panels lie: it depends on the picture's size alone, so that the
// cursor can be drawn over plots drawn once.
struct PlotsLayout {
    // Pixel measures: `top` is the upper edge of the first panel, and each further panel starts
    // panelHeight + gap lower.
    double width, height, font;
    double left, top, gap, panelHeight, plotWidth;
};

std::optional<PlotsLayout> LayoutOf(const KinematicsPlotsOptions& options) {
    const double width = options.width, height = options.height;
    const double font = std::clamp(width / 42, 9.0, 24.0);
    const double left = font * 5, right = font * 1.5;
    const double top = font * 6.0, bottom = font * 6.5, gap = font * 3.6;
    const double panelHeight = (height - top - bottom - 2 * gap) / 3;
    if (panelHeight < font * 4 || width - left - right < font * 10) return std::nullopt;
    return PlotsLayout{width, height, font, left, top, gap, panelHeight, width - left - right};
}

// The crank turns until the path closes.
std::int64_t TurnsOf(const MechanismState& state) {
    // With v = 4 and w = 6 the greatest common divisor is 2 and the path closes after 3 turns.
    // Callers divide by the result, so w must not be zero.
    return state.w / std::gcd(state.v, state.w);
}

// The tops of the three panels, each `layout.panelHeight` high: marks
// across the panels are drawn within each, never over the titles and the
// angles' labels between them.
std::array<double, 3> PanelTops(const PlotsLayout& layout) {
    const double step = layout.panelHeight + layout.gap;
    return {layout.top, layout.top + step, layout.top + 2 * step};
}

// The cursor: a line in each of the three panels at the crank angle, and the
// values there on the bottom line.
void DrawCursor(const MechanismState& state, const KinematicsPlotsOptions& options,
                const PlotsLayout& layout, std::int64_t turns, PlotDrawing& d) {
    const double span = 360.0 * static_cast<double>(turns);
    const double font = layout.font;
    const double x0 = layout.left;
    // The angle as written names a place on the closed path: less whole
    // periods of the path, then on the axis from 0.
    const Extended degrees = ReducedDegrees(options.angle, turns);
    double at = static_cast<double>(degrees);
    if (at < 0) at += span;
    const PointKinematics here = KinematicsAt(state, degrees * kTwoPi / 360);
    const double x = x0 + layout.plotWidth * at / span;
    for (const double top : PanelTops(layout))
        d.Line(x, top, x, top + layout.panelHeight, PlotDrawing::Pen{kCursorColour, 2, "8 4"});
    // Values below the rounding of their terms read as 0, as on the screen.
    const ShownKinematics shown = ShownKinematicsOf(state, here);
    const auto line = [&](const std::string& angle) {
        return text::Format(text::Id::PlotsCursor,
                            {angle, Short(shown.speed), Short(shown.acceleration),
                             shown.bend == PathBend::Cusp
                                 ? std::string(text::Get(text::Id::PlotsCurvatureUndefined))
                                 : Short(shown.curvature)});
    };
    // A huge angle's turns would run off the page: then its place in the turn alone.
    std::string where = line(CrankAngleText(options.angle));
    if (CaptionWidth(where, font * 0.9) > layout.width - font)
        where = line(CrankPlaceText(options.angle));
    d.Text(where, layout.width / 2, layout.height - font * 1.0, font * 0.9, "middle", false);
}

}  // namespace

Status DrawKinematicsPlots(const MechanismState& state, const KinematicsPlotsOptions& options,
                           PlotDrawing& d) {
    const std::int64_t v = state.v, w = state.w;
    const std::int64_t turns = TurnsOf(state), lobes = std::llabs(v / std::gcd(v, w));
    const double span = 360.0 * static_cast<double>(turns);
    const PathKinematics path = PathKinematicsOf(state);

    // Enough samples for every lobe, at most 8000.
    const std::int64_t count = std::clamp<std::int64_t>(std::max(turns, lobes) * 720, 1440, 8000);
    const Extended step = Divide(static_cast<Extended>(turns) * kTwoPi, count);
    std::vector<Sample> samples;
    samples.reserve(static_cast<std::size_t>(count + 1));
    for (std::int64_t j = 0; j <= count; ++j) {
        const PointKinematics k = KinematicsAt(state, static_cast<Extended>(j) * step);
        // A straight stretch's curvature is rounding, and reads as 0 (ShownKinematics).
        std::optional<double> curvature = k.curvature;
        if (curvature && !k.centreX) curvature = 0;
        samples.push_back({span * static_cast<double>(j) / static_cast<double>(count), k.speed,
                           k.acceleration, curvature});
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

    const std::optional<PlotsLayout> layout = LayoutOf(options);
    if (!layout) return Status::Failure(std::string(text::Get(text::Id::TooSmallForPlots)));
    const double width = layout->width, font = layout->font;
    const double left = layout->left, top = layout->top, gap = layout->gap;
    const double panelHeight = layout->panelHeight, plotWidth = layout->plotWidth;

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
    const Panel speedPanel{left, top, plotWidth, panelHeight, 0, headroom(topSpeed), span};
    const Panel accelerationPanel{left, top + panelHeight + gap,   plotWidth, panelHeight,
                                  0,    headroom(topAcceleration), span};
    Panel curvaturePanel{left,        top + 2 * (panelHeight + gap), plotWidth,
                         panelHeight, leastCurvature * 1.08,         mostCurvature * 1.08,
                         span};
    // Where the curvature's smaller sign reaches less than a twentieth of the
    // larger, a linear axis would lay it flat on the zero line and hide the
    // sign changes marked there: the axis becomes arcsinh, its knee at half
    // the smaller side.
    const double smallerSide = std::min(-leastCurvature, mostCurvature);
    if (smallerSide > 0 && smallerSide * 20 < std::max(-leastCurvature, mostCurvature))
        curvaturePanel.knee = smallerSide / 2;

    d.Text(RatiosCaption(state), width / 2, font * 1.6, font * 1.05, "middle", false);
    const std::int64_t cuspCount =
        SameLength(Abs(Extended{l1}), Abs(Extended{m} * l2)) && k != 1 ? lobes : 0;
    const auto counted = [](text::Id id, std::int64_t n) {
        return text::FormatCount(id, n, {std::to_string(n)});
    };
    const std::string counts =
        text::Format(text::Id::PlotsCounts, {counted(text::Id::PlotsCusps, cuspCount),
                                             counted(text::Id::PlotsInflections, path.inflections),
                                             counted(text::Id::PlotsCrankTurns, turns)});
    // A longer language's counts are set smaller rather than run off the figure.
    const double countsSize = CaptionWidth(counts, font * 0.95) > width - font
                                  ? StoreDouble(FittedFontSize(counts, width - font, font * 0.95))
                                  : font * 0.95;
    d.Text(counts, width / 2, font * 3.0, countsSize, "middle", false);
    d.Text(std::string(text::Get(text::Id::FigureSymbols)), width / 2, font * 4.25, font * 0.8,
           "middle", false);

    Axes(d, speedPanel, text::Id::PlotsSpeedTitle, text::Id::PlotsSpeedUnit, font);
    Axes(d, accelerationPanel, text::Id::PlotsAccelerationTitle, text::Id::PlotsAccelerationUnit,
         font);
    Axes(d, curvaturePanel, text::Id::PlotsCurvatureTitle,
         curvaturePanel.knee > 0 ? text::Id::PlotsCurvatureUnitArcsinh
                                 : text::Id::PlotsCurvatureUnit,
         font);
    Curve(d, speedPanel, samples, [](const Sample& s) { return std::optional(s.speed); });
    Curve(d, accelerationPanel, samples,
          [](const Sample& s) { return std::optional(s.acceleration); });
    Curve(d, curvaturePanel, samples, [](const Sample& s) { return s.curvature; });

    const double mark = font * 0.55;
    for (double at : cusps) {
        for (const double panelTop : PanelTops(*layout))
            d.Line(speedPanel.X(at), panelTop, speedPanel.X(at), panelTop + panelHeight,
                   PlotDrawing::Pen{kCuspColour, 0.8, "2 4"});
        d.Triangle(speedPanel.X(at), speedPanel.Y(0), mark, kCuspColour);
    }
    for (double at : inflections)
        d.Ring(curvaturePanel.X(at), curvaturePanel.Y(0), mark * 0.7,
               PlotDrawing::Pen{kInflectionColour, 2.5});

    if (options.cursor) DrawCursor(state, options, *layout, turns, d);
    d.Text(std::string(text::Get(text::Id::PlotsAngleAxis)), left + plotWidth / 2,
           curvaturePanel.top + curvaturePanel.height + font * 2.4, font * 0.9, "middle", false);
    if (clipped)
        d.Text(std::string(text::Get(text::Id::PlotsCurvatureClipped)), left + plotWidth / 2,
               curvaturePanel.top + curvaturePanel.height + font * 3.5, font * 0.75, "middle",
               false);
    return Status();
}

Expected<std::string> KinematicsPlotsSvg(const MechanismState& state,
                                         const KinematicsPlotsOptions& options) {
    SvgPlotDrawing svg(SvgHeader(options.width, options.height));
    const Status drawn = DrawKinematicsPlots(state, options, svg);
    if (!drawn) return Expected<std::string>::Failure(drawn.Error());
    return svg.Finish();
}

Status DrawKinematicsPlotsCursor(const MechanismState& state, const KinematicsPlotsOptions& options,
                                 PlotDrawing& drawing) {
    const std::optional<PlotsLayout> layout = LayoutOf(options);
    if (!layout) return Status::Failure(std::string(text::Get(text::Id::TooSmallForPlots)));
    DrawCursor(state, options, *layout, TurnsOf(state), drawing);
    return Status();
}

Expected<std::string> KinematicsPlotsCursorSvg(const MechanismState& state,
                                               const KinematicsPlotsOptions& options) {
    SvgPlotDrawing svg{std::string()};
    const Status drawn = DrawKinematicsPlotsCursor(state, options, svg);
    if (!drawn) return Expected<std::string>::Failure(drawn.Error());
    return svg.Elements();
}

}  // namespace zirkota
