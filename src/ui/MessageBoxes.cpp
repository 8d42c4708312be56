#include "ui/MessageBoxes.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

namespace zirkota {

namespace {

// A message box that stands in the middle of the screen once it has taken
// its final size.
class CentredMessageBox final : public QMessageBox {
  public:
    using QMessageBox::QMessageBox;

  protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);
        if (const QScreen* screen = this->screen()) {
            QRect frame = frameGeometry();
            frame.moveCenter(screen->availableGeometry().center());
            move(frame.topLeft());
        }
    }
};

// True while a window of the program is on the screen. Once the session has
// closed the window, nobody is left to answer a box, and the handler goes
// on as if it had been closed.
bool AnyWindowShown() {
    for (const QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible()) return true;
    return false;
}

void ShowBox(QMessageBox::Icon icon, const QString& title, const QString& text) {
    if (!AnyWindowShown()) return;
    CentredMessageBox box(icon, title, text, QMessageBox::NoButton);
    QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

}  // namespace

void MessageBoxPresenter::ShowWarning(const QString& text) {
    ShowBox(QMessageBox::Warning, QStringLiteral("Warning"), text);
}

void MessageBoxPresenter::ShowError(const QString& title, const QString& text) {
    ShowBox(QMessageBox::Critical, title, text);
}

QString ProgramTitle(const QString& executablePath) {
    QString name = QFileInfo(executablePath).fileName();
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    if (dot >= 0) name.truncate(dot);
    if (name.isEmpty()) return name;
    return name.left(1).toUpper() + name.mid(1).toLower();
}

QString ProgramTitle() {
    return ProgramTitle(QCoreApplication::applicationFilePath());
}

}  // namespace zirkota
