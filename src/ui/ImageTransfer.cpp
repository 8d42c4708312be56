/*
 * Sets QT_XCB_NO_MITSHM to 1 unless the variable already exists, even empty.
 */
#include "ui/ImageTransfer.h"

#include <QByteArray>
#include <QtGlobal>

namespace zirkota {

void PreferSocketImageTransfer() {
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", QByteArrayLiteral("1"));
}

}  // namespace zirkota
