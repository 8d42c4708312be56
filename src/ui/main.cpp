#include <QApplication>
#include <QIcon>

#include "ClassicLook.h"
#include "ImageTransfer.h"
#include "Unit1.h"

int main(int argc, char* argv[]) {
    zirkota::PreferSocketImageTransfer();
    QApplication application(argc, argv);
    // The window carries the program's icon; the desktop file name lets a
    // Wayland compositor match the window to the menu entry.
    QIcon icon;
    for (const int size : {16, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/zirkota-%1.png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(icon);
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.zirkota.Zirkota"));
    zirkota::InstallClassicLook(application);
    zirkota::TForm1 form;
    form.show();
    return application.exec();
}
