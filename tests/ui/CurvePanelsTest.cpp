// The panels of the named curves on Qt's offscreen platform: the words they
// show. The pointer over each named point of the family map names that
// curve beside the map, and the arrow keys go through the same points; the
// design panel lists, for a wish, the renderer's designs in their order,
// each with the name its entries are recognised as.

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

#include <cmath>

#include "form/DesignProposals.h"
#include "outputs/CurveDesign.h"
#include "outputs/FamilyMap.h"
#include "ui/DesignPanel.h"
#include "ui/FamilyMapPanel.h"
#include "ui/PictureMenu.h"
#include "ui/ShownText.h"
#include "ui/Unit1.h"

using namespace zirkota;

namespace {

QPoint WidgetPoint(const NamedMapPoint& point) {
    return {static_cast<int>(std::lround(static_cast<double>(point.x) * kFamilyMapScale)),
            static_cast<int>(std::lround(static_cast<double>(point.y) * kFamilyMapScale))};
}

}  // namespace

class CurvePanelsTest : public QObject {
    Q_OBJECT
  private slots:
    void NamedPointsShowTheirNames() {
        TForm1 form;
        form.show();
        form.Button1->click();
        form.Menu()->ShowCurveFamily();
        auto* map = form.findChild<FamilyMapView*>();
        auto* name = form.findChild<QLabel*>(QStringLiteral("FamilyPointName"));
        QVERIFY(map != nullptr && name != nullptr);
        const std::vector<NamedMapPoint> points = NamedMapPoints();
        for (const NamedMapPoint& point : points) {
            // The pointer's move as the window system sends it (QTest's
            // moves the offscreen cursor, which reaches the widget once).
            const QPointF at = WidgetPoint(point);
            QMouseEvent move(QEvent::MouseMove, at, map->mapToGlobal(at), Qt::NoButton,
                             Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(map, &move);
            QVERIFY2(name->text().startsWith(QString::number(point.number) + QLatin1Char(' ') +
                                             QString::fromStdString(point.name) + QLatin1Char(':')),
                     qPrintable(name->text() + QStringLiteral(" at ") +
                                QString::fromStdString(point.name)));
        }
        // The arrow keys from the last point come round to the first.
        map->setFocus();
        QTest::keyClick(map, Qt::Key_Right);
        QCOMPARE(map->Shown(), 0);
        QVERIFY(name->text().contains(QString::fromStdString(points.front().name)));
    }

    void DesignsListTheRenderersProposals() {
        TForm1 form;
        form.Menu()->ShowDesignPanel();
        auto* panel = form.findChild<DesignPanel*>();
        QVERIFY(panel != nullptr);
        auto* named = panel->findChild<QComboBox*>();
        named->setCurrentIndex(named->findData(QStringLiteral("deltoid")));
        for (QPushButton* button : panel->findChildren<QPushButton*>())
            if (button->text() == ShownText(text::Id::DesignPropose)) button->click();
        const auto* list = panel->findChild<QListWidget*>(QStringLiteral("DesignList"));
        CurveWish wish;
        wish.named = NamedCurveKey("deltoid");
        const std::vector<DesignCandidate> designs = DesignCurves(wish);
        QCOMPARE(list->count(), static_cast<int>(designs.size()));
        QVERIFY(list->count() > 0);
        for (int row = 0; row < list->count(); ++row) {
            const DesignCandidate& c = designs[static_cast<std::size_t>(row)];
            const QString text = list->item(row)->text();
            QVERIFY2(text.startsWith(QStringLiteral("deltoid: cusped, 3 lobes")), qPrintable(text));
            QVERIFY2(
                text.endsWith(QStringLiteral("v %1, w %2, l1 %3, l2 %4")
                                  .arg(c.v)
                                  .arg(c.w)
                                  .arg(QString::fromStdString(c.l1), QString::fromStdString(c.l2))),
                qPrintable(text));
        }
    }
};

QTEST_MAIN(CurvePanelsTest)
#include "CurvePanelsTest.moc"
