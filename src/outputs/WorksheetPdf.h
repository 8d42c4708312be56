#pragma once

#include <string>
#include <vector>

#include "model/Expected.h"
#include "outputs/Worksheet.h"

namespace zirkota {

// The worksheet as PDF pages (A4 or Letter) drawn by cairo: a title line,
// then six cells a page in two columns, each with its closed path, the
// entries and ratios, and ruled lines for the answers.
Expected<std::string> WorksheetPdf(const std::vector<ListedCurve>& curves,
                                   const WorksheetOptions& options);

// The page in points (1/72 inch).
struct PageExtent {
    double width, height;
};
PageExtent PageExtentOf(PageSize page);

}  // namespace zirkota
