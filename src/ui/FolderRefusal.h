#pragma once

#include <string>

namespace zirkota {

// Why the folder that would hold `path` takes no new file there, in the
// system's words and naming that folder ("cannot write /x/a.png: the folder
// /x: Permission denied"); empty when it does. A failed save asks this before
// it reports the write's own reason, which for a missing or refusing folder
// names only the file: creating a file in /proc, which exists, fails with
// "No such file or directory".
std::string FolderRefusal(const std::string& path);

}  // namespace zirkota
