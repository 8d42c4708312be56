#include "PathSvg.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "CurveFacts.h"
#include "RatioFormat.h"

namespace zirkota {

namespace {

constexpr std::int64_t kMinSegments = 8;
const char* const kFontFamily = "Liberation Sans, Arial, Helvetica, sans-serif";
const char* const kPathColour = "#0000FF";  // the path's blue, as in the window

std::string Number(Extended value) {
    std::string out = FixedText(value, 3);
    if (out == "-0.000") out = "0.000";
    return out;
}

std::string TooLong(const Trochoid& path) {
    return "the closed path needs more than " + std::to_string(kMaxSegments) +
           " curve segments (crank turns until it closes: " + std::to_string(path.crankTurns) +
           ", arm turns: " + std::to_string(path.armTurns) + ")";
}

}  // namespace

std::int64_t SegmentsNeeded(const Trochoid& path, Extended scale, Extended tolerance) {
    const Extended fourth = Abs(scale) * path.DerivativeBound(4);
    const Extended span = Sqrt(Sqrt(384 * tolerance / (Sqrt(Extended{2}) * fourth)));
    const Extended count = Ceil(kTwoPi / span);
    if (!(count < static_cast<Extended>(INT64_MAX / 2))) return INT64_MAX / 2;
    return std::max(kMinSegments, TruncateToInt64(count));
}

Placement FitPath(const Trochoid& path, const Box& box) {
    // The extent is taken from points a quarter segment apart, with segments
    // fine enough for a drawing as large as the box at the path's reach; the
    // curve strays beyond them by far less than a pixel.
    const Extended roughScale = std::min(box.width, box.height) / (2 * path.Reach());
    const std::int64_t count = 4 * SegmentsNeeded(path, roughScale, kCurveTolerance);
    Extended minX = path.l1 + path.l2, maxX = minX, minY = 0, maxY = 0;
    for (std::int64_t k = 1; k < count; ++k) {
        const Trochoid::Point p =
            path.At(kTwoPi * static_cast<Extended>(k) / static_cast<Extended>(count));
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    // A path that is a straight stroke has no extent across it; only the
    // other direction limits the scale then.
    const Extended spanX = maxX - minX, spanY = maxY - minY;
    const Extended tiny = path.Reach() / PowerOfTen(12);
    Extended scale = 0;
    if (spanX > tiny) scale = box.width / spanX;
    if (spanY > tiny) scale = scale == 0 ? box.height / spanY : std::min(scale, box.height / spanY);
    Placement placement;
    placement.scale = scale;
    placement.originX = box.x + box.width / 2 - scale * (minX + maxX) / 2;
    placement.originY = box.y + box.height / 2 + scale * (minY + maxY) / 2;
    return placement;
}

std::vector<CubicSegment> PathCurves(const Trochoid& path, const Placement& placement,
                                     std::int64_t count) {
    const Extended s = placement.scale;
    auto toX = [&](Extended x) { return placement.originX + s * x; };
    auto toY = [&](Extended y) { return placement.originY - s * y; };
    std::vector<CubicSegment> segments;
    segments.reserve(static_cast<std::size_t>(count));
    const Extended span = kTwoPi / static_cast<Extended>(count);
    Trochoid::Point p = path.At(0);
    Trochoid::Point dp = path.Velocity(0);
    const Trochoid::Point first = p;
    for (std::int64_t k = 0; k < count; ++k) {
        CubicSegment seg;
        seg.t0 = span * static_cast<Extended>(k);
        seg.t1 = k + 1 == count ? kTwoPi : span * static_cast<Extended>(k + 1);
        const Extended h = seg.t1 - seg.t0;
        Trochoid::Point q = k + 1 == count ? first : path.At(seg.t1);
        const Trochoid::Point dq = path.Velocity(seg.t1);
        seg.x0 = toX(p.x);
        seg.y0 = toY(p.y);
        seg.x1 = toX(p.x + dp.x * h / 3);
        seg.y1 = toY(p.y + dp.y * h / 3);
        seg.x2 = toX(q.x - dq.x * h / 3);
        seg.y2 = toY(q.y - dq.y * h / 3);
        seg.x3 = toX(q.x);
        seg.y3 = toY(q.y);
        segments.push_back(seg);
        p = q;
        dp = dq;
    }
    return segments;
}

Trochoid::Point BezierAt(const CubicSegment& s, Extended u) {
    const Extended v = 1 - u;
    const Extended b0 = v * v * v, b1 = 3 * v * v * u, b2 = 3 * v * u * u, b3 = u * u * u;
    return {b0 * s.x0 + b1 * s.x1 + b2 * s.x2 + b3 * s.x3,
            b0 * s.y0 + b1 * s.y1 + b2 * s.y2 + b3 * s.y3};
}

std::string PathData(const std::vector<CubicSegment>& segments) {
    std::string d;
    if (segments.empty()) return d;
    d.reserve(segments.size() * 52 + 32);
    d += "M" + Number(segments.front().x0) + " " + Number(segments.front().y0);
    for (std::size_t k = 0; k < segments.size(); ++k) {
        const CubicSegment& s = segments[k];
        d += "C" + Number(s.x1) + " " + Number(s.y1) + " " + Number(s.x2) + " " + Number(s.y2);
        // The last segment ends at the start, which the closing Z draws to.
        if (k + 1 < segments.size())
            d += " " + Number(s.x3) + " " + Number(s.y3);
        else
            d += " " + Number(segments.front().x0) + " " + Number(segments.front().y0);
    }
    d += "Z";
    return d;
}

std::string EscapeXml(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::string EntriesCaption(const MechanismState& state) {
    return "v = " + std::to_string(state.v) + ", w = " + std::to_string(state.w) +
           ", l1 = " + ShortestDecimal(state.l1) + ", l2 = " + ShortestDecimal(state.l2);
}

std::string PathElement(const MechanismState& state, const Box& box, std::string& error) {
    const Trochoid path = TrochoidOf(state);
    const Extended roughScale = std::min(box.width, box.height) / (2 * path.Reach());
    if (SegmentsNeeded(path, roughScale, kCurveTolerance) > kMaxSegments) {
        error = TooLong(path);
        return {};
    }
    const Placement placement = FitPath(path, box);
    const std::int64_t count = SegmentsNeeded(path, placement.scale, kCurveTolerance);
    if (count > kMaxSegments) {
        error = TooLong(path);
        return {};
    }
    return std::string("<path fill=\"none\" stroke=\"") + kPathColour +
           "\" stroke-width=\"1\" stroke-linejoin=\"round\" d=\"" +
           PathData(PathCurves(path, placement, count)) + "\"/>\n";
}

std::string PathSvgDocument(const MechanismState& state, const PathSvgOptions& options,
                            std::string& error) {
    const Extended width = options.width, height = options.height;
    const Extended margin = std::min(width, height) / 20;
    const Extended fontSize = std::clamp(std::min(width, height) / 50, Extended{8}, Extended{24});
    const Extended captionHeight = options.caption ? 2 * fontSize : 0;
    Box box{margin, margin, width - 2 * margin, height - 2 * margin - captionHeight};
    const std::string path = PathElement(state, box, error);
    if (path.empty()) return {};

    std::string doc = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    doc += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(options.width) +
           "\" height=\"" + std::to_string(options.height) + "\" viewBox=\"0 0 " +
           std::to_string(options.width) + " " + std::to_string(options.height) + "\">\n";
    doc += "<rect width=\"100%\" height=\"100%\" fill=\"#FFFFFF\"/>\n";
    doc += path;
    if (options.caption) {
        const std::string caption = EntriesCaption(state) + "; i = " + FormatRatio(state.i) +
                                    ", \xCE\xBB = " + FormatRatio(state.lambda);
        doc += "<text x=\"" + Number(width / 2) + "\" y=\"" +
               Number(height - margin - fontSize / 2) + "\" font-family=\"" + kFontFamily +
               "\" font-size=\"" + Number(fontSize) + "\" text-anchor=\"middle\">" +
               EscapeXml(caption) + "</text>\n";
    }
    doc += "</svg>\n";
    return doc;
}

}  // namespace zirkota
