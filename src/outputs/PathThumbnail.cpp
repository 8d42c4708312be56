#include "outputs/PathThumbnail.h"

#include "outputs/PathSvg.h"
#include "outputs/SvgText.h"
#include "outputs/Trochoid.h"

namespace zirkota {

namespace {
// A thumbnail is looked at, not measured: a quarter of a pixel is close
// enough, and a path that needs many more segments is a blur at this size.
constexpr std::int64_t kMostThumbnailSegments = 4000;
}  // namespace

std::vector<CubicSegment> ThumbnailCurves(const MechanismState& state, int size) {
    const Trochoid path = TrochoidOf(state);
    const Extended margin = static_cast<Extended>(size) / 16;
    const Placement placement =
        FitPath(path, Box{margin, margin, size - 2 * margin, size - 2 * margin});
    const std::int64_t count = SegmentsNeeded(path, placement.scale, Extended{1} / 4);
    if (count > kMostThumbnailSegments) return {};
    return PathCurves(path, placement, count);
}

std::string ThumbnailSvg(const MechanismState& state, int size) {
    std::string doc = SvgHeader(size, size);
    const std::vector<CubicSegment> curves = ThumbnailCurves(state, size);
    if (!curves.empty())
        doc += "<path fill=\"none\" stroke=\"#0000FF\" stroke-width=\"1\" d=\"" + PathData(curves) +
               "\"/>\n";
    return doc + "</svg>\n";
}

}  // namespace zirkota
