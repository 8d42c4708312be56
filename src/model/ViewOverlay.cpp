#include "model/ViewOverlay.h"

#include "arithmetic/ExtendedMath.h"
#include "model/Constructions.h"
#include "model/FrameDrawing.h"
#include "model/OverlayLabels.h"
#include "model/TrainMotion.h"

namespace zirkota {

namespace {

// Hands every call to two canvases: the layer, and the placer's obstacles.
class TeeCanvas final : public Canvas {
  public:
    TeeCanvas(Canvas& first, Canvas& second) : first_(first), second_(second) {}
    void SetPenColor(PenColor color) override {
        first_.SetPenColor(color);
        second_.SetPenColor(color);
    }
    void Ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override {
        first_.Ellipse(x1, y1, x2, y2);
        second_.Ellipse(x1, y1, x2, y2);
    }
    void MoveTo(std::int32_t x, std::int32_t y) override {
        first_.MoveTo(x, y);
        second_.MoveTo(x, y);
    }
    void LineTo(std::int32_t x, std::int32_t y) override {
        first_.LineTo(x, y);
        second_.LineTo(x, y);
    }

  private:
    Canvas& first_;
    Canvas& second_;
};

// Draws the chosen constructions of the frame at `phi`, then hands what
// `then` needs of the frame to it.
template <typename Then>
void WithFrame(const MechanismState& state, double phi, PathCache* paths, Then then) {
    const PointKinematics point = KinematicsAt(state, phi);
    const Extended scale = state.scale;
    // The tracer and the planet centre exactly where the frame draws them.
    const Extended crank = Extended{state.scale} * state.l1;
    const Spot planet{StoreDouble(Cos(phi) * crank), StoreDouble(Sin(phi) * crank)};
    const PlanePoint tracerPoint = MovingTrain(state, phi).Tracer();
    const Spot tracer{StoreDouble(tracerPoint.x * scale), StoreDouble(tracerPoint.y * scale)};
    then(ConstructionFrame{state, phi, point, scale, planet, tracer, paths});
}

void DrawConstructionsOf(const ConstructionFrame& frame, ViewOptions options, Canvas& canvas) {
    ConstructionPen pen(frame.state, canvas);
    for (const Construction* construction : Constructions())
        if (options.Has(construction->option)) construction->draw(frame, pen);
}

// The constructions onto `canvas` and their letters placed off every line
// drawn, the frame's parts first of all.
OverlayLabels DrawAndPlace(const ConstructionFrame& frame, ViewOptions options, Canvas& canvas) {
    LabelPlacer placer = PictureLabelPlacer();
    ObstacleCanvas obstacles(placer);
    MechanismState drawn = frame.state;  // the frame's scratch fields are its own
    drawn.phi = frame.phi;
    if (frame.paths != nullptr)
        DrawFrame(drawn, obstacles, *frame.paths);
    else
        DrawFrame(drawn, obstacles);
    TeeCanvas tee(canvas, obstacles);
    DrawConstructionsOf(frame, options, tee);
    return PlaceOverlayLabels(frame, options, placer, obstacles.Path());
}

// Takes the calls and draws nothing.
class NoCanvas final : public Canvas {
  public:
    void SetPenColor(PenColor) override {}
    void Ellipse(std::int32_t, std::int32_t, std::int32_t, std::int32_t) override {}
    void MoveTo(std::int32_t, std::int32_t) override {}
    void LineTo(std::int32_t, std::int32_t) override {}
};

}  // namespace

void DrawConstructions(const MechanismState& state, double phi, ViewOptions options, Canvas& canvas,
                       PathCache* paths) {
    if (!options.Any()) return;
    WithFrame(state, phi, paths,
              [&](const ConstructionFrame& frame) { DrawConstructionsOf(frame, options, canvas); });
}

void DrawViewOverlay(const MechanismState& state, double phi, ViewOptions options, Canvas& canvas,
                     PathCache* paths) {
    if (!options.Any()) return;
    WithFrame(state, phi, paths, [&](const ConstructionFrame& frame) {
        DrawOverlayLabels(state, DrawAndPlace(frame, options, canvas), canvas);
    });
}

OverlayLabels ViewOverlayLabels(const MechanismState& state, double phi, ViewOptions options) {
    OverlayLabels labels;
    if (!options.Any()) return labels;
    WithFrame(state, phi, nullptr, [&](const ConstructionFrame& frame) {
        NoCanvas none;
        labels = DrawAndPlace(frame, options, none);
    });
    return labels;
}

}  // namespace zirkota
