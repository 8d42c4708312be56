#pragma once

namespace zirkota {

// Chooses how the window's pixels travel to a local X server, before the
// application object exists. Qt's default hands them over in shared memory,
// but then it must wait for the server to have read the previous frame before
// it paints over the same place again: one round trip to the server at every
// tick, since consecutive frames overlap. Sending the few changed rectangles
// over the connection instead costs no wait and less time per tick. A user's
// own QT_XCB_NO_MITSHM setting is left alone.
void PreferSocketImageTransfer();

}  // namespace zirkota
