#pragma once

#include <QDialog>

namespace zirkota {

// A small box with a curve's facts as selectable text, one "name value" line
// each, as zirkota-render --facts prints them.
class CurveFactsBox final : public QDialog {
    Q_OBJECT
  public:
    CurveFactsBox(QWidget* parent, const QString& facts);
};

}  // namespace zirkota
