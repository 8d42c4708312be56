#include "ui/FolderRefusal.h"
#include "text/Texts.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace zirkota {

std::string FolderRefusal(const std::string& path) {
    std::string folder = std::filesystem::path(path).parent_path().string();
    if (folder.empty()) folder = ".";
    const auto refused = [&](int error) {
        return text::Format(text::Id::FolderRefused, {path, folder, std::strerror(error)});
    };
    struct stat status {};
    if (stat(folder.c_str(), &status) != 0) return refused(errno);
    if (!S_ISDIR(status.st_mode)) return refused(ENOTDIR);
    if (access(folder.c_str(), W_OK | X_OK) != 0) return refused(errno);
    // A folder that allows writing may still take no new file (a virtual
    // file system): a file made and removed at once says so.
    std::string probe = folder + "/.zirkota-probe.XXXXXX";
    const int fd = mkstemp(probe.data());
    if (fd < 0) {
        if (errno == ENOENT) return text::Format(text::Id::FolderTakesNoFiles, {path, folder});
        return refused(errno);
    }
    close(fd);
    unlink(probe.c_str());
    return {};
}

}  // namespace zirkota
