#pragma once

#include <string>

#include "Canvas.h"
#include "RecordingCanvas.h"

namespace zirkota {

// Writes `contents` to a temporary file beside `path` and renames it into
// place, so an interrupted run never leaves a half-written file. Returns an
// empty string on success, otherwise a message.
std::string WriteFileAtomically(const std::string& path, const std::string& contents);

// Sends a recorded call to another canvas.
void Replay(const CanvasCall& call, Canvas& canvas);

}  // namespace zirkota
