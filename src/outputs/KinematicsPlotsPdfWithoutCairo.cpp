// Builds without cairo (the ARM64 and WebAssembly ones) write the plots'
// PDF with the plain writer.
#include "outputs/KinematicsPlots.h"

namespace zirkota {

Expected<std::string> KinematicsPlotsPdf(const MechanismState& state,
                                         const KinematicsPlotsOptions& options) {
    return KinematicsPlotsPlainPdf(state, options);
}

}  // namespace zirkota
