#pragma once

// Qt stand-ins for the classic controls the window is built from. Each one is
// created with its parent and its stored properties; positions and sizes are
// pixels from the parent's top-left corner.

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <QWidget>

#include <optional>

#include "run/RunPorts.h"

namespace zirkota {

// A push button. Enter and Return press it while it has the focus (as Space
// does); it is never a default button. Disabling it while it has the focus
// hands the focus to the window itself rather than to the next control.
class TButton : public QPushButton, public Switch {
    Q_OBJECT
  public:
    TButton(QWidget* parent, const QString& caption);

    void SetEnabled(bool enabled) override;
    bool Enabled() const override { return isEnabled(); }

  protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// A single-line entry with the sunken border; a Tab into it selects its text.
// A text the program sets is shown from its start, sign and leading digits
// first, however long it is; only what the user types follows the cursor.
class TEdit : public QLineEdit {
    Q_OBJECT
  public:
    TEdit(QWidget* parent, const QString& text);
    void SetText(const QString& text);
};

// An opaque caption whose coloured box is exactly as large as its text in its
// font, blanks included.
class TLabel : public QLabel {
    Q_OBJECT
  public:
    TLabel(QWidget* parent, const QString& caption, const QColor& color, const QFont& font);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }
};

// A frame with its caption on the top edge, filled with its colour.
class TGroupBox : public QGroupBox {
    Q_OBJECT
  public:
    TGroupBox(QWidget* parent, const QString& caption, const QColor& color);
};

// The horizontal speed track bar over the form's speed range, a tick mark at
// every position below the slot. Keys move the thumb as on the classic
// control: Left and Up a step down, Right and Down a step up, Page Up and Page
// Down by a page, Home and End to the ends.
class TTrackBar : public QSlider, public SpeedControl {
    Q_OBJECT
  public:
    explicit TTrackBar(QWidget* parent);
    int Position() const override { return value(); }

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

// The etched frame of the drawing area: two one-pixel outlines, the highlight
// one first, the shadow one over it.
class TBevel : public QWidget {
    Q_OBJECT
  public:
    explicit TBevel(QWidget* parent);

    // The palette role of the outline that shows at pixel (x, y) of a bevel
    // of the given size, or nothing where neither outline passes.
    static std::optional<QPalette::ColorRole> OutlineAt(int x, int y, int width, int height);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

// The frame timer: a precise QTimer that runs exactly while enabled with a
// nonzero interval. Setting a property to its current value leaves a running
// countdown alone; a new value restarts it. OnTimer is raised on each tick.
class TTimer : public QObject, public FrameTimer {
    Q_OBJECT
  public:
    explicit TTimer(QObject* parent);

    void SetEnabled(bool enabled) override;
    bool Enabled() const override { return enabled_; }
    void SetInterval(std::uint32_t milliseconds) override;
    std::uint32_t Interval() const override { return interval_; }

    // The countdown left until the next tick, -1 while no timer runs.
    int RemainingTime() const { return timer_.remainingTime(); }

  signals:
    void OnTimer();

  private:
    void UpdateTimer();

    QTimer timer_;
    bool enabled_ = false;
    std::uint32_t interval_ = 100;
};

}  // namespace zirkota
