#include <QApplication>

#include "ClassicLook.h"
#include "Unit1.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    zirkota::InstallClassicLook(application);
    zirkota::TForm1 form;
    form.show();
    return application.exec();
}
