#include "PagePlots.h"

#include <exception>

#include "canvas/PngWriter.h"
#include "canvas/SvgCanvas.h"
#include "form/AcceptedCurve.h"
#include "form/ConstructionFigure.h"
#include "model/EntryForm.h"
#include "outputs/CrankAngle.h"
#include "outputs/CurveFacts.h"
#include "outputs/FileOutput.h"
#include "outputs/KinematicsCsv.h"
#include "outputs/PathSvg.h"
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

std::string PagePlots::PictureStem() const {
    const std::int32_t number = shell_.LastFrame().Number();
    const std::string frame = number >= 0 ? "-frame" + std::to_string(number) : std::string();
    return shell_.CurveFileName(frame, "zirkota");
}

Expected<std::string> PagePlots::Make(Document document) {
    // The picture is the screen's, with or without an accepted curve: the
    // pixels with the constructions, or the vector shapes of the frame alone.
    if (document == Document::PicturePng) return EncodePng(shown_);
    if (document == Document::PictureSvg) {
        SvgCanvas drawing(shown_.Width(), shown_.Height());
        for (const CanvasCall& call : shell_.LastFrame().Calls()) Replay(call, drawing);
        return drawing.Document();
    }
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
            case Document::PathSvg:
                return PathSvgDocument(*curve, PathSvgOptions{});
            case Document::Facts:
                return FactsText(FactsOf(*curve, entries_->Text(EntryField::L1),
                                         entries_->Text(EntryField::L2)));
            case Document::ConstructionFigure:
                return form::ConstructionFigureOnScreen(shell_, *curve);
            case Document::PicturePng:
            case Document::PictureSvg:
                break;
        }
    } catch (const std::exception& error) {
        return Expected<std::string>::Failure(ErrorBoxText(error.what()));
    }
    return Expected<std::string>::Failure("no such document");
}

}  // namespace zirkota
