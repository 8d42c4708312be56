#include "ui/PressGoOnceShown.h"

#include <QWindow>

#include "ui/Unit1.h"

namespace zirkota {

namespace {
constexpr int kPollMilliseconds = 100;
constexpr int kChecksBeforePress = 5;  // on the screen this long without activation
}  // namespace

PressGoOnceShown::PressGoOnceShown(TForm1& form) : QObject(&form), form_(form) {
    connect(&form, &TForm1::OnActivate, this, &PressGoOnceShown::Press);
    connect(&poll_, &QTimer::timeout, this, &PressGoOnceShown::CheckShown);
    poll_.start(kPollMilliseconds);
}

void PressGoOnceShown::CheckShown() {
    const QWindow* handle = form_.windowHandle();
    if (handle == nullptr || !handle->isExposed()) return;
    if (++shownChecks_ >= kChecksBeforePress) Press();
}

void PressGoOnceShown::Press() {
    poll_.stop();
    if (pressed_) return;
    pressed_ = true;
    // After the activation's own handler has run.
    QTimer::singleShot(0, form_.Button1, &QPushButton::click);
}

}  // namespace zirkota
