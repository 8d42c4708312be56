#pragma once

#include <QDialog>
#include <QWidget>

#include <vector>

#include "outputs/FamilyMap.h"

class QLabel;

namespace zirkota {

class TForm1;
class ThumbnailView;

// The family map as the renderer draws it (outputs/FamilyMap), painted
// through PainterMapDrawing at kFamilyMapScale. A press or a drag in the
// plot sets v, w and l2 (form::FamilyMapPick; l1 stays) and the window's
// path follows each move, the whole press one step of undo. The pointer
// over a named curve's point, or the arrow keys stepping through them,
// shows its name and path beside the map; Enter takes the point's entries.
class FamilyMapView final : public QWidget {
    Q_OBJECT
  public:
    FamilyMapView(TForm1& form, QWidget* parent);
    // The named point shown beside the map, or -1.
    int Shown() const { return shown_; }
    const std::vector<NamedMapPoint>& Points() const { return points_; }

  signals:
    void PointShown(int index);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void Pick(const QPointF& at);
    void ShowPoint(int index);
    int PointNear(const QPointF& at) const;

    TForm1& form_;
    std::vector<NamedMapPoint> points_;
    int shown_ = -1;
    bool pressed_ = false;
};

// The panel "Curve family…" opens: the map, and beside it the hint and the
// named point's name and thumbnail.
class FamilyMapPanel final : public QDialog {
  public:
    explicit FamilyMapPanel(TForm1& form);

  private:
    void ShowPoint(int index);

    FamilyMapView* map_;
    QLabel* name_;
    ThumbnailView* thumbnail_;
};

// The map's pixels per pixel of the picture the renderer draws.
inline constexpr double kFamilyMapScale = 0.75;

}  // namespace zirkota
