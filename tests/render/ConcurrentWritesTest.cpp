// A signal while two outputs are being written at once, on two threads:
// neither temporary file is left behind, no destination is replaced by a
// half-written file, and the signal ends the process as it would have.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "RenderProcess.h"

namespace zirkota {
namespace {

using namespace testing_render;
namespace fs = std::filesystem;

struct Child {
    pid_t pid = -1;
    std::FILE* out = nullptr;
};

// Starts the two writers on `dir`, their standard output to be read.
Child StartTwoWriters(const fs::path& dir) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return {};
    const pid_t pid = fork();
    if (pid == 0) {
        // As from a terminal, whatever the test runner ignores.
        for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGPIPE}) std::signal(signal, SIG_DFL);
        dup2(pipeFds[1], STDOUT_FILENO);
        close(pipeFds[0]);
        close(pipeFds[1]);
        execl(ZIRKOTA_TWO_WRITERS, ZIRKOTA_TWO_WRITERS, dir.c_str(), nullptr);
        _exit(127);
    }
    close(pipeFds[1]);
    return {pid, fdopen(pipeFds[0], "r")};
}

std::vector<std::string> Names(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::size_t Temporaries(const std::vector<std::string>& names) {
    std::size_t count = 0;
    for (const std::string& name : names) count += name.find(".tmp.") != std::string::npos;
    return count;
}

TEST(ConcurrentWritesTest, ASignalRemovesEveryPendingTemporary) {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGPIPE}) {
        SCOPED_TRACE(strsignal(signal));
        const auto dir = ScratchDir("two-writers");
        WriteFile(dir / "first.svg", "old");
        const Child child = StartTwoWriters(dir);
        ASSERT_GT(child.pid, 0);
        ASSERT_NE(child.out, nullptr);
        // Both writers hold a full temporary file, not yet renamed.
        char line[64] = "";
        const bool pending = std::fgets(line, sizeof line, child.out) != nullptr;
        std::fclose(child.out);
        EXPECT_TRUE(pending && std::string(line) == "both pending\n") << line;
        EXPECT_EQ(Temporaries(Names(dir)), 2u);

        kill(child.pid, signal);
        int status = 0;
        ASSERT_EQ(waitpid(child.pid, &status, 0), child.pid);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << status;
        EXPECT_EQ(Names(dir), std::vector<std::string>{"first.svg"});
        EXPECT_EQ(ReadFile(dir / "first.svg"), "old");
        fs::remove_all(dir);
    }
}

}  // namespace
}  // namespace zirkota
