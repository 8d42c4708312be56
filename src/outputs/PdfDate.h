#pragma once

#include <string>

namespace zirkota {

// The creation date a PDF names, so that the same command writes the same
// bytes: the time SOURCE_DATE_EPOCH gives (whole seconds since 1970, UTC) as
// ISO 8601, "2020-03-04T05:06:07Z"; empty, for no date at all, when it is
// not set or not such a number.
std::string PdfCreationDate();

}  // namespace zirkota
