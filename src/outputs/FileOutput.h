#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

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
//
// A FIFO that no program reads yet is waited for, and told once to the
// notice of SetWaitingNotice. `watch.cancelled`, when given, is asked while
// the write waits (for a reader, or for a slow one to take more) and before
// a replacing rename: once it says true, the write ends at once, "cannot
// write NAME: Operation canceled", and a replaced file stays as it was.
// `watch.waiting`, when given, is told once that the write starts to wait
// for a reader.
struct WriteWatch {
    std::function<bool()> cancelled;
    std::function<void()> waiting;
};
Status WriteFileAtomically(const std::string& path, const std::string& contents,
                           const WriteWatch& watch = {});

// Called with the name when a write starts to wait for a program to read a
// FIFO, or a read for one to write it (once each); null, the default, tells
// nothing.
enum class Waiting { ForReader, ForWriter };
using WaitingNotice = void (*)(const std::string& path, Waiting waiting);
void SetWaitingNotice(WaitingNotice notice);

// A folder of files that appears whole or not at all. The files are written
// into a temporary folder: beside `path` when no folder is there yet, then
// renamed into place in one step; inside the folder when it exists, then
// each renamed over its namesake, so that files of other names stay. Ended
// without Commit, or by a signal once RemoveTemporaryFileOnSignals is in
// force, the temporary folder goes with all it holds. Folders above `path`
// that are missing are made first, and stay.
class FolderOutput {
  public:
    explicit FolderOutput(const std::string& path);
    ~FolderOutput();
    FolderOutput(const FolderOutput&) = delete;
    FolderOutput& operator=(const FolderOutput&) = delete;

    // Why the folder cannot be written, once made; empty when it can.
    const Status& Ready() const { return ready_; }
    // Writes the file `name` (no folder in it) into the temporary folder.
    Status Write(const std::string& name, const std::string& contents);
    // Puts the files written into the folder at `path`.
    Status Commit();

  private:
    struct Pending;
    std::string path_;
    bool inside_ = false;  // the temporary folder lies inside an existing one
    Status ready_;
    std::unique_ptr<Pending> pending_;
    std::vector<std::string> names_;
};

// The whole of a file, or why it cannot be read ("cannot read NAME: Is a
// directory"); one of more than `most` bytes is refused once that many are
// read, so that an endless device ends too. A FIFO no program writes yet is
// waited for, as a write waits for a reader.
Expected<std::string> ReadWholeFile(const std::string& path,
                                    std::size_t most = static_cast<std::size_t>(-1));

// The canvas as an 8-bit RGB PNG file, written the same way.
Status WritePng(const PixelCanvas& canvas, const std::string& path);
// The canvas as the PNG file `name` of a folder being written.
Status WritePng(const PixelCanvas& canvas, FolderOutput& folder, const std::string& name);

// From now on SIGINT, SIGTERM, SIGHUP and SIGPIPE remove every temporary
// file being written, by any thread, before they end the process as they
// would have; a signal already ignored stays ignored. A process killed
// outright (SIGKILL) may still leave "NAME.tmp.XXXXXX" files behind.
void RemoveTemporaryFileOnSignals();

// The screen as vector shapes: the frame's calls, then the calls of the
// constructions shown over it, their ellipses outlines alone.
std::string ScreenSvg(int width, int height, std::span<const CanvasCall> frame,
                      std::span<const CanvasCall> overlay);

}  // namespace zirkota
