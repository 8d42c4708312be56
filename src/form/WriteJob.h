#pragma once

#include <atomic>
#include <string>
#include <thread>

namespace zirkota {

// Writes a file on a thread of its own, so that a slow destination (a FIFO
// that no program reads yet, a reader that takes its time) never holds up
// the window. A cancelled job ends its wait at once and replaces nothing.
class WriteJob {
  public:
    WriteJob(std::string path, std::string contents);
    ~WriteJob();  // cancels, and waits for the thread, which then ends at once
    WriteJob(const WriteJob&) = delete;
    WriteJob& operator=(const WriteJob&) = delete;

    const std::string& Path() const { return path_; }
    bool Finished() const { return finished_.load(); }
    void Cancel() { cancelled_.store(true); }
    // Once Finished: empty on success, otherwise the reason.
    const std::string& Failure() const { return failure_; }

  private:
    std::string path_;
    std::string failure_;
    std::atomic<bool> cancelled_{false};
    std::atomic<bool> finished_{false};
    std::thread thread_;
};

}  // namespace zirkota
