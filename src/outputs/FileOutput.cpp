#include "FileOutput.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "PngWriter.h"

namespace zirkota {

namespace {

// The temporary file now being written, for the signal handler: a fixed
// buffer, since a handler may not allocate. Empty when there is none.
char pendingTemporary[4096];
constexpr int kCleanedSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGPIPE};

void RemovePendingAndDie(int signal) {
    if (pendingTemporary[0] != '\0') unlink(pendingTemporary);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

// Holds the cleaned signals back while the temporary's name changes, so a
// signal never sees a file that exists but is not yet registered.
class SignalsHeld {
  public:
    SignalsHeld() {
        sigset_t held;
        sigemptyset(&held);
        for (int signal : kCleanedSignals) sigaddset(&held, signal);
        sigprocmask(SIG_BLOCK, &held, &previous_);
    }
    ~SignalsHeld() { sigprocmask(SIG_SETMASK, &previous_, nullptr); }
    SignalsHeld(const SignalsHeld&) = delete;
    SignalsHeld& operator=(const SignalsHeld&) = delete;

  private:
    sigset_t previous_;
};

Status CannotWrite(const std::string& path, const std::string& reason) {
    return Status::Failure("cannot write " + path + ": " + reason);
}

}  // namespace

void RemoveTemporaryFileOnSignals() {
    for (int signal : kCleanedSignals) {
        // A signal the caller chose to ignore (nohup, a background job) stays ignored.
        struct sigaction current {};
        if (sigaction(signal, nullptr, &current) != 0 || current.sa_handler == SIG_IGN) continue;
        struct sigaction action {};
        action.sa_handler = RemovePendingAndDie;
        sigemptyset(&action.sa_mask);
        sigaction(signal, &action, nullptr);
    }
}

Status WriteFileAtomically(const std::string& path, const std::string& contents) {
    // The temporary sits beside the destination, so the rename stays within
    // one file system and replaces the old file in one step.
    std::string temporary = path + ".tmp.XXXXXX";
    if (temporary.size() >= sizeof pendingTemporary) return CannotWrite(path, "name too long");
    int fd = -1;
    {
        SignalsHeld held;
        fd = mkstemp(temporary.data());
        if (fd >= 0) std::memcpy(pendingTemporary, temporary.c_str(), temporary.size() + 1);
    }
    if (fd < 0) return CannotWrite(path, std::strerror(errno));
    auto forget = [&] {
        SignalsHeld held;
        pendingTemporary[0] = '\0';
    };
    fchmod(fd, 0644);
    std::FILE* file = fdopen(fd, "wb");
    if (!file) {
        const std::string reason = std::strerror(errno);
        close(fd);
        std::remove(temporary.c_str());
        forget();
        return CannotWrite(path, reason);
    }
    const bool written = std::fwrite(contents.data(), 1, contents.size(), file) == contents.size();
    const bool flushed = written && std::fflush(file) == 0 && fsync(fileno(file)) == 0;
    const bool closed = std::fclose(file) == 0;
    if (!flushed || !closed || std::rename(temporary.c_str(), path.c_str()) != 0) {
        const std::string reason = std::strerror(errno);
        std::remove(temporary.c_str());
        forget();
        return CannotWrite(path, reason);
    }
    forget();
    return {};
}

Expected<std::string> ReadWholeFile(const std::string& path) {
    auto failure = [&](int error) {
        return Expected<std::string>::Failure("cannot read " + path + ": " + std::strerror(error));
    };
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return failure(errno);
    std::string text;
    char buffer[65536];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, got);
    // A folder opens but does not read; neither does a file the kernel refuses.
    const int error = std::ferror(file) ? errno : 0;
    std::fclose(file);
    if (error != 0) return failure(error);
    return text;
}

Status WritePng(const PixelCanvas& canvas, const std::string& path) {
    const std::string bytes = EncodePng(canvas);
    if (bytes.empty())
        return Status::Failure("cannot make the PNG for " + path + ": out of memory");
    return WriteFileAtomically(path, bytes);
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
