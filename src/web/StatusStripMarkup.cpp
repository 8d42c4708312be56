#include "StatusStripMarkup.h"

#include <string_view>

#include "form/FormDescription.h"
#include "outputs/SvgText.h"
#include "text/Texts.h"

namespace zirkota::web {

namespace {

using form::kStatusStrip;

std::string Escaped(std::string_view text) {
    return EscapeXml(std::string(text));
}

std::string Pixels(int value) {
    return std::to_string(value) + "px";
}

}  // namespace

std::string StatusStripMarkup() {
    const form::StripLine& go = kStatusStrip.lines[0];
    const form::StripLine& readouts = kStatusStrip.lines[1];
    std::string out = "<div id=\"" + Escaped(kStatusStrip.name) + "\">\n";
    out += "  <p id=\"" + Escaped(go.name) + "\" role=\"status\" aria-label=\"" +
           Escaped(text::Get(go.accessibleName)) + "\"></p>\n";
    // The eye's copy of the readouts, then the one a screen reader hears.
    out += "  <p id=\"" + Escaped(readouts.name) + "\" aria-hidden=\"true\"></p>\n";
    out += "  <p id=\"" + Escaped(readouts.name) +
           "Live\" role=\"status\" aria-live=\"polite\" aria-atomic=\"true\" aria-label=\"" +
           Escaped(text::Get(readouts.accessibleName)) + "\"></p>\n";
    return out + "</div>\n";
}

// The strip flows as a block below the form, at the description's left edge
// and width at most; its lines wrap where the screen is narrower.
std::string StatusStripStyle() {
    const form::Place& place = kStatusStrip.place;
    const std::string line = Pixels(kStatusStrip.lineHeight);
    std::string style = "#" + std::string(kStatusStrip.name) + " { margin: 0 0 0 " +
                        Pixels(place.left) + "; max-width: " + Pixels(place.width) +
                        "; min-height: " + Pixels(place.height) +
                        "; font: " + Pixels(form::kFormFont.pixelHeight) +
                        " \"Liberation Serif\", \"Times New Roman\", serif; color: #000000; }\n";
    style += "#" + std::string(kStatusStrip.name) + " > p { margin: 0; min-height: " + line +
             "; line-height: " + line + "; }\n";
    // Heard, not seen.
    style += "#" + std::string(kStatusStrip.lines[1].name) +
             "Live { position: absolute; width: 1px; height: 1px; min-height: 0; overflow: hidden; "
             "clip-path: inset(50%); white-space: nowrap; }\n";
    return style;
}

}  // namespace zirkota::web
