// Builds without cairo (the ARM64 and WebAssembly ones) make no PDF: the
// plots as PDF are refused with a message, and the SVG remains.
#include "outputs/KinematicsPlots.h"

namespace zirkota {

Expected<std::string> KinematicsPlotsPdf(const MechanismState&, const KinematicsPlotsOptions&) {
    return Expected<std::string>::Failure(
        "cannot make the PDF plots: this build has no cairo; --plots-svg works");
}

}  // namespace zirkota
