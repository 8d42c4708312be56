#include "form/WriteJob.h"

#include <utility>

#include "outputs/FileOutput.h"

namespace zirkota {

WriteJob::WriteJob(std::string path, std::string contents)
    : path_(std::move(path)), thread_([this, contents = std::move(contents)] {
          const Status written =
              WriteFileAtomically(path_, contents, {[this] { return cancelled_.load(); }, {}});
          if (!written) failure_ = written.Error();
          finished_.store(true);
      }) {}

WriteJob::~WriteJob() {
    Cancel();
    thread_.join();
}

}  // namespace zirkota
