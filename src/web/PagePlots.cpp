#include "PagePlots.h"

#include <exception>

#include "form/AcceptedCurve.h"
#include "outputs/CrankAngle.h"
#include "outputs/KinematicsCsv.h"
#include "run/ErrorText.h"

namespace zirkota {

const Expected<MechanismState>& PagePlots::Curve() {
    const std::optional<form::AcceptedGo>& accepted = shell_.Accepted();
    if (accepted && accepted->entries != entries_) {
        entries_ = accepted->entries;
        curve_ = form::AcceptedCurve(accepted->entries);
        ++generation_;
    }
    return curve_;
}

int PagePlots::Generation() {
    (void)Curve();
    return generation_;
}

KinematicsPlotsOptions PagePlots::AtFrame() const {
    KinematicsPlotsOptions options;
    if (const auto shown = shell_.Shown()) {
        options.cursor = true;
        options.angle = CrankAngleOfRadians(shown->phi);
    }
    return options;
}

std::string PagePlots::AngleText() const {
    const KinematicsPlotsOptions options = AtFrame();
    if (!options.cursor) return {};
    const CrankAngle& angle = options.angle;
    return (angle.negative ? "-" : "") + angle.whole +
           (angle.fraction.empty() ? "" : "." + angle.fraction);
}

std::string PagePlots::FileStem() {
    return shell_.CurveFileName("", "zirkota");
}

Expected<std::string> PagePlots::Make(Document document) {
    const Expected<MechanismState>& curve = Curve();
    if (!curve) return Expected<std::string>::Failure(curve.Error());
    const KinematicsPlotsOptions options = AtFrame();
    try {
        switch (document) {
            case Document::Plots:
                return KinematicsPlotsSvg(*curve, KinematicsPlotsOptions{});
            case Document::Cursor:
                if (!options.cursor) return std::string();
                return KinematicsPlotsCursorSvg(*curve, options);
            case Document::PlotsSvg:
                return KinematicsPlotsSvg(*curve, options);
            case Document::PlotsPdf:
                return KinematicsPlotsPdf(*curve, options);
            case Document::KinematicsCsv:
                return KinematicsCsvOfRun(*curve);
        }
    } catch (const std::exception& error) {
        return Expected<std::string>::Failure(ErrorBoxText(error.what()));
    }
    return Expected<std::string>::Failure("no such document");
}

}  // namespace zirkota
