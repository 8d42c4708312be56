#include "outputs/KinematicsSvg.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "model/Kinematics.h"
#include "model/Palette.h"
#include "model/ShownKinematics.h"
#include "model/TrainMotion.h"
#include "model/constructions/Velocity.h"
#include "outputs/CurveFit.h"
#include "outputs/PathSvg.h"
#include "outputs/SvgText.h"
#include "outputs/Trochoid.h"
#include "text/Texts.h"

namespace zirkota {

namespace {

// The constructions' colours and dashes are those the screen shows them in,
// from the one palette; the path is the window's blue.
const std::string kPathColour = CssColor(palette::kPath);
const std::string kPoleColour = CssColor(palette::kPole.pen);  // P and the normal
const std::string kCurvatureColour = CssColor(palette::kOsculating.pen);
const std::string kLinkColour = CssColor(palette::kLinks);  // the crank and arm
const std::string kWheelColour = CssColor(palette::kWheels);
const std::string kInk = CssColor(PenColor::Black);

using Point = PlanePoint;

// A fraction written as hundredths: the extended value nearest to it.
Extended H(int hundredths) {
    // Dividing in extended precision avoids the rounding of a double literal: H(120) is 1.2 as
    // closely as Extended holds it.
    return static_cast<Extended>(hundredths) / 100;
}

// A number for the legend: four significant digits.
std::string Value(double value) {
    // The test for 0 turns −0 into a plain "0".
    char text[32];
    std::snprintf(text, sizeof text, "%.4g", value == 0 ? 0.0 : value);
    return text;
}

struct Stroke {
    std::string colour;
    Extended width;
    std::string dash = {};
};

// A construction's stroke: its palette colour, its dashes drawn as long as
// the screen's pixels.
Stroke Drawn(Ink ink, Extended width) {
    return {CssColor(ink.pen), width, SvgDashArray(ink.pattern, 1)};
}

std::string StrokeAttributes(const Stroke& s) {
    std::string out = " stroke=\"" + s.colour + "\" stroke-width=\"" + SvgNumber(s.width) + "\"";
    if (!s.dash.empty()) out += " stroke-dasharray=\"" + s.dash + "\"";
    return out;
}

// Cut off at the figure's box through the clip path that KinematicsSvgDocument defines, since an
// osculating circle may be far larger than the picture.
std::string Circle(Point centre, Extended radius, const Stroke& stroke) {
    return "<circle cx=\"" + SvgNumber(centre.x) + "\" cy=\"" + SvgNumber(centre.y) + "\" r=\"" +
           SvgNumber(radius) + "\" fill=\"none\"" + StrokeAttributes(stroke) +
           " clip-path=\"url(#figure)\"/>\n";
}

std::string Dot(Point centre, Extended radius, const std::string& colour) {
    return "<circle cx=\"" + SvgNumber(centre.x) + "\" cy=\"" + SvgNumber(centre.y) + "\" r=\"" +
           SvgNumber(radius) + "\" fill=\"" + colour + "\"/>\n";
}

std::string Line(Point from, Point to, const Stroke& stroke) {
    return "<line x1=\"" + SvgNumber(from.x) + "\" y1=\"" + SvgNumber(from.y) + "\" x2=\"" +
           SvgNumber(to.x) + "\" y2=\"" + SvgNumber(to.y) + "\"" + StrokeAttributes(stroke) +
           " stroke-linecap=\"round\" clip-path=\"url(#figure)\"/>\n";
}

// An arrow in picture pixels from `from` along (dx, dy), its head filled.
std::string Arrow(Point from, Extended dx, Extended dy, const Stroke& stroke, Extended head) {
    // (dx, dy) is already in pixels with y down; the caller has flipped the sign of the vertical
    // part.
    const Extended length = Sqrt(dx * dx + dy * dy);
    // This also catches a vector of length 0, by which the next line would divide; for that `head`
    // must be positive.
    if (length < head / 2) return "";  // too short to show a direction
    const Extended ux = dx / length, uy = dy / length;
    const Point tip{from.x + dx, from.y + dy};
    // The shaft ends at the base of the head, as its round cap would otherwise show beyond the
    // tip.
    const Point base{tip.x - ux * head, tip.y - uy * head};
    std::string out = Line(from, base, stroke);
    // The head's corners stand 0.4·head to each side of the shaft, along the perpendicular (−uy,
    // ux). An arrow to the right with head 10 has them 10 behind the tip and 4 above and below.
    out += "<path d=\"M" + SvgNumber(tip.x) + " " + SvgNumber(tip.y) + " L" +
           SvgNumber(base.x - uy * head * H(40)) + " " + SvgNumber(base.y + ux * head * H(40)) +
           " L" + SvgNumber(base.x + uy * head * H(40)) + " " +
           SvgNumber(base.y - ux * head * H(40)) + " Z\" fill=\"" + stroke.colour + "\"/>\n";
    return out;
}

std::string Label(const std::string& text, Point at, Extended size, const char* anchor = "start",
                  const char* style = "normal") {
    return "<text x=\"" + SvgNumber(at.x) + "\" y=\"" + SvgNumber(at.y) + "\" font-family=\"" +
           kCaptionFonts + "\" font-size=\"" + SvgNumber(size) + "\" font-style=\"" + style +
           "\" text-anchor=\"" + anchor + "\">" + EscapeXml(text) + "</text>\n";
}

// A short label beside a point, with a white halo so that it reads over lines.
std::string PointLabel(const std::string& text, Point at, Extended size) {
    // Moves the text up and to the right by 0.45 of its size, clear of the dot it names.
    const Point where{at.x + size * H(45), at.y - size * H(45)};
    // paint-order="stroke" puts the white outline beneath the letters; in the usual order it would
    // be painted over them.
    return "<text x=\"" + SvgNumber(where.x) + "\" y=\"" + SvgNumber(where.y) +
           "\" font-family=\"" + kCaptionFonts + "\" font-size=\"" + SvgNumber(size) +
           "\" font-weight=\"bold\" stroke=\"#FFFFFF\" stroke-width=\"" + SvgNumber(size / 4) +
           "\" paint-order=\"stroke\">" + EscapeXml(text) + "</text>\n";
}

std::string SampleLine(const Stroke& sample, Extended from, Extended to, Extended y) {
    return "<line x1=\"" + SvgNumber(from) + "\" y1=\"" + SvgNumber(y) + "\" x2=\"" +
           SvgNumber(to) + "\" y2=\"" + SvgNumber(y) + "\"" + StrokeAttributes(sample) + "/>\n";
}

// A legend row: a sample of the line (or two, side by side, in the order the
// text names them), then the text.
std::string LegendRow(const std::string& text, const Stroke* sample, Extended x, Extended y,
                      Extended size, const Stroke* second = nullptr) {
    std::string out;
    const Extended middle = y - size * H(35);
    if (sample && second) {
        out += SampleLine(*sample, x, x + size * H(110), middle);
        out += SampleLine(*second, x + size * H(130), x + size * H(240), middle);
    } else if (sample) {
        out += SampleLine(*sample, x, x + size * H(240), middle);
    }
    return out + Label(text, {x + size * 3, y}, size);
}

Extended Norm(Extended x, Extended y) {
    return Sqrt(x * x + y * y);
}

}  // namespace

Expected<std::string> KinematicsSvgDocument(const MechanismState& s,
                                            const KinematicsSvgOptions& options) {
    const Extended width = options.width, height = options.height;
    const Extended font = std::clamp(width / 48, Extended{8}, Extended{22});
    // The figure repeats after the crank turns that close the path.
    const Extended phi = ReducedDegrees(options.angle, TrochoidOf(s).crankTurns) * kTwoPi / 360;
    const PointKinematics k = KinematicsAt(s, phi);
    const PathKinematics path = PathKinematicsOf(s);
    const MovingTrain train(s, phi);
    const bool idler = s.trainMode == kSunIdlerPlanet;
    const Extended l1 = s.l1, l2 = s.l2, r1 = s.r1, r2 = s.r2;

    // The figure holds the train, the path, the centrodes and the inflection
    // circle; a centre of curvature far beyond them is left outside.
    Extended reach = std::max({Abs(l1) + Abs(r2), Abs(l1) + Abs(l2), Abs(r1),
                               idler ? Abs(train.idlerDistance) + Abs(r2) : Extended{0}});
    if (k.poleX) {
        // The inflection circle runs from P to P + d·u, on the crank's line.
        const Extended end = Norm(*k.inflectionEndX, *k.inflectionEndY);
        reach = std::max({reach, Extended{*path.fixedCentrodeRadius}, end});
    }
    // The legend's rows: four of speeds and scales, four of the centres and
    // circles (two without an instant centre), one of the curvature, two of
    // the Euler–Savary relation when it applies, and one naming the
    // caption's symbols.
    const std::optional<EulerSavaryTerms> terms = EulerSavaryAt(s, k);
    const int legendRows = 4 + (k.poleX ? 4 : 2) + 1 + (terms ? 2 : 0) + 1;
    const Extended legendHeight = font * H(145) * legendRows + font * 2;
    const Extended margin = font * 2;
    // The figure square, the legend right under it.
    const Extended room = height - legendHeight - margin * H(340);
    const Box box{margin, margin * H(240), width - 2 * margin, std::min(room, width - 2 * margin)};
    if (box.width < font * 10 || box.height < font * 10)
        return Expected<std::string>::Failure(
            std::string(text::Get(text::Id::TooSmallForConstruction)));
    // Room for an arrow at the tracer's farthest point.
    const PlacedFigure figure{CommonPlacement(reach * H(120), box)};

    const Point pivot = figure.At({0, 0});
    const Point planet = figure.At(train.PlanetCentre());
    const Point tracer = figure.At(train.Tracer());

    std::string doc = SvgHeader(options.width, options.height);
    doc += "<clipPath id=\"figure\"><rect x=\"" + SvgNumber(box.x) + "\" y=\"" + SvgNumber(box.y) +
           "\" width=\"" + SvgNumber(box.width) + "\" height=\"" + SvgNumber(box.height) +
           "\"/></clipPath>\n";
    std::string caption =
        text::Format(text::Id::FigureCrankAngle, {RatiosCaption(s), CrankAngleText(options.angle)});
    // A huge angle's turns would shrink the title out of sight: then the
    // crank's place in its turn alone.
    if (FittedFontSize(caption, width - 2 * margin, font * H(110)) < font * H(70))
        caption = text::Format(text::Id::FigureCrankAngle,
                               {RatiosCaption(s), CrankPlaceText(options.angle)});
    doc += CentredText(caption, width / 2, margin * H(120),
                       FittedFontSize(caption, width - 2 * margin, font * H(110)));

    // The train: wheels thin and grey, crank and arm as in the train figure.
    const Stroke wheel{kWheelColour, H(120)};
    doc += Circle(pivot, figure.Length(r1), wheel);
    doc += Circle(planet, figure.Length(r2), wheel);
    if (idler) doc += Circle(figure.At(train.IdlerCentre()), figure.Length(r2), wheel);
    Expected<std::string> curve =
        PlacedPathElement(TrochoidOf(s), figure.placement, PathStyle{kPathColour, 2, ""});
    if (!curve) return curve;
    doc += *curve;

    // The centrodes, the instant centre, the normal and the inflection circle.
    const Stroke fixedCentrode = Drawn(palette::kFixedCentrode, 2);
    const Stroke movingCentrode = Drawn(palette::kMovingCentrode, 2);
    const Stroke inflectionCircle = Drawn(palette::kInflectionCircle, 2);
    const Stroke normal = Drawn(palette::kPole, H(120));
    Point pole{};
    if (k.poleX) {
        pole = figure.At({*k.poleX, *k.poleY});
        doc += Circle(pivot, figure.Length(*path.fixedCentrodeRadius), fixedCentrode);
        doc += Circle(planet, figure.Length(*path.movingCentrodeRadius), movingCentrode);
        const Point end = figure.At({*k.inflectionEndX, *k.inflectionEndY});
        doc += Circle({(pole.x + end.x) / 2, (pole.y + end.y) / 2},
                      figure.Length(*path.inflectionDiameter) / 2, inflectionCircle);
        doc += Line(pole, tracer, normal);
    }

    // The osculating circle and its centre.
    const Stroke osculating = Drawn(palette::kOsculating, H(220));
    const bool hasCentre = k.centreX.has_value();
    Point centre{};
    if (hasCentre) {
        centre = figure.At({*k.centreX, *k.centreY});
        const Extended radius = Norm(Extended{k.x} - *k.centreX, Extended{k.y} - *k.centreY);
        doc += Circle(centre, figure.Length(radius), osculating);
        doc += Line(tracer, centre, Stroke{kCurvatureColour, H(120)});
    }

    // Crank and arm over the construction, the joints as dots.
    const Stroke link{kLinkColour, H(320)};
    doc += Line(pivot, planet, link);
    doc += Line(planet, tracer, link);
    doc += Dot(pivot, font * H(30), kInk);
    doc += Dot(planet, font * H(30), kLinkColour);
    doc += Dot(tracer, font * H(30), kInk);

    // Arrows to the scales of the screen's: the path's greatest speed and
    // greatest acceleration each drawn as long as half the path's reach.
    const std::optional<velocity::ArrowScales> scales = velocity::ArrowScalesOf(s, 1);
    const Extended velocityScale = scales ? scales->perVelocity : Extended{0};
    const Extended accelerationScale = scales ? scales->perAcceleration : Extended{0};
    const Stroke velocity = Drawn(palette::kTracerVelocity, 3);
    const Stroke acceleration = Drawn(palette::kTracerAcceleration, 3);
    const Stroke planetVelocity = Drawn(palette::kPlanetVelocity, 3);
    const Stroke planetAcceleration = Drawn(palette::kPlanetAcceleration, 3);
    const Extended head = font * H(80), px = figure.placement.scale;
    doc += Arrow(tracer, px * velocityScale * k.vx, -px * velocityScale * k.vy, velocity, head);
    doc += Arrow(planet, px * velocityScale * k.planetVx, -px * velocityScale * k.planetVy,
                 planetVelocity, head);
    doc += Arrow(tracer, px * accelerationScale * k.ax, -px * accelerationScale * k.ay,
                 acceleration, head);
    doc += Arrow(planet, px * accelerationScale * k.planetAx, -px * accelerationScale * k.planetAy,
                 planetAcceleration, head);

    // Few, short labels on the figure; the values go into the legend.
    doc += PointLabel("O", pivot, font);
    doc += PointLabel("C", planet, font);
    doc += PointLabel("T", tracer, font);
    if (k.poleX) {
        doc += Dot(pole, font * H(30), kPoleColour);
        doc += PointLabel("P", pole, font);
    }
    const bool centreShown = hasCentre && centre.x >= box.x && centre.x <= box.x + box.width &&
                             centre.y >= box.y && centre.y <= box.y + box.height;
    if (centreShown) {
        doc += Dot(centre, font * H(25), kCurvatureColour);
        doc += PointLabel("T\u2080", centre, font);
    }

    // The legend.
    const Extended x = margin, size = font * H(82), row = font * H(145);
    Extended y = box.y + box.height + font * H(160);
    doc += "<rect x=\"" + SvgNumber(margin / 2) + "\" y=\"" + SvgNumber(y - font * H(130)) +
           "\" width=\"" + SvgNumber(width - margin) + "\" height=\"" +
           SvgNumber(legendHeight - font * H(50)) +
           "\" fill=\"none\" stroke=\"#808080\" stroke-width=\"1\"/>\n";
    const auto add = [&](const std::string& text, const Stroke* sample,
                         const Stroke* second = nullptr) {
        doc += LegendRow(text, sample, x, y, size, second);
        y += row;
    };
    using text::Format;
    using text::Id;
    // Values below the rounding of their terms read as 0, as on the screen.
    const ShownKinematics shown = ShownKinematicsOf(s, k);
    // Each arrow's own sample: the tracer's and the planet centre's apart.
    add(Format(Id::FigureTracer, {Value(shown.speed), Value(shown.acceleration)}), &velocity,
        &acceleration);
    add(Format(Id::FigurePlanetCentre, {Value(shown.planetSpeed), Value(shown.planetAcceleration)}),
        &planetVelocity, &planetAcceleration);
    add(Format(Id::FigureVelocityScale, {Value(static_cast<double>(velocityScale))}), &velocity,
        &planetVelocity);
    add(Format(Id::FigureAccelerationScale, {Value(static_cast<double>(accelerationScale))}),
        &acceleration, &planetAcceleration);
    if (k.poleX) {
        const bool pair = s.trainMode == kExternalPair;
        const std::string_view noWheel = text::Get(Id::FigureNoWheelCircle);
        // At a cusp T stands on P and has no velocity to be perpendicular to.
        add(Format(shown.bend == PathBend::Cusp ? Id::FigureInstantCentreAtCusp
                                                : Id::FigureInstantCentre,
                   {Value(*path.fixedCentrodeRadius)}),
            &normal);
        add(Format(Id::FigureFixedCentrode, {Value(*path.fixedCentrodeRadius),
                                             pair ? text::Get(Id::FigureSunPitchCircle) : noWheel}),
            &fixedCentrode);
        add(Format(Id::FigureMovingCentrode,
                   {Value(*path.movingCentrodeRadius),
                    pair ? text::Get(Id::FigurePlanetPitchCircle) : noWheel}),
            &movingCentrode);
        // From P = −k·l1·u/m the circle runs to P + d·u with d = −k·l1/m²,
        // the same way as P lies from O when m > 0, back towards O when m < 0.
        const bool towardsO = 1 - Extended{s.i} < 0;
        add(Format(Id::FigureInflectionCircle,
                   {Value(*path.inflectionDiameter),
                    text::Get(towardsO ? Id::FigureInflectionTowardsO
                                       : Id::FigureInflectionAwayFromO)}),
            &inflectionCircle);
    } else {
        add(std::string(text::Get(Id::FigureNoInstantCentre)), nullptr);
        add(Format(Id::FigureNoCentrodes, {Value(std::abs(s.l1))}), nullptr);
    }
    if (shown.bend == PathBend::Cusp) {
        add(std::string(text::Get(Id::FigureAtCusp)), nullptr);
    } else if (shown.bend == PathBend::Straight) {
        add(std::string(text::Get(Id::FigureStraight)), &osculating);
    } else {
        add(Format(Id::FigureOsculating,
                   {Value(shown.curvature), Value(shown.radius),
                    centreShown ? std::string_view{} : text::Get(Id::FigureCentreBeyond)}),
            &osculating);
    }
    if (terms) {
        const double left = (1 / terms->pt - 1 / terms->pt0) * terms->sinPsi;
        add("Euler\u2013Savary: (1/PT \u2212 1/PT\u2080)\u00B7sin \u03C8 = (1/" + Value(terms->pt) +
                " \u2212 1/" + Value(terms->pt0) + ")\u00B7" + Value(terms->sinPsi) + " = " +
                Value(left) + " = 1/d = " + Value(terms->inverseD),
            nullptr);
        add(std::string(text::Get(Id::FigureEulerSavaryNote)), nullptr);
    }
    add(std::string(text::Get(Id::FigureSymbols)), nullptr);
    doc += "</svg>\n";
    return doc;
}

}  // namespace zirkota
