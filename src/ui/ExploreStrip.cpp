#include "ui/ExploreStrip.h"

#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>

#include <charconv>
#include <cmath>
#include <string>

#include "form/FormDescription.h"
#include "text/Texts.h"
#include "ui/RatioStepper.h"
#include "ui/ShownText.h"
#include "ui/Unit1.h"

namespace zirkota {

namespace {

QRect RectOf(const form::Place& place) {
    return {place.left, place.top, place.width, place.height};
}

// The whole number an entry's text reads as, if it is one.
std::optional<std::int32_t> WholeNumber(const QString& text) {
    const std::string digits = text.trimmed().toStdString();
    std::int32_t value = 0;
    const char* end = digits.data() + digits.size();
    const auto [rest, error] = std::from_chars(digits.data(), end, value);
    if (error != std::errc() || rest != end || digits.empty()) return std::nullopt;
    return value;
}

}  // namespace

ExploreStrip::ExploreStrip(TForm1& form, QWidget* parent) : QWidget(parent), form_(form) {
    setObjectName(QString::fromUtf8(form::kExploreStrip.name.data(),
                                    static_cast<qsizetype>(form::kExploreStrip.name.size())));
    setGeometry(RectOf(form::kExploreStrip.place));
    for (const form::ExploreControl& control : form::kExploreStrip.controls) {
        auto* caption = new QLabel(ShownText(control.captionText), this);
        caption->setGeometry(RectOf(control.caption));
        QWidget* widget = nullptr;
        switch (control.role) {
            case form::ExploreRole::L1:
                widget = l1_ = MakeSlider(EntryField::L1, this);
                break;
            case form::ExploreRole::L2:
                widget = l2_ = MakeSlider(EntryField::L2, this);
                break;
            case form::ExploreRole::Ratio:
                widget = ratio_ = new RatioStepper(this);
                break;
            case form::ExploreRole::Denominators:
                widget = denominators_ = new QSpinBox(this);
                denominators_->setRange(1, form::kExploreDenominatorsMax);
                denominators_->setValue(form::kRatioDenominators);
                break;
        }
        widget->setObjectName(
            QString::fromUtf8(control.name.data(), static_cast<qsizetype>(control.name.size())));
        widget->setGeometry(RectOf(control.control));
        widget->setAccessibleName(ShownText(control.accessibleName));
        caption->setBuddy(widget);
    }
    connect(ratio_, &RatioStepper::GestureBegun, this, [this] { form_.BeginGesture(); });
    connect(ratio_, &RatioStepper::GestureEnded, this, [this] { form_.EndGesture(); });
    connect(ratio_, &RatioStepper::StepAsked, this,
            [this](int direction) { form_.StepRatio(direction, denominators_->value()); });
    FollowEntries();
}

// A sweep with the mouse is one gesture; each value it passes is explored.
QSlider* ExploreStrip::MakeSlider(EntryField field, QWidget* place) {
    auto* slider = new QSlider(Qt::Horizontal, place);
    slider->setRange(form::kExploreLengthMin, form::kExploreLengthMax);
    slider->setSingleStep(1);
    slider->setPageStep(form::kExploreLengthPageStep);
    slider->setFocusPolicy(Qt::StrongFocus);
    connect(slider, &QSlider::sliderPressed, this, [this] { form_.BeginGesture(); });
    connect(slider, &QSlider::sliderReleased, this, [this] { form_.EndGesture(); });
    connect(slider, &QSlider::valueChanged, this, [this, field](int value) {
        if (!form_.ExploreEntry(field, std::to_string(value))) FollowEntries();
    });
    return slider;
}

QSlider* ExploreStrip::Slider(EntryField field) const {
    return field == EntryField::L1 ? l1_ : l2_;
}

std::optional<form::Fraction> ExploreStrip::EntryRatio() const {
    const std::optional<std::int32_t> v = WholeNumber(form_.EntryEdit(EntryField::V)->text());
    const std::optional<std::int32_t> w = WholeNumber(form_.EntryEdit(EntryField::W)->text());
    if (!v || !w || *v == 0 || *w <= 0) return std::nullopt;
    return form::Fraction{*v, *w};
}

// A length between the sliders' whole units shows at the nearest one.
void ExploreStrip::FollowEntries() {
    for (const EntryField field : {EntryField::L1, EntryField::L2}) {
        QSlider* slider = Slider(field);
        bool read = false;
        const double length = form_.EntryEdit(field)->text().toDouble(&read);
        if (!read || !std::isfinite(length)) continue;
        const QSignalBlocker quiet(slider);
        slider->setValue(static_cast<int>(std::lround(length)));
    }
    ratio_->ShowRatio(EntryRatio());
}

}  // namespace zirkota
