#pragma once

#include <QFont>
#include <QString>

namespace zirkota {

// The font a text is shown in within `width` pixels: `base`, or where the
// text is wider (a language longer than English), the same face smaller a
// step at a time, down to three quarters of its size, so that the whole
// text shows instead of its end being cut.
QFont FittedFont(const QFont& base, const QString& text, int width);

}  // namespace zirkota
