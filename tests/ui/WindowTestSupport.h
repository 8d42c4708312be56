#pragma once

// What the window's tests on Qt's offscreen platform share: a presenter that
// records the boxes, a fresh window for each test function, the steps a test
// takes through the controls, and the picture as the window and the canvas
// hold it.

#include <QApplication>
#include <QImage>
#include <QObject>
#include <QStringList>
#include <QTest>

#include <memory>

#include "ui/ClassicLook.h"
#include "ui/MessageBoxes.h"
#include "ui/Unit1.h"

namespace zirkota::window_test {

// Records the boxes instead of showing them, as "caption: text".
class RecordingPresenter final : public MessagePresenter {
  public:
    QStringList boxes;
    void ShowWarning(const QString& text) override { boxes << QStringLiteral("Warning: ") + text; }
    void ShowError(const QString& title, const QString& text) override {
        boxes << title + QStringLiteral(": ") + text;
    }
};

// Shows the window and waits until it is active; false when it never is.
inline bool ShowActive(TForm1& form) {
    form.show();
    return QTest::qWaitForWindowActive(&form);
}

// The base of each test class: every test function finds a fresh window,
// shown and active, whose boxes `presenter_` records.
class WindowTest : public QObject {
    Q_OBJECT

  protected:
    RecordingPresenter presenter_;
    std::unique_ptr<TForm1> form_;

  private slots:
    void initTestCase() { InstallClassicLook(*qApp); }

    void init() {
        presenter_.boxes.clear();
        form_ = std::make_unique<TForm1>(&presenter_);
        QVERIFY(ShowActive(*form_));
    }

    void cleanup() { form_.reset(); }
};

inline void SetEntries(TForm1& form, const char* v, const char* w, const char* l1, const char* l2) {
    form.Edit1->setText(QLatin1String(v));
    form.Edit2->setText(QLatin1String(w));
    form.Edit4->setText(QLatin1String(l1));
    form.Edit5->setText(QLatin1String(l2));
}

inline void ClickGo(TForm1& form) {
    QTest::mouseClick(form.Button1, Qt::LeftButton);
}

inline void Ticks(TForm1& form, int count) {
    for (int k = 0; k < count; ++k) form.Timer1Timer();
}

inline QImage Shot(QWidget* widget) {
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

inline QImage PictureImage(const TPaintBox& box) {
    const PixelCanvas& picture = box.Picture();
    return QImage(reinterpret_cast<const uchar*>(picture.Pixels()), picture.Width(),
                  picture.Height(), picture.Width() * 4, QImage::Format_RGB32)
        .copy();
}

inline bool AllWhite(const PixelCanvas& picture) {
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            if (picture.Pixel(x, y) != 0xFFFFFFu) return false;
        }
    }
    return true;
}

}  // namespace zirkota::window_test
