#include "outputs/Overlay.h"

#include <algorithm>

#include "outputs/CurveFit.h"
#include "outputs/PathSvg.h"
#include "outputs/SvgText.h"
#include "outputs/Worksheet.h"
#include "text/Texts.h"

namespace zirkota {

namespace {
// Seven dark colours, then five light ones: a curve that shares its line
// pattern with another among the first twelve (k and k + 7) differs from it
// in lightness too, so they stay apart in greyscale print.
constexpr const char* kColours[] = {"#1F4FD1", "#D1221F", "#1E8C32", "#8A2BE2",
                                    "#C05800", "#00838F", "#333333", "#E6AB02",
                                    "#66C2F5", "#7FD67F", "#F08CC8", "#B3A1E6"};
constexpr int kColourCount = static_cast<int>(sizeof kColours / sizeof kColours[0]);
// Line patterns in multiples of the line width; a solid line first.
constexpr const int kDashes[][4] = {{0, 0, 0, 0}, {8, 4, 0, 0},  {2, 3, 0, 0}, {12, 3, 2, 3},
                                    {5, 5, 0, 0}, {16, 4, 4, 4}, {1, 5, 0, 0}};
constexpr int kDashCount = static_cast<int>(sizeof kDashes / sizeof kDashes[0]);

std::string Dashes(int k, Extended width) {
    const int* pattern = kDashes[OverlayPattern(k)];
    std::string out;
    for (int n = 0; n < 4 && pattern[n] > 0; ++n)
        out += (n ? " " : "") + SvgNumber(pattern[n] * std::max(Extended{1}, width));
    return out;
}
}  // namespace

const char* OverlayColour(int k) {
    return kColours[k % kColourCount];
}

int OverlayPattern(int k) {
    // The pattern moves on by one more with each round of colours, so the
    // pair of colour and pattern repeats only after 12 × 7 curves.
    return (k + k / kColourCount) % kDashCount;
}

Overlay MakeOverlay(const std::string& listText, const std::string& listName,
                    const OverlayOptions& options) {
    ListedCurves listed = CurvesOfList(listText, listName);
    Overlay overlay;
    const Extended width = options.width, height = options.height;
    const Extended margin = std::min(width, height) / 20;
    // The legend takes a line per curve under the picture, at most a third
    // of the height.
    const int count = static_cast<int>(listed.curves.size());
    Extended size = std::clamp(std::min(width, height) / 45, Extended{6}, Extended{16});
    if (count > 0) size = std::min(size, height / 3 / (Extended{1.5} * count));
    for (const ListedCurve& curve : listed.curves)
        size = std::min(
            size, FittedFontSize(RatiosCaption(curve.state), width - 2 * margin - 4 * size, size));
    const Extended legend = count * Extended{1.5} * size;
    const Box box{margin, margin, width - 2 * margin, height - 2 * margin - legend};
    const Placement placement = CommonPlacement(LargestReach(listed.curves), box);

    std::string paths, legendText;
    int k = 0;
    for (const ListedCurve& curve : listed.curves) {
        const Trochoid path = TrochoidOf(curve.state);
        PathStyle style;
        style.colour = OverlayColour(k);
        style.stroke = options.stroke;
        style.dashes = Dashes(k, options.stroke);
        Expected<std::string> element = PlacedPathElement(path, placement, style);
        const std::string where = listName + ":" + std::to_string(curve.line) + ": ";
        if (!element) {
            listed.messages.push_back(
                {curve.line, text::Format(text::Id::ListLineSkipped, {where, element.Error()})});
            continue;
        }
        if (FillsItsDisc(path, placement.scale, options.stroke))
            listed.messages.push_back({curve.line, where + kDenseWarning});
        paths += *element;
        const Extended y = height - margin - legend + (k + 1) * Extended{1.5} * size -
                           static_cast<Extended>(4) / 10 * size;
        const Extended swatch = std::max(options.stroke, size / 5);
        const std::string swatchDashes = Dashes(k, swatch);
        legendText += "<line x1=\"" + SvgNumber(margin) + "\" y1=\"" + SvgNumber(y - size / 3) +
                      "\" x2=\"" + SvgNumber(margin + 3 * size) + "\" y2=\"" +
                      SvgNumber(y - size / 3) + "\" stroke=\"" + style.colour +
                      "\" stroke-width=\"" + SvgNumber(swatch) + "\"" +
                      (swatchDashes.empty() ? "" : " stroke-dasharray=\"" + swatchDashes + "\"") +
                      "/>\n<text x=\"" + SvgNumber(margin + 4 * size) + "\" y=\"" + SvgNumber(y) +
                      "\" font-family=\"" + kCaptionFonts + "\" font-size=\"" + SvgNumber(size) +
                      "\">" + EscapeXml(RatiosCaption(curve.state)) + "</text>\n";
        ++k;
    }
    overlay.drawn = k;
    overlay.messages = InLineOrder(std::move(listed.messages));
    if (k == 0) {
        overlay.document = Expected<std::string>::Failure(NothingDrawn(listName));
        return overlay;
    }
    overlay.document = SvgHeader(options.width, options.height) + paths + legendText + "</svg>\n";
    return overlay;
}

}  // namespace zirkota
