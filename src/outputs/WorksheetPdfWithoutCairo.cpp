// Builds without cairo (the ARM64 and WebAssembly ones) make no PDF: a PDF
// worksheet is refused with a message, and the SVG worksheet remains.
#include "outputs/WorksheetPdf.h"

namespace zirkota {

Expected<std::string> WorksheetPdf(const std::vector<ListedCurve>&, const WorksheetOptions&) {
    return Expected<std::string>::Failure(
        "cannot make the PDF worksheet: this build has no cairo; the SVG worksheet works");
}

}  // namespace zirkota
