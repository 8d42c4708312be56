#pragma once

#include <string>

#include "arithmetic/ExtendedMath.h"
#include "model/MechanismState.h"

namespace zirkota {

// The pieces of text the vector outputs share.

// A coordinate with three decimals ("12.500"), never "-0.000".
std::string SvgNumber(Extended value);

// Text fit for SVG character data and attribute values.
std::string EscapeXml(const std::string& text);

// The XML declaration, the <svg> element of `width` by `height` pixels and a
// white background.
std::string SvgHeader(int width, int height);

// The fonts the captions ask for; all three share one set of advance widths.
inline constexpr const char* kCaptionFonts = "Liberation Sans, Arial, Helvetica, sans-serif";

// The width of UTF-8 `text` set in those fonts at `size` pixels.
Extended CaptionWidth(const std::string& text, Extended size);

// The largest size up to `largest` at which `text` is no wider than `width`.
Extended FittedFontSize(const std::string& text, Extended width, Extended largest);

// A <text> element centred on x with its baseline at y.
std::string CentredText(const std::string& text, Extended x, Extended y, Extended size);

// "v = 3, w = 1, l1 = 80, l2 = 20" for accepted entries.
std::string EntriesCaption(const MechanismState& state);

// The entries with the two ratios as the window shows them:
// "v = 3, w = 1, l1 = 80, l2 = 20; i = 3.0000, λ = 4.0000".
std::string RatiosCaption(const MechanismState& state);

}  // namespace zirkota
