#pragma once

#include <QWidget>

#include <vector>

#include "model/MechanismState.h"
#include "outputs/CurveFit.h"

class QIcon;

namespace zirkota {

// A small picture of a path (outputs/PathThumbnail), painted smoothly; the
// page draws the same curves from the same segments.
class ThumbnailView final : public QWidget {
  public:
    ThumbnailView(int size, QWidget* parent);
    // The path of accepted entries, or nothing with none.
    void Show(const MechanismState* state);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    int size_;
    std::vector<CubicSegment> curves_;
};

// The same picture as an icon, for a list of curves.
QIcon ThumbnailIcon(const MechanismState& state, int size);

}  // namespace zirkota
