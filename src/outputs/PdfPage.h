#pragma once

#include <string>

namespace zirkota {

// A PDF file of one page, `width` by `height` points, whose content stream
// is `content` (PDF's drawing operators, uncompressed) and whose resources
// are the standard fonts of PdfText.h. The same content gives the same bytes
// everywhere: the file carries no date and no identifier.
std::string OnePagePdf(double width, double height, const std::string& content);

}  // namespace zirkota
