#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace zirkota {

// How the window opens on a screen that may be smaller than the classic
// form (a laptop at 150 %, a projector at 200 %): either as the classic form,
// or with the picture in a scrolled view and the controls in a panel beside
// it that never scrolls, the lines and the lesson bar in rows below both.
struct WindowFit {
    // 0: the classic form; 1: the controls' column as the classic form has
    // it; 2: the groups in one column, the buttons and the speed bar in a
    // second, for a screen too low for the classic column.
    int columns = 0;
    QRect client;  // the client area's first place on the screen
};

// The space a window manager's frame may take around the client area,
// the classic form's outer size less its client area.
QSize FrameAllowance();

// The fit for a screen whose available area (in the toolkit's pixels) is
// `available`.
WindowFit FitWindow(const QRect& available);

// The panel of controls in `columns` columns: its size, and where a control
// of the classic column at `classic` (client coordinates) lies in it.
QSize PanelSize(int columns);
QPoint PanelPlace(int columns, QPoint classic, bool buttonColumn);

// The rows below the picture and the panel: the lines, the lesson bar and
// the explore strip, each with its margin.
int RowsBelowHeight();

// Where a window whose frame is `size` opens: beside `main` (the main
// window's frame), to its right or else to its left, where the available
// area has room; otherwise at a corner of the area where it covers nothing
// of `keepClear` (the main window's GO and STOP); otherwise where it covers
// the least of it.
QPoint PlaceBeside(const QRect& main, const QRect& keepClear, const QSize& size,
                   const QRect& available);

}  // namespace zirkota
