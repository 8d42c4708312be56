// --frames writes all of the run's frames or none: a full disk, a signal
// half-way or a folder that cannot be one leave nothing of it behind.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "RenderProcess.h"

namespace zirkota {
namespace {

using namespace testing_render;
namespace fs = std::filesystem;

std::size_t CountIn(const fs::path& dir) {
    std::size_t count = 0;
    for (const auto& entry : fs::recursive_directory_iterator(dir)) count += entry.exists();
    return count;
}

TEST(FramesFolderTest, StandardOutputIsRefusedForAFolder) {
    const auto dir = ScratchDir("frames-dash");
    const Outcome run =
        RunCommand("cd " + Quote(dir) + " && " + Quote(ZIRKOTA_RENDER) + " --frames -");
    EXPECT_EQ(run.status, 64);
    EXPECT_NE(run.err.find("zirkota-render: --frames needs a folder"), std::string::npos)
        << run.err;
    EXPECT_EQ(CountIn(dir), 0u);
}

// A file system too small for the run, mounted in a namespace of the test's
// own: the error names the folder and the file system is empty after it.
TEST(FramesFolderTest, AFullDiskLeavesNoFrame) {
    if (std::system("unshare -rm true 2>/dev/null") != 0)
        GTEST_SKIP() << "no mount namespace for a small file system here";
    const auto dir = ScratchDir("frames-full");
    fs::create_directories(dir / "disk");
    const std::string script =
        "mount -t tmpfs -o size=200k none " + Quote(dir / "disk") + " && " + Quote(ZIRKOTA_RENDER) +
        " --frames " + Quote(dir / "disk" / "frames") + "; echo $?; ls -A " + Quote(dir / "disk");
    const Outcome run = RunCommand("unshare -rm sh -c " + Quote(script));
    EXPECT_EQ(run.out, "73\n");  // the exit status, then nothing in the file system
    const std::string& err = run.err;
    EXPECT_NE(err.find("zirkota-render: cannot write "), std::string::npos) << err;
    EXPECT_NE(err.find("No space left on device"), std::string::npos) << err;
}

// SIGTERM once a hundred frames are written: the temporary folder goes.
TEST(FramesFolderTest, ASignalHalfWayLeavesNoFrame) {
    const auto dir = ScratchDir("frames-signal");
    const pid_t pid = fork();
    if (pid == 0) {
        std::signal(SIGTERM, SIG_DFL);
        execl(ZIRKOTA_RENDER, ZIRKOTA_RENDER, "--frames", (dir / "frames").c_str(), nullptr);
        _exit(127);
    }
    ASSERT_GT(pid, 0);
    // The frames appear in a temporary folder beside the destination.
    bool halfWay = false;
    while (!halfWay) {
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, WNOHANG), 0) << "ended before a hundred frames";
        for (const auto& entry : fs::directory_iterator(dir))
            if (entry.is_directory() && CountIn(entry.path()) >= 100) halfWay = true;
    }
    EXPECT_FALSE(fs::exists(dir / "frames"));
    kill(pid, SIGTERM);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << status;
    EXPECT_EQ(CountIn(dir), 0u);
}

// Into a folder that is there, the frames replace their namesakes and the
// other files stay; nothing temporary stays.
TEST(FramesFolderTest, AnExistingFolderKeepsItsOtherFiles) {
    const auto dir = ScratchDir("frames-existing");
    WriteFile(dir / "notes.txt", "mine");
    WriteFile(dir / "frame-007.png", "old");
    ASSERT_EQ(RunRender("--frames " + Quote(dir)).status, 0);
    EXPECT_EQ(ReadFile(dir / "notes.txt"), "mine");
    EXPECT_EQ(ReadFile(dir / "frame-007.png").substr(1, 3), "PNG");
    EXPECT_EQ(CountIn(dir), 302u);
}

}  // namespace
}  // namespace zirkota
