#include "outputs/MechanismSvg.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "model/Palette.h"
#include "model/TrainMotion.h"
#include "outputs/CurveFit.h"
#include "outputs/LabelSvg.h"
#include "outputs/PathSvg.h"
#include "outputs/SvgText.h"
#include "outputs/Trochoid.h"
#include "text/Texts.h"

namespace zirkota {

namespace {

// The one palette's: the frame's own colours.
const std::string kPartColourText = CssColor(palette::kWheels);
const std::string kLinkColourText = CssColor(palette::kLinks);
const std::string kPathColourText = CssColor(palette::kPath);
const char* const kPartColour = kPartColourText.c_str();
const char* const kLinkColour = kLinkColourText.c_str();
const char* const kPathColour = kPathColourText.c_str();

// A fraction written as hundredths: the extended value nearest to it.
Extended Hundredths(int n) {
    return static_cast<Extended>(n) / 100;
}

using Point = PlanePoint;

std::string Circle(Point centre, Extended radius, const char* colour, Extended width,
                   bool filled = false) {
    return "<circle cx=\"" + SvgNumber(centre.x) + "\" cy=\"" + SvgNumber(centre.y) + "\" r=\"" +
           SvgNumber(radius) + "\" fill=\"" + (filled ? colour : "none") + "\" stroke=\"" + colour +
           "\" stroke-width=\"" + SvgNumber(width) + "\"/>\n";
}

// The round caps reach half a stroke width past each end, so links meeting at a joint leave no
// notch.
std::string Line(Point from, Point to, const char* colour, Extended width) {
    return "<line x1=\"" + SvgNumber(from.x) + "\" y1=\"" + SvgNumber(from.y) + "\" x2=\"" +
           SvgNumber(to.x) + "\" y2=\"" + SvgNumber(to.y) + "\" stroke=\"" + colour +
           "\" stroke-width=\"" + SvgNumber(width) + "\" stroke-linecap=\"round\"/>\n";
}

// A length for a label: six significant digits ("13.3333") are plenty to read.
std::string Compact(double length) {
    // Six digits with sign, point and exponent fit easily in 32 characters. 40/3 becomes 13.3333
    // and 1234567 becomes 1.23457e+06.
    char text[32];
    std::snprintf(text, sizeof text, "%.6g", length);
    return text;
}

// The radii as the labels show them: sizes, whatever the sign the geometry
// gives them.
std::string TrainCaption(const MechanismState& state, const CrankAngle& angle) {
    const text::Id train = state.trainMode == kExternalPair ? text::Id::TrainExternalPair
                                                            : text::Id::TrainSunIdlerPlanet;
    return text::Format(text::Id::TrainCaption,
                        {text::Get(train), Compact(std::fabs(state.r1)),
                         Compact(std::fabs(state.r2)), CrankAngleText(angle)});
}

}  // namespace

Expected<std::string> MechanismSvgDocument(const MechanismState& s,
                                           const MechanismSvgOptions& options) {
    const Extended width = options.width, height = options.height;
    const Extended unit = std::min(width, height);
    const Extended labelSize = std::clamp(unit / 45, Extended{6}, Extended{18});
    const std::string caption = RatiosCaption(s);
    const std::string train = TrainCaption(s, options.angle);
    const Extended captionSize =
        std::min(FittedFontSize(caption, width * Hundredths(92), labelSize),
                 FittedFontSize(train, width * Hundredths(92), labelSize));
    const Extended margin = unit / 20 + 4 * labelSize;  // room for labels outside the wheels
    const Box box{margin, margin, width - 2 * margin, height - 2 * margin - 3 * captionSize};
    if (box.width <= 0 || box.height <= 0)
        return Expected<std::string>::Failure(
            std::string(text::Get(text::Id::TooSmallForMechanism)));

    const Trochoid path = TrochoidOf(s);
    const Extended l1 = s.l1, l2 = s.l2, r1 = s.r1, r2 = s.r2;
    const bool idler = s.trainMode == kSunIdlerPlanet;
    const Extended idlerDistance = l1 - 2 * r2;
    const Extended reach = std::max({Abs(l1) + Abs(r2), Abs(l1) + Abs(l2), Abs(r1),
                                     idler ? Abs(idlerDistance) + Abs(r2) : Extended{0}});
    const PlacedFigure picture{CommonPlacement(reach, box)};

    // The figure repeats after the crank turns that close the path, so any
    // angle is drawn as the same angle less whole such periods.
    const Extended phi = ReducedDegrees(options.angle, path.crankTurns) * kTwoPi / 360;
    const Point pivot{0, 0};
    const MovingTrain moving(s, phi);
    const Point planet = moving.PlanetCentre();
    const Point tracer = moving.Tracer();
    const Point idlerCentre = moving.IdlerCentre();

    PathStyle style;
    style.colour = kPathColour;
    style.stroke = options.stroke;
    Expected<std::string> curve = PlacedPathElement(path, picture.placement, style);
    if (!curve) return curve;

    const Extended part = Hundredths(150) * std::max(Extended{1}, unit / 800);
    const Extended link = 2 * part;
    std::string doc = SvgHeader(options.width, options.height);
    doc += *curve;
    doc += Circle(picture.At(pivot), picture.Length(r1), kPartColour, part);
    if (idler) doc += Circle(picture.At(idlerCentre), picture.Length(r2), kPartColour, part);
    doc += Circle(picture.At(planet), picture.Length(r2), kPartColour, part);
    doc += Line(picture.At(pivot), picture.At(planet), kLinkColour, link);
    doc += Line(picture.At(planet), picture.At(tracer), kLinkColour, link);
    const Extended dot = Hundredths(250) * part;
    doc += Circle(picture.At(pivot), dot, kPartColour, part, true);
    doc += Circle(picture.At(planet), dot, kLinkColour, part, true);
    if (idler)
        doc += Circle(picture.At(idlerCentre), dot * Hundredths(70), kPartColour, part, true);
    doc += Circle(picture.At(tracer), dot * Hundredths(120), kPathColour, part, true);

    // Labels, the parts nearest the motion first: each placed off the drawn
    // lines, the dots and the caption, and off the labels before it.
    const Extended captionTop = height - margin / 2 - Hundredths(260) * captionSize;
    LabelPlacer placer({2, 2, width - 2, height - 2}, labelSize, CaptionLabelFont());
    placer.Reserve({0, captionTop, width, height});
    const Point at[] = {picture.At(pivot), picture.At(planet), picture.At(tracer),
                        picture.At(idlerCentre)};
    for (int k = 0; k < (idler ? 4 : 3); ++k)
        placer.Reserve(
            {at[k].x - dot * 2, at[k].y - dot * 2, at[k].x + dot * 2, at[k].y + dot * 2});
    auto toLabel = [](Point p) { return LabelPoint{p.x, p.y}; };
    placer.AvoidLine(toLabel(picture.At(pivot)), toLabel(picture.At(planet)), true);
    placer.AvoidLine(toLabel(picture.At(planet)), toLabel(picture.At(tracer)), true);
    placer.AvoidCircle(toLabel(picture.At(pivot)), picture.Length(r1), true);
    placer.AvoidCircle(toLabel(picture.At(planet)), picture.Length(r2), true);
    if (idler) placer.AvoidCircle(toLabel(picture.At(idlerCentre)), picture.Length(r2), true);
    const std::int64_t turns =
        path.crankTurns + (path.armTurns < 0 ? -path.armTurns : path.armTurns);
    const int samples = static_cast<int>(std::min<std::int64_t>(4000, 48 * turns + 96));
    std::vector<LabelPoint> onPath;
    for (int k = 0; k <= samples; ++k) {
        const Trochoid::Point p = path.At(kTwoPi * k / samples);
        onPath.push_back(toLabel(picture.At({p.x, p.y})));
        if (k > 0) placer.AvoidLine(onPath[onPath.size() - 2], onPath.back(), false);
    }

    // Points along a link, its middle first.
    auto along = [&](Point from, Point to) {
        std::vector<LabelPoint> points;
        for (int k : {50, 35, 65, 20, 80}) {
            const Extended u = Hundredths(k);
            points.push_back(
                toLabel(picture.At({from.x + (to.x - from.x) * u, from.y + (to.y - from.y) * u})));
        }
        return points;
    };
    // Points on a wheel's rim, starting from `start` radians.
    auto rim = [&](Point centre, Extended radius, Extended start) {
        std::vector<LabelPoint> points;
        for (int k = 0; k < 12; ++k) {
            const Extended angle = start + kTwoPi * k / 12;
            points.push_back(toLabel(picture.At(
                {centre.x + Abs(radius) * Cos(angle), centre.y + Abs(radius) * Sin(angle)})));
        }
        return points;
    };
    const Extended outward = phi + (l1 < 0 ? kTwoPi / 2 : 0);
    std::vector<LabelPoint> pathPoints;
    for (int k = 0; k < 16; ++k)
        pathPoints.push_back(onPath[static_cast<std::size_t>(k * samples / 16)]);
    std::vector<LabelRequest> requests = {
        {std::string(text::Get(text::Id::LabelTracer)),
         {toLabel(picture.At(tracer))},
         dot * Hundredths(120) + part},
        {std::string(text::Get(text::Id::LabelPivot)), {toLabel(picture.At(pivot))}, dot + part},
        {text::Format(text::Id::LabelCrank, {Compact(s.l1)}), along(pivot, planet), link},
        {text::Format(text::Id::LabelArm, {Compact(s.l2)}), along(planet, tracer), link},
        {text::Format(text::Id::LabelSun, {Compact(std::fabs(s.r1))}), rim(pivot, r1, kTwoPi / 4),
         part},
        {text::Format(text::Id::LabelPlanet, {Compact(std::fabs(s.r2))}),
         rim(planet, r2, outward + kTwoPi / 8), part},
    };
    if (idler)
        requests.push_back({std::string(text::Get(text::Id::LabelIdler)),
                            rim(idlerCentre, r2, outward - kTwoPi / 4), part});
    requests.push_back({std::string(text::Get(text::Id::LabelPath)), pathPoints, part});
    for (const LabelRequest& request : requests)
        doc += LabelSvg(placer.Place(request), labelSize, part / 2);

    doc += CentredText(caption, width / 2, height - margin / 2 - Hundredths(160) * captionSize,
                       captionSize);
    doc += CentredText(train, width / 2, height - margin / 2, captionSize);
    doc += "</svg>\n";
    return doc;
}

}  // namespace zirkota
