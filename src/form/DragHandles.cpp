#include "form/DragHandles.h"

#include "model/PixelCoordinates.h"
#include "model/TrainMotion.h"

namespace zirkota::form {

namespace {

PlanePoint HandlePlace(const MovingTrain& train, DragHandle handle) {
    return handle == DragHandle::Tracer ? train.Tracer() : train.PlanetCentre();
}

std::int64_t SquaredDistance(PicturePoint a, PicturePoint b) {
    const std::int64_t dx = std::int64_t{a.x} - b.x;
    const std::int64_t dy = std::int64_t{a.y} - b.y;
    return dx * dx + dy * dy;
}

}  // namespace

EntryField FieldOf(DragHandle handle) {
    return handle == DragHandle::Tracer ? EntryField::L2 : EntryField::L1;
}

PicturePoint HandlePoint(const MechanismState& curve, double phi, DragHandle handle) {
    // The stored pixel offsets the frame draws its markers around.
    const PlanePoint place = HandlePlace(MovingTrain(curve, phi), handle);
    const double x = StoreDouble(place.x * curve.scale);
    const double y = StoreDouble(place.y * curve.scale);
    const PivotPixels px{curve.centerX, curve.centerY};
    return {px.X(x), px.Y(y)};
}

std::optional<DragHandle> HandleUnder(const MechanismState& curve, double phi, PicturePoint point,
                                      std::int32_t radius) {
    const std::int64_t reach = std::int64_t{radius} * radius;
    const std::int64_t tracer = SquaredDistance(point, HandlePoint(curve, phi, DragHandle::Tracer));
    const std::int64_t planet =
        SquaredDistance(point, HandlePoint(curve, phi, DragHandle::PlanetCentre));
    if (tracer <= reach && tracer <= planet) return DragHandle::Tracer;
    if (planet <= reach) return DragHandle::PlanetCentre;
    return std::nullopt;
}

HandleGrip::HandleGrip(const MechanismState& curve, double phi, DragHandle handle)
    : handle_(handle),
      centerX_(curve.centerX),
      centerY_(curve.centerY),
      scale_(curve.scale),
      step_(StepAtScale(curve.scale)) {
    const MovingTrain train(curve, phi);
    // The crank from the pivot at phi; the arm from the planet centre at its
    // angle (1 - i) phi, whatever the sign of l2.
    const Extended angle =
        handle == DragHandle::Tracer ? (1 - Extended{curve.i}) * phi : Extended{phi};
    const PlanePoint direction = TurningVector(1, angle, 0).End();
    directionX_ = direction.x;
    directionY_ = direction.y;
    const PlanePoint origin =
        handle == DragHandle::Tracer ? train.PlanetCentre() : PlanePoint{0, 0};
    originX_ = origin.x * scale_;
    originY_ = origin.y * scale_;
}

Extended HandleGrip::LengthAt(PicturePoint point) const {
    const Extended x = static_cast<Extended>(std::int64_t{point.x} - centerX_) - originX_;
    const Extended y = static_cast<Extended>(std::int64_t{centerY_} - point.y) - originY_;
    return Divide(x * directionX_ + y * directionY_, scale_);
}

}  // namespace zirkota::form
