// The constructions over the picture in the window on Qt's offscreen
// platform: the picture menu's Show with its legend and shortcuts, a choice
// shown at once and kept for the next start, and the arrow keys stepping a
// paused run where no entry or the speed bar wants them. (Their pixels on
// the real screen against the renderer's: xvfb_overlay.sh.)

#include <QAction>
#include <QIcon>
#include <QMenu>
#include <QTest>

#include "WindowTestSupport.h"
#include "form/FormDescription.h"
#include "model/Constructions.h"
#include "ui/PictureMenu.h"
#include "ui/ShowMenu.h"
#include "ui/ShownText.h"
#include "ui/ViewOptionSettings.h"

using namespace zirkota;
using namespace zirkota::window_test;

namespace {

QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

bool SamePixels(const PixelCanvas& a, const PixelCanvas& b) {
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            if (a.Pixel(x, y) != b.Pixel(x, y)) return false;
    return true;
}

// GO, ten frames (0 to 9), STOP.
void PauseAtFrameNine(TForm1& form) {
    ClickGo(form);
    Ticks(form, 10);
    form.Button2Click();
}

}  // namespace

class ViewOptionsTest : public WindowTest {
    Q_OBJECT

  private slots:
    // One checkable entry per option of the description, with its shortcut,
    // under Show in the picture menu; its swatch shows its colours of the
    // legend left to right, and its tip says what each stands for.
    void showOffersEveryOptionWithItsLegend() {
        const ShowMenu& show = *form_->Menu()->Show();
        QVERIFY(form_->Menu()->Menu()->actions().contains(show.Menu()->menuAction()));
        QCOMPARE(show.Menu()->title(), ShownText(form::kShowMenuText));
        for (std::size_t k = 0; k < kConstructionCount; ++k) {
            const Construction& construction = *ConstructionsInMenuOrder()[k];
            const QAction& entry = *show.Entry(k);
            QCOMPARE(entry.text(), Text(text::Get(construction.menuText)));
            QVERIFY(entry.isCheckable());
            QVERIFY(!entry.isChecked());
            QCOMPARE(entry.shortcut(), QKeySequence::fromString(Text(construction.shortcut)));
            QVERIFY(!QKeySequence::keyBindings(QKeySequence::Copy).contains(entry.shortcut()));
            const QImage swatch = entry.icon().pixmap(16, 16).toImage();
            std::vector<QRgb> colours;
            for (const ConstructionColor& legend : construction.colors) {
                QVERIFY2(entry.toolTip().contains(Text(text::Get(legend.legend))),
                         qPrintable(entry.toolTip()));
                colours.push_back(0xFF000000u | Rgb(legend.pen));
            }
            QVERIFY(!colours.empty());
            QCOMPARE(swatch.pixel(1, 8), colours.front());
            QCOMPARE(swatch.pixel(14, 8), colours.back());
        }
    }

    // Chosen while paused, the constructions show over the frame at once and
    // leave the frame itself as it was; switched off, the classic picture is
    // back pixel for pixel. The last choice is kept for the next start.
    void aChoiceShowsAtOnceAndIsKept() {
        PauseAtFrameNine(*form_);
        const QImage frame = PictureImage(*form_->PaintBox1);
        const ShowMenu& show = *form_->Menu()->Show();
        for (std::size_t k = 0; k < kConstructionCount; ++k) show.Entry(k)->trigger();
        ViewOptions all;
        for (const ViewOption option : kAllViewOptions) all.Set(option, true);
        QCOMPARE(form_->Options(), all);
        QCOMPARE(RememberedViewOptions(), all);
        QVERIFY(!SamePixels(form_->PaintBox1->Shown(), form_->PaintBox1->Picture()));
        QCOMPARE(PictureImage(*form_->PaintBox1), frame);

        for (std::size_t k = 1; k < kConstructionCount; ++k) show.Entry(k)->trigger();
        ViewOptions first;
        first.Set(ConstructionsInMenuOrder()[0]->option, true);
        QCOMPARE(RememberedViewOptions(), first);
        show.Entry(0)->trigger();
        QCOMPARE(RememberedViewOptions(), ViewOptions{});
        QVERIFY(SamePixels(form_->PaintBox1->Shown(), form_->PaintBox1->Picture()));
        QCOMPARE(PictureImage(*form_->PaintBox1), frame);
    }

    // Set from elsewhere (the command line), the menu's checks follow.
    void theChecksFollowTheOptions() {
        ViewOptions pole;
        pole.Set(ViewOption::Pole, true);
        form_->SetViewOptions(pole);
        const ShowMenu& show = *form_->Menu()->Show();
        for (std::size_t k = 0; k < kConstructionCount; ++k)
            QCOMPARE(show.Entry(k)->isChecked(),
                     ConstructionsInMenuOrder()[k]->option == ViewOption::Pole);
    }

    // Left and Right step the paused run wherever the focus is, but in an
    // entry, whose cursor they move, and on the speed bar, which they move.
    void arrowKeysStepWhereNoEntryWantsThem() {
        PauseAtFrameNine(*form_);
        QCOMPARE(form_->LastFrame().Number(), 9);
        form_->Button1->setFocus();
        QTest::keyClick(form_->Button1, Qt::Key_Right);
        QCOMPARE(form_->LastFrame().Number(), 10);
        QTest::keyClick(form_->Button1, Qt::Key_Left);
        QTest::keyClick(form_->Button1, Qt::Key_Left);
        QCOMPARE(form_->LastFrame().Number(), 8);
        QVERIFY(form_->Button1->hasFocus());

        form_->Edit1->setFocus();
        form_->Edit1->setText(QStringLiteral("123"));
        form_->Edit1->setCursorPosition(2);
        QTest::keyClick(form_->Edit1, Qt::Key_Left);
        QCOMPARE(form_->Edit1->cursorPosition(), 1);
        QTest::keyClick(form_->Edit1, Qt::Key_Right);
        QCOMPARE(form_->Edit1->cursorPosition(), 2);
        QCOMPARE(form_->LastFrame().Number(), 8);

        form_->TrackBar1->setFocus();
        const int speed = form_->TrackBar1->value();
        QTest::keyClick(form_->TrackBar1, speed > 0 ? Qt::Key_Left : Qt::Key_Right);
        QVERIFY(form_->TrackBar1->value() != speed);
        QCOMPARE(form_->LastFrame().Number(), 8);

        // GO goes on from the frame stepped to.
        ClickGo(*form_);
        Ticks(*form_, 1);
        QCOMPARE(form_->LastFrame().Number(), 9);
    }
};

QTEST_MAIN(ViewOptionsTest)
#include "ViewOptionsTest.moc"
