#pragma once

#include <QWidget>

#include "form/Lesson.h"

class QLabel;
class QPushButton;

namespace zirkota {

class TForm1;

// The lesson open in the window: a small bar below the strip of lines (so
// the classic form keeps its layout), hidden until a lesson is opened, that
// shows "curve 3 of 8" with the line's comment between Previous and Next.
// Moving to a curve puts its entries in the form and presses GO, from
// angle 0; Page Down and Page Up move too, wherever the focus is but in an
// entry or on the speed bar, which keep those keys. A lesson file dropped on
// the window opens as Open lesson opens it.
class LessonBar final : public QWidget {
    Q_OBJECT
  public:
    static constexpr int kHeight = 28;

    LessonBar(TForm1& form, QWidget* surface);

    // Reads the lesson in `path` and shows its first curve; false with an
    // error box where the file cannot be read or holds no curve.
    bool Open(const QString& path);
    // The lesson's curves as `text` (named `name` in what it reports), its
    // first curve in the form; GO is left to the caller. False where it
    // holds no curve.
    bool Take(const std::string& text, const std::string& name);
    bool Next() { return Move(1); }
    bool Previous() { return Move(-1); }

    const form::Lesson& Current() const { return lesson_; }
    // The curves GO showed since the window opened, for Save lesson.
    const form::VisitedCurves& Visited() const { return visited_; }
    // A lesson file dropped on the window is opened.
    bool TakeDrop(QEvent* event);
    QString PositionText() const;

  signals:
    // A lesson was taken in.
    void Opened();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool Move(int direction);
    void ShowPosition();

    TForm1& form_;
    QWidget* surface_;
    form::Lesson lesson_;
    form::VisitedCurves visited_;
    QPushButton* previous_;
    QLabel* position_;
    QPushButton* next_;
};

}  // namespace zirkota
