#pragma once

#include <QImage>
#include <QSize>

class QWidget;

namespace zirkota {

// The drawing area's background in screen pixels, `size` of them: the
// window's colour, with the bevel frame's two outlines along the outer two
// screen pixels, one screen pixel each, so they stay crisp at any scale.
QImage ScreenBevel(const QWidget& box, const QSize& size);

}  // namespace zirkota
