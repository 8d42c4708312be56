/*
 * Writes a whole file through a temporary neighbour and plays recorded drawing calls back onto
 * another canvas.
 */
#include "FileOutput.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace zirkota {

// Returns an empty string on success and the reason on failure.
std::string WriteFileAtomically(const std::string& path, const std::string& contents) {
    const std::string temporary = path + ".part";
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (!file) return "cannot write " + temporary + ": " + std::strerror(errno);
    const bool written = std::fwrite(contents.data(), 1, contents.size(), file) == contents.size();
    // Closing flushes what is still buffered, so it can fail after a complete fwrite; the rename
    // must wait for both results.
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed || std::rename(temporary.c_str(), path.c_str()) != 0) {
        // Kept before the clean-up, as std::remove may change errno.
        const std::string reason = std::strerror(errno);
        std::remove(temporary.c_str());
        return "cannot write " + path + ": " + reason;
    }
    return {};
}

void Replay(const CanvasCall& call, Canvas& canvas) {
    switch (call.kind) {
        case CanvasCall::Kind::Pen:
            canvas.SetPenColor(call.color);
            break;
        case CanvasCall::Kind::Ellipse:
            canvas.Ellipse(call.a, call.b, call.c, call.d);
            break;
        case CanvasCall::Kind::MoveTo:
            canvas.MoveTo(call.a, call.b);
            break;
        case CanvasCall::Kind::LineTo:
            canvas.LineTo(call.a, call.b);
            break;
    }
}

}  // namespace zirkota
