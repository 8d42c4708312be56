#pragma once

#include <QSettings>

namespace zirkota {

// The program's settings, kept from one start to the next in
// $XDG_CONFIG_HOME/zirkota/zirkota.conf.
inline QSettings ProgramSettings() {
    return QSettings(QStringLiteral("zirkota"), QStringLiteral("zirkota"));
}

}  // namespace zirkota
