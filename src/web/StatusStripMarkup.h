#pragma once

#include <string>

namespace zirkota::web {

// The strip of lines under the picture (form::kStatusStrip) as a plain block
// of the page, below the form: GO's line, which a screen reader announces as
// a status, the readouts for the eye, following every tick, and the readouts
// again for the ear, in a polite live region that the page's script updates
// at most once a second, hidden from the eye.
std::string StatusStripMarkup();

// The strip's size, font and lines as CSS rules.
std::string StatusStripStyle();

}  // namespace zirkota::web
