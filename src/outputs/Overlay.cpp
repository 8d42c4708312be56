#include "Overlay.h"

#include <algorithm>

#include "CurveFit.h"
#include "PathSvg.h"
#include "SvgText.h"
#include "Worksheet.h"

namespace zirkota {

namespace {
constexpr const char* kColours[] = {"#1F4FD1", "#D1221F", "#1E8C32", "#8A2BE2", "#E07B00",
                                    "#00838F", "#A0522D", "#C2185B", "#333333"};
}  // namespace

const char* OverlayColour(int k) {
    constexpr int count = static_cast<int>(sizeof kColours / sizeof kColours[0]);
    return kColours[k % count];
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
            size, FittedFontSize(RatiosCaption(curve.state), width - 2 * margin - 3 * size, size));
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
        Expected<std::string> element = PlacedPathElement(path, placement, style);
        const std::string where = listName + ":" + std::to_string(curve.line) + ": ";
        if (!element) {
            listed.messages.push_back({curve.line, where + element.Error() + "; line skipped"});
            continue;
        }
        if (FillsItsDisc(path, placement.scale, options.stroke))
            listed.messages.push_back({curve.line, where + kDenseWarning});
        paths += *element;
        const Extended y = height - margin - legend + (k + 1) * Extended{1.5} * size -
                           static_cast<Extended>(4) / 10 * size;
        legendText += "<line x1=\"" + SvgNumber(margin) + "\" y1=\"" + SvgNumber(y - size / 3) +
                      "\" x2=\"" + SvgNumber(margin + 2 * size) + "\" y2=\"" +
                      SvgNumber(y - size / 3) + "\" stroke=\"" + style.colour +
                      "\" stroke-width=\"" + SvgNumber(std::max(options.stroke, size / 5)) +
                      "\"/>\n<text x=\"" + SvgNumber(margin + 3 * size) + "\" y=\"" + SvgNumber(y) +
                      "\" font-family=\"" + kCaptionFonts + "\" font-size=\"" + SvgNumber(size) +
                      "\">" + EscapeXml(RatiosCaption(curve.state)) + "</text>\n";
        ++k;
    }
    overlay.drawn = k;
    overlay.messages = InLineOrder(std::move(listed.messages));
    if (k == 0) return overlay;
    overlay.document = SvgHeader(options.width, options.height) + paths + legendText + "</svg>\n";
    return overlay;
}

}  // namespace zirkota
