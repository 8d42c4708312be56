#include "outputs/PathSvg.h"
#include "outputs/NamedCurve.h"
#include "text/Texts.h"

#include <algorithm>

namespace zirkota {

namespace {

std::string TooLong(const Trochoid& path) {
    return text::Format(text::Id::PathTooLong,
                        {std::to_string(kMaxSegments), std::to_string(path.crankTurns),
                         std::to_string(path.armTurns)});
}

}  // namespace

std::string PathData(const std::vector<CubicSegment>& segments) {
    std::string d;
    // No segments give an empty string; front() below needs at least one.
    if (segments.empty()) return d;
    // Six numbers such as 123.456 with the C and five spaces take 48 characters, so 52 a segment
    // leaves some room; longer numbers only cost a reallocation.
    d.reserve(segments.size() * 52 + 32);
    d += "M" + SvgNumber(segments.front().x0) + " " + SvgNumber(segments.front().y0);
    for (std::size_t k = 0; k < segments.size(); ++k) {
        const CubicSegment& s = segments[k];
        d += "C" + SvgNumber(s.x1) + " " + SvgNumber(s.y1) + " " + SvgNumber(s.x2) + " " +
             SvgNumber(s.y2);
        // The last segment ends at the start, which the closing Z draws to.
        if (k + 1 < segments.size())
            d += " " + SvgNumber(s.x3) + " " + SvgNumber(s.y3);
        else
            d += " " + SvgNumber(segments.front().x0) + " " + SvgNumber(segments.front().y0);
    }
    d += "Z";
    return d;
}

Expected<std::string> PlacedPathElement(const Trochoid& path, const Placement& placement,
                                        const PathStyle& style) {
    const std::int64_t count = SegmentsNeeded(path, placement.scale, kCurveTolerance);
    // The limit is checked before PathCurves is asked for that many segments, and the same count
    // is then used for drawing.
    if (count > kMaxSegments) return Expected<std::string>::Failure(TooLong(path));
    return "<path fill=\"none\" stroke=\"" + style.colour + "\" stroke-width=\"" +
           SvgNumber(style.stroke) + "\"" +
           (style.dashes.empty() ? "" : " stroke-dasharray=\"" + style.dashes + "\"") +
           " stroke-linejoin=\"round\" d=\"" + PathData(PathCurves(path, placement, count)) +
           "\"/>\n";
}

Expected<std::string> PathElement(const MechanismState& state, const Box& box,
                                  const PathStyle& style) {
    const Trochoid path = TrochoidOf(state);
    // Fitting samples the path as finely as drawing it would: refuse first.
    const Extended roughScale = std::min(box.width, box.height) / (2 * path.Reach());
    // At the rough scale a disc of radius Reach() just spans the shorter side: a 720 by 720 box
    // with l1 = 80, l2 = 20 gives 720 / 200 = 3.6 pixels per unit. The lengths must not both be 0.
    // FitPath may choose another scale, so PlacedPathElement checks the limit again.
    if (SegmentsNeeded(path, roughScale, kCurveTolerance) > kMaxSegments)
        return Expected<std::string>::Failure(TooLong(path));
    return PlacedPathElement(path, FitPath(path, box), style);
}

Extended PathCaptionSize(const std::string& caption, int width, int height) {
    // The cast comes before the division, so a shorter side of 790 gives 39.5 and not 39. PathBox
    // must use the same margin.
    const Extended margin = static_cast<Extended>(std::min(width, height)) / 20;
    // A line as tall as a twentieth of the picture at most, and no wider
    // than the picture inside its margins.
    return FittedFontSize(caption, width - 2 * margin, static_cast<Extended>(height) / 20);
}

std::string PathCaption(const MechanismState& state) {
    const std::string name = RecognitionNameText(RecogniseCurve(state));
    if (name.empty()) return RatiosCaption(state);
    return text::Format(text::Id::PathCaptionNamed, {RatiosCaption(state), name});
}

namespace {
// The box the path is fitted into: the picture inside its margin, above the
// caption when there is one.
Box PathBox(const PathSvgOptions& options, Extended captionSize) {
    const Extended width = options.width, height = options.height;
    const Extended margin = std::min(width, height) / 20;
    // For 800 by 800 with a caption of size 20, the box is 720 wide and 800 - 80 - 40 = 680 high.
    // Without a caption the size has no effect.
    const Extended captionHeight = options.caption ? 2 * captionSize : 0;
    return Box{margin, margin, width - 2 * margin, height - 2 * margin - captionHeight};
}
}  // namespace

bool PathSvgFillsItsDisc(const MechanismState& state, const PathSvgOptions& options) {
    const Trochoid path = TrochoidOf(state);
    const Box box =
        PathBox(options, PathCaptionSize(PathCaption(state), options.width, options.height));
    return FillsItsDisc(path, FitPath(path, box).scale, options.stroke);
}

Expected<std::string> PathSvgDocument(const MechanismState& state, const PathSvgOptions& options) {
    const Extended width = options.width, height = options.height;
    const Extended margin = std::min(width, height) / 20;
    const std::string caption = PathCaption(state);
    const Extended fontSize = PathCaptionSize(caption, options.width, options.height);
    PathStyle style;
    style.stroke = options.stroke;
    Expected<std::string> path = PathElement(state, PathBox(options, fontSize), style);
    if (!path) return path;

    std::string doc = SvgHeader(options.width, options.height);
    doc += *path;
    if (options.caption)
        doc += CentredText(caption, width / 2, height - margin - fontSize / 2, fontSize);
    doc += "</svg>\n";
    return doc;
}

}  // namespace zirkota
