#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>

class QApplication;

namespace zirkota {

// The window's own colours.
inline const QColor clWhite{0xFF, 0xFF, 0xFF};
inline const QColor clCream{0xFF, 0xFB, 0xF0};
inline const QColor clLime{0x00, 0xFF, 0x00};
inline const QColor clYellow{0xFF, 0xFF, 0x00};

// The plain, unthemed look the window is designed for: the "Windows" widget
// style with the classic grey system colours, whatever the desktop's theme.
QPalette ClassicPalette();
void InstallClassicLook(QApplication& application);

// "Times New Roman" at a character height in pixels (fontconfig substitutes a
// metric-compatible serif where the family itself is missing).
QFont WindowFont(int pixelHeight, bool bold = false, bool italic = false);

}  // namespace zirkota
