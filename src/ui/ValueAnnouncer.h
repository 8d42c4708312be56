#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>

#include <array>

namespace zirkota {

class TForm1;

// The lengths said to a screen reader as they are explored: after a drag
// step, a nudge, a slider's move or undo, the length that changed is given
// with its name and unit ("l2 = 23.5 length units") as the accessible
// description of the picture (where its handle lies) and of its slider in
// the explore strip. While the values keep changing they are said at most
// once a second, and the last one always: a drag does not flood the reader.
class ValueAnnouncer final : public QObject {
    Q_OBJECT
  public:
    explicit ValueAnnouncer(TForm1& form);

    // The entries changed by exploring: said now, or when a second has
    // passed since the last time.
    void EntriesChanged();

    // The gap kept between two announcements.
    static constexpr int kIntervalMs = 1000;

  private:
    void SayNow();

    TForm1& form_;
    QTimer wait_;
    QElapsedTimer sinceSaid_;
    // l1 and l2 changed since they were last said (typing, then GO, clears).
    std::array<bool, 2> changed_{};
};

}  // namespace zirkota
