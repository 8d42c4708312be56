#include "FileOutput.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace zirkota {

std::string WriteFileAtomically(const std::string& path, const std::string& contents) {
    // The temporary sits beside the destination, so the rename stays within
    // one file system and replaces the old file in one step.
    std::string temporary = path + ".tmp.XXXXXX";
    const int fd = mkstemp(temporary.data());
    if (fd < 0) return "cannot write " + path + ": " + std::strerror(errno);
    fchmod(fd, 0644);
    std::FILE* file = fdopen(fd, "wb");
    if (!file) {
        const std::string reason = std::strerror(errno);
        close(fd);
        std::remove(temporary.c_str());
        return "cannot write " + path + ": " + reason;
    }
    const bool written = std::fwrite(contents.data(), 1, contents.size(), file) == contents.size();
    const bool flushed = written && std::fflush(file) == 0 && fsync(fileno(file)) == 0;
    const bool closed = std::fclose(file) == 0;
    if (!flushed || !closed || std::rename(temporary.c_str(), path.c_str()) != 0) {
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
