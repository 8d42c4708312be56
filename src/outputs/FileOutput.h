#pragma once

#include <string>

#include "canvas/PixelCanvas.h"
#include "canvas/RecordingCanvas.h"
#include "model/Canvas.h"
#include "model/Expected.h"

namespace zirkota {

// Writes `contents` where `path` says. A regular file, or a name not yet
// there, is written to a temporary file beside it and renamed into place, so
// an interrupted run never leaves a half-written file; a symbolic link is
// followed and its target replaced so, the link staying a link; anything
// else (a device such as /dev/null, a FIFO, /dev/stdout) is opened and
// written as it is, never replaced. "-" is standard output.
Status WriteFileAtomically(const std::string& path, const std::string& contents);

// The whole of a file, or why it cannot be read ("cannot read NAME: Is a
// directory").
Expected<std::string> ReadWholeFile(const std::string& path);

// The canvas as an 8-bit RGB PNG file, written the same way.
Status WritePng(const PixelCanvas& canvas, const std::string& path);

// From now on SIGINT, SIGTERM, SIGHUP and SIGPIPE remove every temporary
// file being written, by any thread, before they end the process as they
// would have; a signal already ignored stays ignored. A process killed
// outright (SIGKILL) may still leave "NAME.tmp.XXXXXX" files behind.
void RemoveTemporaryFileOnSignals();

// Sends a recorded call to another canvas.
void Replay(const CanvasCall& call, Canvas& canvas);

}  // namespace zirkota
