#pragma once

#include <optional>
#include <string>

#include "canvas/PixelCanvas.h"
#include "form/AcceptedEntries.h"
#include "form/Scene.h"
#include "model/Expected.h"
#include "model/MechanismState.h"
#include "outputs/KinematicsPlots.h"

namespace zirkota {

// What the page's plots panel and its downloads show of the last accepted
// curve: the plots drawn once, the cursor alone at the crank angle of the
// frame on the screen, and the renderer's files at that angle; and the
// picture menu's other files, the picture on the screen and the curve's.
class PagePlots {
  public:
    enum class Document {
        Plots = 1,           // the plots without a cursor
        Cursor,              // the cursor's elements at the frame's angle; empty without a frame
        PlotsSvg,            // --plots-svg with --angle at the frame's angle
        PlotsPdf,            // --plots-pdf with it
        KinematicsCsv,       // --kinematics-csv
        PicturePng,          // the picture the screen shows, constructions and all, as --png
        PictureSvg,          // the frame's calls on the screen as --svg
        PathSvg,             // --path-svg of the accepted curve
        Facts,               // --facts of the accepted curve
        ConstructionFigure,  // --kinematics-svg with --angle at the frame's angle
    };

    // `shown` is the picture the screen shows.
    PagePlots(const form::Scene& shell, const PixelCanvas& shown) : shell_(shell), shown_(shown) {}

    // Counts the accepted curves seen: it changes when GO has accepted other
    // entries since the last look.
    int Generation();
    // The document for the curve and the frame as they are now; the reason
    // when it cannot be made.
    Expected<std::string> Make(Document document);
    // The frame's crank angle in degrees as --angle takes it ("12.34");
    // empty without a frame on the screen.
    std::string AngleText() const;
    // The curve's file name before its ending ("zirkota-v3-w1-l80-l20").
    std::string FileStem();
    // The picture's file name before its ending, with the frame on the
    // screen ("zirkota-v3-w1-l80-l20-frame12"), "zirkota" before any GO.
    std::string PictureStem() const;

  private:
    const Expected<MechanismState>& Curve();
    KinematicsPlotsOptions AtFrame() const;

    const form::Scene& shell_;
    const PixelCanvas& shown_;
    std::optional<AcceptedEntries> entries_;
    Expected<MechanismState> curve_ = Expected<MechanismState>::Failure("no GO accepted yet");
    int generation_ = 0;
};

}  // namespace zirkota
