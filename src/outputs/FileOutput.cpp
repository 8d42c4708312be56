#include "outputs/FileOutput.h"

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include "canvas/PngWriter.h"
#include "canvas/SvgCanvas.h"
#include "outputs/FileOutputTestHook.h"
#include "text/Texts.h"

namespace zirkota {

namespace {

constexpr int kCleanedSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGPIPE};

// The temporary files now being written, for the signal handler. Several
// threads write at once (the window writes a picture while its GIF is written
// on a thread of its own), so each write claims a slot of its own. A handler
// may neither allocate nor lock: the names live in fixed buffers, and each
// slot's state is a lock-free atomic that hands the buffer between its
// writer and the handler.
enum SlotState : int {
    kFree,     // no temporary; a writer may claim it
    kBusy,     // a writer is creating its temporary and naming it here
    kPending,  // `name` is a temporary file that exists or just existed
    kTaken,    // the handler has it; the process is ending
};
struct PendingSlot {
    std::atomic<int> state{kFree};
    bool folder = false;  // a temporary folder, removed with what it holds
    char name[4096];
};
static_assert(std::atomic<int>::is_always_lock_free && std::atomic<bool>::is_always_lock_free);
PendingSlot pendingSlots[16];
// Set by the first handler, so no write starts a temporary it would miss.
std::atomic<bool> ending{false};

#ifdef __EMSCRIPTEN__
// The page's core writes no folders and takes no signals.
void RemoveFolderFromHandler(const char* name) {
    rmdir(name);
}
#else
// Removes the files of a folder and the folder, with calls a signal handler
// may make: the directory's entries are read by the system call itself, into
// a buffer of the stack. A file system may skip entries while others go, so
// the entries are read again until a reading removes none.
void RemoveFolderFromHandler(const char* name) {
    const int fd = open(name, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    for (bool removed = fd >= 0; removed;) {
        removed = false;
        lseek(fd, 0, SEEK_SET);
        alignas(8) char entries[8192];
        long got = 0;
        while ((got = syscall(SYS_getdents64, fd, entries, sizeof entries)) > 0) {
            for (long at = 0; at < got;) {
                // struct linux_dirent64: inode, offset, record length, type, name.
                unsigned short length = 0;
                std::memcpy(&length, entries + at + 16, sizeof length);
                const char* entry = entries + at + 19;
                if (std::strcmp(entry, ".") != 0 && std::strcmp(entry, "..") != 0 &&
                    unlinkat(fd, entry, 0) == 0)
                    removed = true;
                at += length;
            }
        }
    }
    if (fd >= 0) close(fd);
    rmdir(name);
}
#endif

void RemovePendingAndDie(int signal) {
    ending.store(true);
    // Files first, then the folders, which may hold some of them.
    for (const bool folders : {false, true}) {
        for (PendingSlot& slot : pendingSlots) {
            int state = slot.state.load();
            // A writer holds these signals back while its slot is kBusy, so it
            // runs on another thread and leaves kBusy shortly.
            while (state == kBusy) state = slot.state.load();
            if (state != kPending || slot.folder != folders) continue;
            if (!slot.state.compare_exchange_strong(state, kTaken)) continue;
            if (folders)
                RemoveFolderFromHandler(slot.name);
            else
                unlink(slot.name);
        }
    }
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

// Holds the cleaned signals back on this thread while it creates and names
// its temporary, so the handler never runs in the middle of it here.
class SignalsHeld {
  public:
    SignalsHeld() {
        sigset_t held;
        sigemptyset(&held);
        for (int signal : kCleanedSignals) sigaddset(&held, signal);
        pthread_sigmask(SIG_BLOCK, &held, &previous_);
    }
    ~SignalsHeld() { pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }
    SignalsHeld(const SignalsHeld&) = delete;
    SignalsHeld& operator=(const SignalsHeld&) = delete;

  private:
    sigset_t previous_;
};

// A temporary file (or folder) beside a destination, created and
// registered for the handler as one step; its slot is freed when this ends,
// once the file has been renamed or removed.
class PendingTemporary {
  public:
    enum class Kind { File, Folder };
    // `pattern` ends in "XXXXXX", as for mkstemp.
    explicit PendingTemporary(const std::string& pattern, Kind kind = Kind::File) {
        if (pattern.size() >= sizeof(PendingSlot::name)) {
            failure_ = "name too long";
            return;
        }
        SignalsHeld held;
        for (PendingSlot& candidate : pendingSlots) {
            int free = kFree;
            if (candidate.state.compare_exchange_strong(free, kBusy)) {
                slot_ = &candidate;
                break;
            }
        }
        if (!slot_) {
            failure_ = "too many files being written at once";
            return;
        }
        // A handler sets `ending` before it looks at the slots: either it sees
        // this claim and waits for it, or this sees `ending` and makes no file.
        if (ending.load()) {
            Unclaim(std::strerror(EINTR));
            return;
        }
        std::memcpy(slot_->name, pattern.c_str(), pattern.size() + 1);
        slot_->folder = kind == Kind::Folder;
        if (kind == Kind::Folder)
            fd_ = mkdtemp(slot_->name) ? 0 : -1;
        else
            fd_ = mkstemp(slot_->name);
        if (fd_ < 0) {
            Unclaim(std::strerror(errno));
            return;
        }
        name_ = slot_->name;
        slot_->state.store(kPending);
    }
    ~PendingTemporary() {
        // A slot the handler has taken stays taken: the process is ending.
        int pending = kPending;
        if (slot_) slot_->state.compare_exchange_strong(pending, kFree);
    }
    PendingTemporary(const PendingTemporary&) = delete;
    PendingTemporary& operator=(const PendingTemporary&) = delete;

    // -1 when it could not be made; 0 for a folder that was made.
    int Descriptor() const { return fd_; }
    const std::string& Failure() const { return failure_; }
    const std::string& Name() const { return name_; }

  private:
    void Unclaim(const char* reason) {
        failure_ = reason;
        slot_->state.store(kFree);
        slot_ = nullptr;
    }

    PendingSlot* slot_ = nullptr;
    int fd_ = -1;
    std::string failure_;
    std::string name_;
};

std::atomic<BeforeRenameHook> beforeRename{nullptr};

// How long a cancellable write sleeps between two looks at its destination
// and its cancel.
constexpr int kLookMilliseconds = 20;

std::atomic<WaitingNotice> waitingNotice{nullptr};

bool Cancelled(const WriteWatch& watch) {
    return watch.cancelled && watch.cancelled();
}

Status CannotWrite(const std::string& path, const std::string& reason) {
    return Status::Failure(text::Format(text::Id::CannotWrite, {path, reason}));
}

}  // namespace

void SetBeforeRenameHook(BeforeRenameHook hook) {
    beforeRename.store(hook);
}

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

namespace {

// Writes `contents` to a temporary file beside `path` and renames it into
// place: the rename stays within one file system and replaces the old file
// in one step. The temporary is removed before `pending` frees its slot.
Status ReplaceFile(const std::string& path, const std::string& shownName,
                   const std::string& contents, const WriteWatch& watch) {
    const PendingTemporary pending(path + ".tmp.XXXXXX");
    const int fd = pending.Descriptor();
    if (fd < 0) return CannotWrite(shownName, pending.Failure());
    const std::string& temporary = pending.Name();
    // The file replaced keeps its mode, and its owner and group where this
    // process may give them; a new file is readable by all.
    struct stat replaced {};
    if (stat(path.c_str(), &replaced) == 0) {
        [[maybe_unused]] const int owned = fchown(fd, replaced.st_uid, replaced.st_gid);
        fchmod(fd, replaced.st_mode & 07777);
    } else {
        fchmod(fd, 0644);
    }
    std::FILE* file = fdopen(fd, "wb");
    if (!file) {
        const std::string reason = std::strerror(errno);
        close(fd);
        std::remove(temporary.c_str());
        return CannotWrite(shownName, reason);
    }
    const bool written = std::fwrite(contents.data(), 1, contents.size(), file) == contents.size();
    if (const BeforeRenameHook hook = beforeRename.load()) hook(temporary.c_str());
    const bool flushed = written && std::fflush(file) == 0 && fsync(fileno(file)) == 0;
    const bool closed = std::fclose(file) == 0;
    // A write cancelled meanwhile leaves the old file as it was.
    const bool cancelled = flushed && closed && Cancelled(watch);
    if (!flushed || !closed || cancelled || std::rename(temporary.c_str(), path.c_str()) != 0) {
        const std::string reason = std::strerror(cancelled ? ECANCELED : errno);
        std::remove(temporary.c_str());
        return CannotWrite(shownName, reason);
    }
    return {};
}

// Writes all of `contents` to an open descriptor, through short writes and
// interruptions.
bool WriteAll(int fd, const std::string& contents) {
    std::size_t done = 0;
    while (done < contents.size()) {
        const ssize_t n = write(fd, contents.data() + done, contents.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Opens a destination that is there, for writing into it. A FIFO that no
// program reads yet is waited for: told once, then in one blocking open that
// a signal ends, or, when the write can be cancelled, in looks that end with
// the cancel. -1 with errno (ECANCELED) when it cannot be opened.
int OpenInPlace(const std::string& path, const std::string& shownName, const WriteWatch& watch) {
    int fd = open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC | O_NONBLOCK);
    if (fd >= 0 || errno != ENXIO) return fd;
    if (const WaitingNotice notice = waitingNotice.load()) notice(shownName, Waiting::ForReader);
    if (watch.waiting) watch.waiting();
    if (!watch.cancelled) {
        do fd = open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
        while (fd < 0 && errno == EINTR);
        return fd;
    }
    while (!Cancelled(watch)) {
        fd = open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC | O_NONBLOCK);
        if (fd >= 0 || errno != ENXIO) return fd;
        poll(nullptr, 0, kLookMilliseconds);
    }
    errno = ECANCELED;
    return -1;
}

// Writes all of `contents` to a descriptor opened without blocking, waiting
// while the reader is slow, until the cancel.
bool WriteAllUnlessCancelled(int fd, const std::string& contents, const WriteWatch& watch) {
    std::size_t done = 0;
    while (done < contents.size()) {
        if (Cancelled(watch)) {
            errno = ECANCELED;
            return false;
        }
        const ssize_t n = write(fd, contents.data() + done, contents.size() - done);
        if (n < 0 && (errno == EAGAIN || errno == EINTR)) {
            pollfd ready{fd, POLLOUT, 0};
            poll(&ready, 1, kLookMilliseconds);
            continue;
        }
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Opens what is there and writes into it: a device, a pipe or a terminal
// cannot be replaced by a file without breaking it.
Status WriteInPlace(const std::string& path, const std::string& shownName,
                    const std::string& contents, const WriteWatch& watch) {
    const int fd = OpenInPlace(path, shownName, watch);
    if (fd < 0) return CannotWrite(shownName, std::strerror(errno));
    bool written = false;
    if (watch.cancelled) {
        written = WriteAllUnlessCancelled(fd, contents, watch);
    } else {
        fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
        written = WriteAll(fd, contents);
    }
    const int error = errno;
    if (close(fd) != 0 && written) return CannotWrite(shownName, std::strerror(errno));
    if (!written) return CannotWrite(shownName, std::strerror(error));
    return {};
}

Status WriteStandardOutput(const std::string& contents) {
    std::fflush(stdout);
    if (!WriteAll(STDOUT_FILENO, contents))
        return CannotWrite("standard output", std::strerror(errno));
    return {};
}

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// True for a link the kernel makes up, such as /proc/self/fd/1 behind
// /dev/stdout: it names an open file rather than a path to follow.
bool IsProcessLink(const std::string& link) {
    char* folder = realpath(FolderOf(link).c_str(), nullptr);
    if (!folder) return false;
    const bool process = std::strncmp(folder, "/proc/", 6) == 0;
    std::free(folder);
    return process;
}

// Where and how `path` is written: a regular file (or a name not yet there)
// is replaced through a temporary file; a chain of symbolic links is
// followed to the file it ends at, so the links stay links; anything else is
// written in place.
struct Destination {
    enum class How { Replace, InPlace } how = How::Replace;
    std::string path;
};
Expected<Destination> DestinationOf(const std::string& path) {
    std::string current = path;
    for (int links = 0; links < 40; ++links) {
        struct stat status {};
        if (lstat(current.c_str(), &status) != 0)
            return Destination{Destination::How::Replace, current};
        if (S_ISREG(status.st_mode)) return Destination{Destination::How::Replace, current};
        if (S_ISDIR(status.st_mode)) return Expected<Destination>::Failure(std::strerror(EISDIR));
        if (!S_ISLNK(status.st_mode) || IsProcessLink(current))
            return Destination{Destination::How::InPlace, current};
        std::string target(static_cast<std::size_t>(status.st_size) + 1, '\0');
        const ssize_t length = readlink(current.c_str(), target.data(), target.size());
        if (length < 0 || static_cast<std::size_t>(length) >= target.size())
            return Destination{Destination::How::InPlace, current};
        target.resize(static_cast<std::size_t>(length));
        current = target.front() == '/' ? target : FolderOf(current) + "/" + target;
    }
    return Expected<Destination>::Failure(std::strerror(ELOOP));
}

}  // namespace

void SetWaitingNotice(WaitingNotice notice) {
    waitingNotice.store(notice);
}

Status WriteFileAtomically(const std::string& path, const std::string& contents,
                           const WriteWatch& watch) {
    if (path == "-") return WriteStandardOutput(contents);
    const Expected<Destination> destination = DestinationOf(path);
    if (!destination) return CannotWrite(path, destination.Error());
    if (destination->how == Destination::How::InPlace)
        return WriteInPlace(destination->path, path, contents, watch);
    return ReplaceFile(destination->path, path, contents, watch);
}

namespace {

// Opens a file to read; a FIFO that no program has opened to write yet is
// told once and waited for, the wait ended by a signal.
std::FILE* OpenForReading(const std::string& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0 || !S_ISFIFO(status.st_mode))
        return std::fopen(path.c_str(), "rb");
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return nullptr;
    pollfd ready{fd, POLLIN, 0};
    if (poll(&ready, 1, 0) == 0) {
        if (const WaitingNotice notice = waitingNotice.load()) notice(path, Waiting::ForWriter);
        while (poll(&ready, 1, -1) < 0 && errno == EINTR) {
        }
    }
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    std::FILE* file = fdopen(fd, "rb");
    if (!file) close(fd);
    return file;
}

}  // namespace

Expected<std::string> ReadWholeFile(const std::string& path, std::size_t most) {
    auto failure = [&](int error) {
        return Expected<std::string>::Failure(
            text::Format(text::Id::CannotRead, {path, std::strerror(error)}));
    };
    std::FILE* file = OpenForReading(path);
    if (!file) return failure(errno);
    std::string text;
    char buffer[65536];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
        text.append(buffer, got);
        if (text.size() > most) {
            std::fclose(file);
            return Expected<std::string>::Failure(
                text::Format(text::Id::ReadFileTooLarge, {path, std::to_string(most)}));
        }
    }
    // A folder opens but does not read; neither does a file the kernel refuses.
    const int error = std::ferror(file) ? errno : 0;
    std::fclose(file);
    if (error != 0) return failure(error);
    return text;
}

Status WritePng(const PixelCanvas& canvas, const std::string& path) {
    const Expected<std::string> bytes = EncodePng(canvas);
    if (!bytes)
        return Status::Failure(text::Format(text::Id::CannotMakePng, {path, bytes.Error()}));
    return WriteFileAtomically(path, *bytes);
}

Status WritePng(const PixelCanvas& canvas, FolderOutput& folder, const std::string& name) {
    const Expected<std::string> bytes = EncodePng(canvas);
    if (!bytes)
        return Status::Failure(text::Format(text::Id::CannotMakePng, {name, bytes.Error()}));
    return folder.Write(name, *bytes);
}

struct FolderOutput::Pending {
    explicit Pending(const std::string& pattern)
        : temporary(pattern, PendingTemporary::Kind::Folder) {}
    PendingTemporary temporary;
};

FolderOutput::FolderOutput(const std::string& path) : path_(path) {
    // "frames/" names the folder "frames".
    while (path_.size() > 1 && path_.back() == '/') path_.pop_back();
    struct stat status {};
    if (stat(path_.c_str(), &status) == 0) {
        if (!S_ISDIR(status.st_mode)) {
            ready_ = CannotWrite(path_, std::strerror(ENOTDIR));
            return;
        }
        inside_ = true;
    } else {
        std::error_code error;
        const std::string above = FolderOf(path_);
        std::filesystem::create_directories(above, error);
        if (error) {
            ready_ = Status::Failure("cannot make " + above + ": " + error.message());
            return;
        }
    }
    pending_ = std::make_unique<Pending>(path_ + (inside_ ? "/.frames.tmp.XXXXXX" : ".tmp.XXXXXX"));
    if (pending_->temporary.Descriptor() < 0)
        ready_ = CannotWrite(path_, pending_->temporary.Failure());
}

FolderOutput::~FolderOutput() {
    if (!pending_ || pending_->temporary.Descriptor() < 0) return;
    const std::string& folder = pending_->temporary.Name();
    for (const std::string& name : names_) unlink((folder + "/" + name).c_str());
    rmdir(folder.c_str());
}

Status FolderOutput::Write(const std::string& name, const std::string& contents) {
    if (!ready_) return ready_;
    const Status written = WriteFileAtomically(pending_->temporary.Name() + "/" + name, contents);
    if (!written) return Status::Failure(written.Error());
    names_.push_back(name);
    return {};
}

Status FolderOutput::Commit() {
    if (!ready_) return ready_;
    const std::string& folder = pending_->temporary.Name();
    if (!inside_) {
        // A new folder opens to all as a new file does; an empty folder
        // made meanwhile is replaced, one with files in it left alone.
        chmod(folder.c_str(), 0755);
        if (rename(folder.c_str(), path_.c_str()) != 0)
            return CannotWrite(path_, std::strerror(errno));
        names_.clear();
        return {};
    }
    for (std::size_t k = 0; k < names_.size(); ++k) {
        const std::string to = path_ + "/" + names_[k];
        if (rename((folder + "/" + names_[k]).c_str(), to.c_str()) != 0)
            return CannotWrite(to, std::strerror(errno));
        names_[k].clear();
    }
    names_.clear();
    return {};
}

std::string ScreenSvg(int width, int height, std::span<const CanvasCall> frame,
                      std::span<const CanvasCall> overlay) {
    SvgCanvas drawing(width, height);
    for (const CanvasCall& call : frame) Replay(call, drawing);
    drawing.DrawOutlinesOnly();
    for (const CanvasCall& call : overlay) Replay(call, drawing);
    return drawing.Document();
}

}  // namespace zirkota
