// The kinematics plots window on Qt's offscreen platform: its picture is the
// renderer's drawing painted once, the cursor moves by repainting only its
// own strip and line, and the window follows the run tick by tick. (The
// real screen, the saves and the clipboard: xvfb_plots_window.sh.)

#include <QPainter>
#include <QTest>

#include <optional>

#include "../support/AcceptedState.h"
#include "WindowTestSupport.h"
#include "outputs/CrankAngle.h"
#include "outputs/KinematicsPlots.h"
#include "ui/PainterPlotDrawing.h"
#include "ui/PictureMenu.h"
#include "ui/PlotsPicture.h"
#include "ui/PlotsWindow.h"

using namespace zirkota;
using namespace zirkota::window_test;

namespace {

// The plots with the cursor at `angle` drawn in one go, as an SVG would be.
QImage DrawnAtOnce(const MechanismState& state, const std::optional<CrankAngle>& angle) {
    const PlotsPicture sized(state);
    QImage image(PlotsPicture::kWidth, PlotsPicture::kHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setTransform(sized.ToImage());
    PainterPlotDrawing drawing(&painter);
    KinematicsPlotsOptions options;
    options.cursor = angle.has_value();
    if (angle) options.angle = *angle;
    if (!DrawKinematicsPlots(state, options, drawing)) return {};
    return image;
}

qint64 Area(const QRegion& region) {
    qint64 area = 0;
    for (const QRect& r : region) area += qint64{r.width()} * r.height();
    return area;
}

}  // namespace

class PlotsWindowTest : public WindowTest {
    Q_OBJECT

  private slots:
    void CursorMovesOverPlotsDrawnOnce() {
        for (const MechanismState& state : {test_support::AcceptedState(3, 1, 80, 20),
                                            test_support::AcceptedState(5, 3, 60, 40)}) {
            PlotsPicture picture(state);
            QCOMPARE(picture.Image(), DrawnAtOnce(state, std::nullopt));
            for (const char* degrees : {"30", "200.5", "-12.25", "1000", "0"}) {
                const std::optional<CrankAngle> angle = ParseCrankAngle(degrees);
                const QRegion changed = picture.SetCursor(angle);
                QVERIFY2(picture.Image() == DrawnAtOnce(state, angle), degrees);
                // The cursor's strips and its line of values, not the plots.
                QVERIFY2(Area(changed) < qint64{PlotsPicture::kWidth} * PlotsPicture::kHeight / 5,
                         degrees);
            }
            picture.SetCursor(std::nullopt);
            QCOMPARE(picture.Image(), DrawnAtOnce(state, std::nullopt));
        }
    }

    void WindowFollowsTheRunAndItsCurve() {
        form_->Menu()->ShowKinematicsPlots();
        QVERIFY(form_->findChild<PlotsWindow*>() == nullptr);  // waits for GO
        ClickGo(*form_);
        form_->Menu()->ShowKinematicsPlots();
        auto* window = form_->findChild<PlotsWindow*>();
        QVERIFY(window != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        auto* view = window->findChild<QWidget*>(QStringLiteral("plots"));
        QVERIFY(view != nullptr);
        QImage before;
        for (int tick = 0; tick < 3; ++tick) {
            emit form_->Timer1->OnTimer();
            const std::optional<CrankAngle> angle = CrankAngleOfRadians(form_->Shown()->phi);
            const QImage shown = Shot(view);
            QCOMPARE(shown, DrawnAtOnce(form_->Mechanism(), angle));
            QVERIFY(shown != before);
            before = shown;
        }
        // Another curve: its plots; STOP and REFRESH: no cursor.
        SetEntries(*form_, "5", "3", "60", "40");
        ClickGo(*form_);
        QCOMPARE(form_->findChildren<PlotsWindow*>().size(), 1);
        emit form_->Timer1->OnTimer();
        QCOMPARE(Shot(view),
                 DrawnAtOnce(form_->Mechanism(), CrankAngleOfRadians(form_->Shown()->phi)));
        QTest::mouseClick(form_->Button2, Qt::LeftButton);
        QTest::mouseClick(form_->Button3, Qt::LeftButton);
        QVERIFY(!form_->Shown());
        QCOMPARE(Shot(view), DrawnAtOnce(form_->Mechanism(), std::nullopt));
    }
};

QTEST_MAIN(PlotsWindowTest)
#include "PlotsWindowTest.moc"
