#pragma once

#include <QWidget>

#include <optional>

#include "form/RatioSteps.h"
#include "model/EntryForm.h"

class QSlider;
class QSpinBox;

namespace zirkota {

class RatioStepper;
class TForm1;

// The explore strip under the lines (form::kExploreStrip): a slider for l1
// and one for l2 in whole units, the ratio control and the largest w it
// steps through. Every change goes to the form's scene as a drag's does: a
// slider's sweep with the mouse, or the ratio control's drag, is one step
// of undo; a key press or a wheel notch is one each. The controls follow
// the entries, whatever changed them.
class ExploreStrip final : public QWidget {
    Q_OBJECT
  public:
    ExploreStrip(TForm1& form, QWidget* parent);

    // The controls show the entries' texts as they are now.
    void FollowEntries();

    QSlider* Slider(EntryField field) const;
    RatioStepper* Ratio() const { return ratio_; }
    QSpinBox* Denominators() const { return denominators_; }

  private:
    QSlider* MakeSlider(EntryField field, QWidget* place);
    std::optional<form::Fraction> EntryRatio() const;

    TForm1& form_;
    QSlider* l1_ = nullptr;
    QSlider* l2_ = nullptr;
    RatioStepper* ratio_ = nullptr;
    QSpinBox* denominators_ = nullptr;
};

}  // namespace zirkota
