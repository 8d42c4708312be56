#include "MechanismSvg.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "CurveFit.h"
#include "PathSvg.h"
#include "SvgText.h"
#include "TrainMotion.h"
#include "Trochoid.h"

namespace zirkota {

namespace {

constexpr const char* kPartColour = "#000000";
constexpr const char* kLinkColour = "#B00000";
constexpr const char* kPathColour = "#1F4FD1";

// A fraction written as hundredths: the extended value nearest to it.
Extended Hundredths(int n) {
    return static_cast<Extended>(n) / 100;
}

using Point = PlanePoint;

// Model coordinates (y up, pivot at the origin) to the picture's pixels.
struct Picture {
    Placement placement;
    Point At(Point p) const {
        return {placement.originX + placement.scale * p.x,
                placement.originY - placement.scale * p.y};
    }
    Extended Length(Extended model) const { return Abs(placement.scale * model); }
};

std::string Circle(Point centre, Extended radius, const char* colour, Extended width,
                   bool filled = false) {
    return "<circle cx=\"" + SvgNumber(centre.x) + "\" cy=\"" + SvgNumber(centre.y) + "\" r=\"" +
           SvgNumber(radius) + "\" fill=\"" + (filled ? colour : "none") + "\" stroke=\"" + colour +
           "\" stroke-width=\"" + SvgNumber(width) + "\"/>\n";
}

std::string Line(Point from, Point to, const char* colour, Extended width) {
    return "<line x1=\"" + SvgNumber(from.x) + "\" y1=\"" + SvgNumber(from.y) + "\" x2=\"" +
           SvgNumber(to.x) + "\" y2=\"" + SvgNumber(to.y) + "\" stroke=\"" + colour +
           "\" stroke-width=\"" + SvgNumber(width) + "\" stroke-linecap=\"round\"/>\n";
}

// A label beside `at`, pushed `offset` pixels away along (dx, dy).
std::string Label(const std::string& text, Point at, Extended dx, Extended dy, Extended offset,
                  Extended size) {
    const Extended length = Sqrt(dx * dx + dy * dy);
    const Extended ux = length > 0 ? dx / length : 0, uy = length > 0 ? dy / length : -1;
    const char* anchor = ux > Hundredths(30) ? "start" : ux < -Hundredths(30) ? "end" : "middle";
    return "<text x=\"" + SvgNumber(at.x + ux * offset) + "\" y=\"" +
           SvgNumber(at.y + uy * offset +
                     size * (uy > Hundredths(30)    ? Hundredths(80)
                             : uy < -Hundredths(30) ? 0
                                                    : Hundredths(35))) +
           "\" font-family=\"" + kCaptionFonts + "\" font-size=\"" + SvgNumber(size) +
           "\" text-anchor=\"" + anchor + "\">" + EscapeXml(text) + "</text>\n";
}

// A length for a label: six significant digits ("13.3333") are plenty to read.
std::string Compact(double length) {
    char text[32];
    std::snprintf(text, sizeof text, "%.6g", length);
    return text;
}

std::string TrainCaption(const MechanismState& state, Extended angleDegrees) {
    const std::string train = state.trainMode == kExternalPair ? "external pair (sun and planet)"
                                                               : "sun, idler and planet";
    char angle[32];
    std::snprintf(angle, sizeof angle, "%.4g", static_cast<double>(angleDegrees));
    return "train: " + train + "; r1 = " + Compact(state.r1) + ", r2 = " + Compact(state.r2) +
           "; crank angle " + angle + "\xC2\xB0";
}

}  // namespace

Expected<std::string> MechanismSvgDocument(const MechanismState& s,
                                           const MechanismSvgOptions& options) {
    const Extended width = options.width, height = options.height;
    const Extended unit = std::min(width, height);
    const Extended labelSize = std::clamp(unit / 45, Extended{6}, Extended{18});
    const std::string caption = RatiosCaption(s);
    const std::string train = TrainCaption(s, options.angleDegrees);
    const Extended captionSize =
        std::min(FittedFontSize(caption, width * Hundredths(92), labelSize),
                 FittedFontSize(train, width * Hundredths(92), labelSize));
    const Extended margin = unit / 20 + 4 * labelSize;  // room for labels outside the wheels
    const Box box{margin, margin, width - 2 * margin, height - 2 * margin - 3 * captionSize};
    if (box.width <= 0 || box.height <= 0)
        return Expected<std::string>::Failure("the picture is too small for the mechanism");

    const Trochoid path = TrochoidOf(s);
    const Extended l1 = s.l1, l2 = s.l2, r1 = s.r1, r2 = s.r2;
    const bool idler = s.trainMode == kSunIdlerPlanet;
    const Extended idlerDistance = l1 - 2 * r2;
    const Extended reach = std::max({Abs(l1) + Abs(r2), Abs(l1) + Abs(l2), Abs(r1),
                                     idler ? Abs(idlerDistance) + Abs(r2) : Extended{0}});
    Picture picture{CommonPlacement(reach, box)};

    const Extended phi = options.angleDegrees * kTwoPi / 360;
    const Point pivot{0, 0};
    const MovingTrain moving(s, phi);
    const Point planet = moving.PlanetCentre();
    const Point armEnd = moving.Arm();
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

    // Labels: each pushed away from the pivot along its part's direction.
    const Extended off = labelSize;
    // Away from the pivot along the crank, which a negative l1 turns round.
    const Extended outward = phi + (l1 < 0 ? kTwoPi / 2 : 0);
    const Extended cx = Cos(phi) * (l1 < 0 ? -1 : 1), cy = -Sin(phi) * (l1 < 0 ? -1 : 1);
    const Point sunTop = picture.At({0, Abs(r1)});
    doc += Label("pivot", picture.At(pivot), -cx - cy, -cy + cx, off, labelSize);
    doc += Label("sun, r1 = " + Compact(std::fabs(s.r1)), sunTop, 0, -1, off * Hundredths(50),
                 labelSize);
    const Point crankMiddle = picture.At({planet.x / 2, planet.y / 2});
    doc += Label("crank l1 = " + Compact(s.l1), crankMiddle, cy, -cx, off, labelSize);
    const Point planetRim = picture.At({planet.x + Abs(r2) * Cos(outward + kTwoPi / 8),
                                        planet.y + Abs(r2) * Sin(outward + kTwoPi / 8)});
    doc += Label("planet, r2 = " + Compact(std::fabs(s.r2)), planetRim, Cos(outward + kTwoPi / 8),
                 -Sin(outward + kTwoPi / 8), off * Hundredths(50), labelSize);
    if (idler) {
        const Point idlerRim = picture.At({idlerCentre.x + Abs(r2) * Cos(outward - kTwoPi / 4),
                                           idlerCentre.y + Abs(r2) * Sin(outward - kTwoPi / 4)});
        doc += Label("idler", idlerRim, Cos(outward - kTwoPi / 4), -Sin(outward - kTwoPi / 4),
                     off * Hundredths(50), labelSize);
    }
    const Point armMiddle = picture.At({planet.x + armEnd.x / 2, planet.y + armEnd.y / 2});
    doc += Label("arm l2 = " + Compact(s.l2), armMiddle, -armEnd.y, -armEnd.x, off, labelSize);
    doc += Label("tracer", picture.At(tracer), armEnd.x, -armEnd.y, off, labelSize);
    // The path's label at its highest point, above the curve.
    Trochoid::Point top = path.At(0);
    for (int k = 1; k < 720; ++k) {
        const Trochoid::Point p = path.At(kTwoPi * k / 720);
        if (p.y > top.y) top = p;
    }
    doc += Label("path of the tracer", picture.At({top.x, top.y}), 0, -1, off * Hundredths(50),
                 labelSize);

    doc += CentredText(caption, width / 2, height - margin / 2 - Hundredths(160) * captionSize,
                       captionSize);
    doc += CentredText(train, width / 2, height - margin / 2, captionSize);
    doc += "</svg>\n";
    return doc;
}

}  // namespace zirkota
