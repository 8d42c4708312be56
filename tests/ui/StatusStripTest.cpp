// The strip of lines under the picture in the window: what GO did, in
// words, and the readouts of the frame on the screen, read back from the
// widgets; the classic displays keep their texts.
#include <QLabel>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "WindowTestSupport.h"
#include "form/ViewOptionList.h"
#include "outputs/KinematicsCsv.h"
#include "run/SpeedBar.h"
#include "text/Texts.h"

namespace zirkota::window_test {
namespace {

// A row of the renderer's kinematics table (zirkota-render --kinematics-csv).
std::vector<double> CsvRow(const std::string& csv, int frame) {
    std::istringstream lines(csv);
    std::string line;
    for (int k = 0; k <= frame + 1; ++k) std::getline(lines, line);
    std::vector<double> fields;
    std::istringstream row(line);
    for (std::string field; std::getline(row, field, ',');)
        fields.push_back(std::strtod(field.c_str(), nullptr));
    return fields;
}

}  // namespace

class StatusStripTest : public WindowTest {
    Q_OBJECT

  private slots:
    // The strip lies below the classic client area, which keeps its size.
    void stripBelowTheClientArea() {
        const QPoint corner = form_->Strip->mapTo(form_.get(), QPoint(0, 0));
        const QPoint client = form_->ClientArea()->mapTo(form_.get(), QPoint(0, 0));
        QCOMPARE(corner.y() - client.y(), form::kStatusStrip.place.top);
        QVERIFY(corner.y() - client.y() >= form::kClientHeight);
        QCOMPARE(form_->ClientArea()->size(), QSize(form::kClientWidth, form::kClientHeight));
        QVERIFY(form_->height() >= TForm1::kSurfaceHeight);
        QCOMPARE(form_->Strip->GoLineText(), QString());
        QCOMPARE(form_->Strip->ReadoutsText(), QString());
    }

    void goLineForEntries_data() {
        QTest::addColumn<QString>("v");
        QTest::addColumn<QString>("w");
        QTest::addColumn<QString>("l1");
        QTest::addColumn<QString>("l2");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("i");  // the classic display, as it always was
        QTest::addColumn<int>("boxes");
        QTest::newRow("as typed") << "3"
                                  << "1"
                                  << "80"
                                  << "20"
                                  << ""
                                  << "3.0000" << 0;
        QTest::newRow("v is 0") << "0"
                                << "1"
                                << "80"
                                << "20"
                                << "GO did nothing: v is 0"
                                << "" << 0;
        QTest::newRow("hex length")
            << "3"
            << "1"
            << "0x50"
            << "20"
            << "GO did nothing: l1 \"0x50\" reads as 0: \"x\" at position 2 ends the number"
            << "" << 0;
        QTest::newRow("blank after")
            << "3"
            << "1"
            << "8.5 "
            << "20"
            << "GO: l1 \"8.5 \" read as 85: a blank at position 4 ends the number"
            << "3.0000" << 0;
        QTest::newRow("comma") << "3"
                               << "1"
                               << "1,5"
                               << "20"
                               << "GO: l1 \"1,5\" read as 1: a comma ends the number, use a point"
                               << "3.0000" << 0;
        QTest::newRow("beyond the range")
            << "99999999999"
            << "1"
            << "80"
            << "20"
            << "GO did nothing: v \"99999999999\" is beyond the whole "
               "numbers, -2147483648 to 2147483647 (up to 8 "
               "hexadecimal digits)"
            << "" << 1;
        QTest::newRow("cut i") << "-1234"
                               << "31"
                               << "80"
                               << "20" << QStringLiteral("GO: i = -39.80645161\u2026") << "-39.8065"
                               << 0;
        QTest::newRow("w below 1") << "3"
                                   << "0"
                                   << "80"
                                   << "20"
                                   << "GO did nothing: w is 0, not above 0"
                                   << "" << 1;
    }

    // GO's line for each entry, with the classic display and boxes unchanged.
    void goLineForEntries() {
        QFETCH(QString, v);
        QFETCH(QString, w);
        QFETCH(QString, l1);
        QFETCH(QString, l2);
        QFETCH(QString, line);
        QFETCH(QString, i);
        QFETCH(int, boxes);
        SetEntries(*form_, v.toLatin1().constData(), w.toLatin1().constData(),
                   l1.toLatin1().constData(), l2.toLatin1().constData());
        ClickGo(*form_);
        QCOMPARE(form_->Strip->GoLineText(), line);
        QCOMPARE(form_->Edit3->text(), i);
        QCOMPARE(presenter_.boxes.size(), boxes);
        // The line is drawn: the strip is no longer all white.
        const QImage strip = Shot(form_->Strip);
        bool inked = false;
        for (int y = 0; y < strip.height() && !inked; ++y)
            for (int x = 0; x < strip.width() && !inked; ++x)
                inked = strip.pixel(x, y) != qRgb(255, 255, 255);
        QCOMPARE(inked, !line.isEmpty());
    }

    // The readouts follow every tick, as the kinematics table has the frame,
    // stay when STOP is pressed, and go with REFRESH.
    void readoutsFollowTheRun() {
        SetEntries(*form_, "3", "1", "80", "40");
        form_->TrackBar1->setValue(20);
        ClickGo(*form_);
        const std::string csv = KinematicsCsvOfRun(form_->Mechanism());
        const double perSecond = form_->Mechanism().phiStep * 1000 / FrameIntervalAt(20);
        for (int frame = 0; frame <= 50; ++frame) {
            form_->Timer1Timer();
            const std::vector<double> row = CsvRow(csv, frame);
            char expected[400];
            std::snprintf(expected, sizeof expected,
                          "frame %d, crank %.6g\u00B0: speed %.6g/s (%.6g/rad)", frame,
                          row[1] * 180 / 3.14159265358979323846, row[6] * perSecond, row[6]);
            const QString shown = form_->Strip->ReadoutsText();
            if (frame % 100 != 0)  // a cusp's speed is rounding, not six digits of it
                QVERIFY2(shown.startsWith(QString::fromUtf8(expected)), qPrintable(shown));
            QCOMPARE(shown.contains(QStringLiteral("at a cusp")), frame % 100 == 0);
        }
        const QString last = form_->Strip->ReadoutsText();
        QTest::mouseClick(form_->Button2, Qt::LeftButton);
        QTest::qWait(50);
        QCOMPARE(form_->Strip->ReadoutsText(), last);
        QTest::mouseClick(form_->Button3, Qt::LeftButton);
        QCOMPARE(form_->Strip->ReadoutsText(), QString());
    }

    // Constructions whose values overflow are left out without a box; the
    // readout line says why, as long as they are chosen.
    void readoutsTellOfConstructionsLeftOut() {
        const QString note = QString::fromUtf8(text::Get(text::Id::ConstructionsLeftOut).data());
        form_->SetViewOptions(*form::ParseViewOptionList("velocity"));
        SetEntries(*form_, "-1", "1", "1e308", "1e308");
        ClickGo(*form_);
        form_->Timer1Timer();
        QVERIFY(presenter_.boxes.isEmpty());
        QVERIFY2(form_->Strip->ReadoutsText().endsWith("; " + note),
                 qPrintable(form_->Strip->ReadoutsText()));
        form_->SetViewOptions({});
        form_->Timer1Timer();
        QVERIFY(!form_->Strip->ReadoutsText().contains(note));
    }
};

}  // namespace zirkota::window_test

QTEST_MAIN(zirkota::window_test::StatusStripTest)
#include "StatusStripTest.moc"
