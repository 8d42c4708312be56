#pragma once

#include <QDialog>

#include <string>

#include "model/MechanismState.h"

namespace zirkota {

// The lines of the facts box, each in two forms: as shown, numbers to six
// significant digits with a short explanation of the term beside them, and
// as copied, every number in full. The first line names the curve (the
// entries, i and lambda), the others are the "name value" lines of
// zirkota-render --facts.
struct FactsLines {
    QStringList shown;
    QStringList copied;
};
FactsLines FactsBoxLines(const MechanismState& state, const std::string& facts);

// A small box with a curve's facts as selectable text. Copying gives the
// copied form of the lines the selection touches.
class CurveFactsBox final : public QDialog {
    Q_OBJECT
  public:
    CurveFactsBox(QWidget* parent, const FactsLines& lines);
};

}  // namespace zirkota
