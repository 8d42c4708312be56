#pragma once

#include <string>
#include <utility>
#include <vector>

#include "arithmetic/ExtendedMath.h"
#include "model/Expected.h"
#include "model/MechanismState.h"
#include "outputs/CrankAngle.h"

namespace zirkota {

struct KinematicsPlotsOptions {
    int width = 840, height = 1188;  // the proportions of an A5 page
    bool cursor = false;             // a cursor at the crank angle
    CrankAngle angle;
};

// What the plots draw, in picture pixels with y down: an SVG document or a
// PDF page implements it.
class PlotDrawing {
  public:
    struct Pen {
        const char* colour;  // "#RRGGBB"
        double width;
        const char* dash = nullptr;  // "8 4": on and off lengths
    };
    struct Rect {
        double x, y, width, height;
    };
    using Piece = std::vector<std::pair<double, double>>;

    virtual ~PlotDrawing() = default;
    virtual void Line(double x1, double y1, double x2, double y2, const Pen& pen) = 0;
    virtual void Outline(const Rect& rect, const Pen& pen) = 0;
    // Polylines, each piece on its own, clipped to `clip`.
    virtual void Curve(const std::vector<Piece>& pieces, const Rect& clip, const Pen& pen) = 0;
    // A filled triangle pointing up, centred on (x, y).
    virtual void Triangle(double x, double y, double size, const char* colour) = 0;
    // A ring filled white.
    virtual void Ring(double x, double y, double radius, const Pen& pen) = 0;
    // Text with its baseline at y, its start, middle or end at x ("start",
    // "middle", "end").
    virtual void Text(const std::string& text, double x, double y, double size, const char* anchor,
                      bool bold) = 0;
};

// The tracer's speed, the length of its acceleration and the path's signed
// curvature against the crank angle over the closed path, in three panels
// on one axis of degrees; the cusps and the inflection points marked and
// counted, and a cursor at the crank angle when asked for.
Status DrawKinematicsPlots(const MechanismState& state, const KinematicsPlotsOptions& options,
                           PlotDrawing& drawing);

// The cursor alone at options.angle, as DrawKinematicsPlots draws it with
// options.cursor: a window draws the plots once and the cursor at each frame.
Status DrawKinematicsPlotsCursor(const MechanismState& state, const KinematicsPlotsOptions& options,
                                 PlotDrawing& drawing);

// The plots as an SVG document of options.width by options.height pixels.
Expected<std::string> KinematicsPlotsSvg(const MechanismState& state,
                                         const KinematicsPlotsOptions& options);

// The cursor's elements alone, as KinematicsPlotsSvg writes them with
// options.cursor (without the document around them): a page shows the plots
// once and puts these in place of the last frame's at each frame.
Expected<std::string> KinematicsPlotsCursorSvg(const MechanismState& state,
                                               const KinematicsPlotsOptions& options);

// The page of the plots as PDF: A5, in points.
inline constexpr double kPlotsPageWidth = 419.528, kPlotsPageHeight = 595.276;

// The plots as a one-page A5 PDF, centred and as large as fits: drawn by
// cairo, or where there is no cairo (the ARM64 and WebAssembly builds) by a
// plain writer with the standard PDF fonts.
Expected<std::string> KinematicsPlotsPdf(const MechanismState& state,
                                         const KinematicsPlotsOptions& options);

// The same page from the plain writer, in every build: no font file, no
// compression, the same bytes on every platform.
Expected<std::string> KinematicsPlotsPlainPdf(const MechanismState& state,
                                              const KinematicsPlotsOptions& options);

}  // namespace zirkota
