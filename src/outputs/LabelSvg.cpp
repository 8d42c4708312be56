#include "outputs/LabelSvg.h"

#include "outputs/SvgText.h"

namespace zirkota {

LabelFont CaptionLabelFont() {
    // Liberation Sans: ascenders and digits reach 0.73 em, descenders 0.21;
    // a gap of 0.15 em kept around every label.
    const auto em = [](int thousandths) { return static_cast<Extended>(thousandths) / 1000; };
    return {CaptionWidth, em(740), em(215), em(150)};
}

std::string LabelSvg(const PlacedLabel& label, Extended fontSize, Extended leaderWidth) {
    std::string svg;
    if (label.leader)
        svg += "<line class=\"leader\" x1=\"" + SvgNumber(label.from.x) + "\" y1=\"" +
               SvgNumber(label.from.y) + "\" x2=\"" + SvgNumber(label.to.x) + "\" y2=\"" +
               SvgNumber(label.to.y) + "\" stroke=\"#555555\" stroke-width=\"" +
               SvgNumber(leaderWidth) + "\"/>\n";
    svg += "<text x=\"" + SvgNumber(label.x) + "\" y=\"" + SvgNumber(label.baseline) +
           "\" font-family=\"" + kCaptionFonts + "\" font-size=\"" + SvgNumber(fontSize) +
           "\" stroke=\"#FFFFFF\" stroke-width=\"" + SvgNumber(fontSize / 4) +
           "\" stroke-linejoin=\"round\" paint-order=\"stroke\">" + EscapeXml(label.text) +
           "</text>\n";
    return svg;
}

}  // namespace zirkota
