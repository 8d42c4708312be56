#pragma once

#include <QWidget>

#include <string>

class QLabel;

namespace zirkota {

// The strip of lines below the classic client area (form::kStatusStrip):
// what GO did, in words, and the readouts of the frame on the screen. It
// shows the texts the form's shell makes, and nothing else.
class StatusStrip final : public QWidget {
  public:
    explicit StatusStrip(QWidget* parent);

    void ShowGoLine(const std::string& text);
    void ShowReadouts(const std::string& text);

    // The texts the lines show now.
    QString GoLineText() const;
    QString ReadoutsText() const;

  private:
    QLabel* goLine_;
    QLabel* readouts_;
};

}  // namespace zirkota
