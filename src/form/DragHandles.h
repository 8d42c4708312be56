#pragma once

#include <cstdint>
#include <optional>

#include "arithmetic/ExtendedMath.h"
#include "form/SnappedText.h"
#include "model/EntryForm.h"
#include "model/MechanismState.h"

namespace zirkota::form {

// The points of the picture a pointer can grab: the tracer sets l2, the
// planet centre l1.
enum class DragHandle { Tracer, PlanetCentre };

EntryField FieldOf(DragHandle handle);

// How near a mouse pointer must come to a handle's marker to grab it, in
// pixels of the picture (the marker's radius is 4).
inline constexpr std::int32_t kPointerGrabRadius = 8;

// A pixel of the picture, from its top-left corner, y downwards.
struct PicturePoint {
    std::int32_t x = 0;
    std::int32_t y = 0;
    bool operator==(const PicturePoint&) const = default;
};

// Where the handle's marker is drawn in the frame of `curve` at crank angle
// `phi`, as the frame draws it.
PicturePoint HandlePoint(const MechanismState& curve, double phi, DragHandle handle);

// The handle whose marker lies within `radius` pixels of `point` (the
// nearer one; the tracer where both are as near), none when neither does.
std::optional<DragHandle> HandleUnder(const MechanismState& curve, double phi, PicturePoint point,
                                      std::int32_t radius);

// A handle held by the pointer. The length follows the pointer's signed
// projection on the direction the handle moves along at the frame that was
// on the screen when it was grabbed: the crank's for the planet centre (the
// distance from the pivot), the arm's for the tracer (the distance from the
// planet centre, negative past it). The picture's scale at the grab is the
// ruler for the whole drag, so that the value under the pointer does not run
// away as the picture fits the new lengths; the text snaps to a step of that
// scale (StepAtScale).
class HandleGrip {
  public:
    HandleGrip(const MechanismState& curve, double phi, DragHandle handle);

    DragHandle Handle() const { return handle_; }
    EntryField Field() const { return FieldOf(handle_); }
    // The length the pointer at `point` sets, in the user's unit.
    Extended LengthAt(PicturePoint point) const;
    // That length as the entry's text.
    std::string TextAt(PicturePoint point) const { return SnappedText(LengthAt(point), step_); }

  private:
    DragHandle handle_;
    std::int32_t centerX_, centerY_;
    Extended scale_;
    Extended originX_, originY_;        // pixels from the pivot, y up
    Extended directionX_, directionY_;  // a unit vector
    LengthStep step_;
};

}  // namespace zirkota::form
