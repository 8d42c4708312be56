#include "outputs/SvgText.h"

#include <algorithm>
#include <cstdio>

#include "model/RatioFormat.h"
#include "outputs/CurveFacts.h"
#include "outputs/HelveticaMetrics.h"

namespace zirkota {

namespace {
// Anything else, such as the lambda, counts as a wide letter.
constexpr short kOtherAdvance = 700;
}  // namespace

std::string SvgNumber(Extended value) {
    std::string out = FixedText(value, 3);
    // A tiny negative value such as -0.0004 can format as "-0.000"; its sign is dropped.
    if (out == "-0.000") out = "0.000";
    return out;
}

// One pass over the input, so the ampersand of an inserted entity is not escaped again.
// Apostrophes stay as they are, so attribute values must stand in double quotes.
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

std::string SvgHeader(int width, int height) {
    const std::string w = std::to_string(width), h = std::to_string(height);
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
           w + "\" height=\"" + h + "\" viewBox=\"0 0 " + w + " " + h +
           "\">\n"
           "<rect width=\"100%\" height=\"100%\" fill=\"#FFFFFF\"/>\n";
}

Extended CaptionWidth(const std::string& text, Extended size) {
    long thousandths = 0;
    for (unsigned char c : text) {
        if (c >= 0x80 && c < 0xC0) continue;  // inside a UTF-8 sequence
        thousandths += c >= 32 && c < 127 ? kHelveticaAdvance[static_cast<std::size_t>(c - 32)]
                                          : kOtherAdvance;
    }
    return static_cast<Extended>(thousandths) * size / 1000;
}

Extended FittedFontSize(const std::string& text, Extended width, Extended largest) {
    // Width grows in proportion to size, so one measurement at size 1 is enough: text 36 wide
    // there fits 720 pixels at size 20.
    const Extended atOne = CaptionWidth(text, 1);
    // Empty text has no width to divide by and takes the largest size.
    if (atOne <= 0) return largest;
    return std::min(largest, width / atOne);
}

// The text is escaped here, so callers pass it plain.
std::string CentredText(const std::string& text, Extended x, Extended y, Extended size) {
    return "<text x=\"" + SvgNumber(x) + "\" y=\"" + SvgNumber(y) + "\" font-family=\"" +
           kCaptionFonts + "\" font-size=\"" + SvgNumber(size) + "\" text-anchor=\"middle\">" +
           EscapeXml(text) + "</text>\n";
}

std::string EntriesCaption(const MechanismState& state) {
    return "v = " + std::to_string(state.v) + ", w = " + std::to_string(state.w) +
           ", l1 = " + ShortestDecimal(state.l1) + ", l2 = " + ShortestDecimal(state.l2);
}

std::string RatiosCaption(const MechanismState& state) {
    // The two escapes are the UTF-8 bytes of the lambda, matching the encoding SvgHeader declares.
    // The space after them also ends the second escape, which would swallow a following hex digit.
    return EntriesCaption(state) + "; i = " + FormatRatio(state.i) +
           ", \xCE\xBB = " + FormatRatio(state.lambda);
}

}  // namespace zirkota
