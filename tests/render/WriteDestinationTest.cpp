// Where an output is written: a symbolic link stays a link and its target
// gets the file; a device, a FIFO or the process's standard output is
// written into, never replaced by a file; "-" is standard output.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "RenderProcess.h"

namespace zirkota {
namespace {

using namespace testing_render;
namespace fs = std::filesystem;

bool IsSvg(const std::string& text) {
    return text.rfind("<?xml", 0) == 0 && text.find("</svg>\n") != std::string::npos;
}

// Nothing but the files the test made: no temporary left beside them.
void ExpectOnly(const fs::path& dir, std::size_t count) {
    std::size_t found = 0;
    for (const auto& entry : fs::directory_iterator(dir)) {
        ++found;
        EXPECT_EQ(entry.path().string().find(".tmp."), std::string::npos) << entry.path();
    }
    EXPECT_EQ(found, count);
}

TEST(WriteDestinationTest, ALinkStaysALinkAndItsTargetGetsTheFile) {
    const auto dir = ScratchDir("link");
    fs::create_directories(dir / "sub");
    WriteFile(dir / "sub" / "target.svg", "old");
    fs::create_symlink("sub/target.svg", dir / "link.svg");
    fs::create_symlink("link.svg", dir / "link-of-link.svg");
    fs::create_symlink("sub/made.svg", dir / "dangling.svg");
    for (const char* name : {"link.svg", "link-of-link.svg", "dangling.svg"}) {
        const Outcome run = RunRender("--path-svg " + Quote(dir / name));
        EXPECT_EQ(run.status, 0) << name << run.err;
        EXPECT_TRUE(fs::is_symlink(dir / name)) << name;
    }
    EXPECT_EQ(fs::read_symlink(dir / "link.svg"), "sub/target.svg");
    EXPECT_TRUE(IsSvg(ReadFile(dir / "sub" / "target.svg")));
    EXPECT_TRUE(IsSvg(ReadFile(dir / "sub" / "made.svg")));
    ExpectOnly(dir / "sub", 2);
    fs::remove_all(dir);
}

TEST(WriteDestinationTest, StandardOutputIsWrittenIntoByNameOrAsDash) {
    const auto dir = ScratchDir("stdout");
    // What /dev/stdout is: a link to the process's own descriptor 1.
    fs::create_symlink("/proc/self/fd/1", dir / "stdout");
    for (const std::string& name : {Quote(dir / "stdout"), std::string("-")}) {
        const Outcome run = RunRender("--mechanism-svg " + name);
        EXPECT_EQ(run.status, 0) << name << run.err;
        EXPECT_TRUE(IsSvg(run.out)) << name << run.out.substr(0, 100);
    }
    EXPECT_TRUE(fs::is_symlink(dir / "stdout"));
    const Outcome png = RunRender("--png -");
    EXPECT_EQ(png.status, 0) << png.err;
    EXPECT_EQ(png.out.substr(0, 8), "\x89PNG\r\n\x1a\n");
    const Outcome facts = RunRender("--v 5 --w 3 --path-svg - --caption");
    EXPECT_NE(facts.out.find("v = 5, w = 3"), std::string::npos);
    ExpectOnly(dir, 1);
    fs::remove_all(dir);
}

TEST(WriteDestinationTest, AFifoIsWrittenIntoAndStaysAFifo) {
    const auto dir = ScratchDir("fifo");
    const auto fifo = dir / "pipe";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // Held open for reading and writing, so the renderer's open never waits
    // and a renderer that replaced the FIFO instead leaves this one empty.
    const int fd = open(fifo.c_str(), O_RDWR | O_NONBLOCK);
    ASSERT_GE(fd, 0);
    std::atomic<bool> done{false};
    Outcome run;
    std::thread render([&] {
        run = RunRender("--path-svg " + Quote(fifo));
        done = true;
    });
    std::string got;
    char buffer[4096];
    for (bool last = false; !last;) {
        last = done;  // one more read after the renderer ended
        pollfd ready{fd, POLLIN, 0};
        poll(&ready, 1, 50);
        for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;)
            got.append(buffer, static_cast<std::size_t>(n));
    }
    render.join();
    close(fd);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(IsSvg(got)) << got.substr(0, 100);
    struct stat status {};
    ASSERT_EQ(lstat(fifo.c_str(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode));
    ExpectOnly(dir, 1);
    fs::remove_all(dir);
}

// The renderer started on ARGS with its standard error to be read.
struct Started {
    pid_t pid = -1;
    std::FILE* err = nullptr;
};
Started StartRender(const std::vector<std::string>& args) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return {};
    const pid_t pid = fork();
    if (pid == 0) {
        std::signal(SIGTERM, SIG_DFL);
        dup2(pipeFds[1], STDERR_FILENO);
        close(pipeFds[0]);
        close(pipeFds[1]);
        std::vector<char*> argv{const_cast<char*>(ZIRKOTA_RENDER)};
        for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        execv(ZIRKOTA_RENDER, argv.data());
        _exit(127);
    }
    close(pipeFds[1]);
    return {pid, fdopen(pipeFds[0], "r")};
}

std::string NextLine(std::FILE* stream) {
    char line[4096] = "";
    return std::fgets(line, sizeof line, stream) ? line : "";
}

// A FIFO that no program reads yet is waited for, said once; SIGTERM ends
// the wait and the program, and leaves the FIFO as it was.
TEST(WriteDestinationTest, AFifoWithoutAReaderIsWaitedForUntilASignal) {
    const auto dir = ScratchDir("fifo-wait");
    const auto fifo = dir / "run.gif";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const Started render = StartRender({"--svg", fifo.string()});
    ASSERT_GT(render.pid, 0);
    EXPECT_EQ(NextLine(render.err), "zirkota-render: waiting for a program to read " +
                                        fifo.string() + " (Ctrl+C ends the wait)\n");
    kill(render.pid, SIGTERM);
    int status = 0;
    ASSERT_EQ(waitpid(render.pid, &status, 0), render.pid);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << status;
    EXPECT_EQ(NextLine(render.err), "");  // nothing more was said
    std::fclose(render.err);
    struct stat after {};
    ASSERT_EQ(lstat(fifo.c_str(), &after), 0);
    EXPECT_TRUE(S_ISFIFO(after.st_mode));
    ExpectOnly(dir, 1);
    fs::remove_all(dir);
}

// A list in a FIFO is waited for until a program writes it, then drawn.
TEST(WriteDestinationTest, AListInAFifoIsWaitedForAndRead) {
    const auto dir = ScratchDir("fifo-list");
    const auto fifo = dir / "curves.txt";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const Started render =
        StartRender({"--sheet", (dir / "sheet.svg").string(), "--entries", fifo.string()});
    ASSERT_GT(render.pid, 0);
    EXPECT_EQ(NextLine(render.err), "zirkota-render: waiting for a program to write " +
                                        fifo.string() + " (Ctrl+C ends the wait)\n");
    WriteFile(fifo, "3 1 80 20\n");
    int status = 0;
    ASSERT_EQ(waitpid(render.pid, &status, 0), render.pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    std::fclose(render.err);
    EXPECT_TRUE(IsSvg(ReadFile(dir / "sheet.svg")));
    fs::remove_all(dir);
}

// Device nodes of the kind of /dev/null and /dev/full, made in a folder of
// the test's own; only root may make them.
TEST(WriteDestinationTest, ADeviceIsWrittenIntoAndStaysADevice) {
    if (geteuid() != 0) GTEST_SKIP() << "making a device node needs root";
    const auto dir = ScratchDir("device");
    const auto null = dir / "null", full = dir / "full";
    ASSERT_EQ(mknod(null.c_str(), S_IFCHR | 0666, makedev(1, 3)), 0);
    ASSERT_EQ(mknod(full.c_str(), S_IFCHR | 0666, makedev(1, 7)), 0);
    const Outcome intoNull = RunRender("--mechanism-svg " + Quote(null));
    EXPECT_EQ(intoNull.status, 0) << intoNull.err;
    const Outcome intoFull = RunRender("--gif " + Quote(full));
    EXPECT_EQ(intoFull.status, 73);
    EXPECT_EQ(intoFull.err,
              "zirkota-render: cannot write " + full.string() + ": No space left on device\n");
    for (const auto& device : {null, full}) {
        struct stat status {};
        ASSERT_EQ(lstat(device.c_str(), &status), 0);
        EXPECT_TRUE(S_ISCHR(status.st_mode)) << device;
        EXPECT_EQ(status.st_rdev, makedev(1, device == null ? 3 : 7)) << device;
    }
    ExpectOnly(dir, 2);
    fs::remove_all(dir);
}

// A replaced file keeps its mode; as an editor's save does, the name gets a
// new file, so a second hard link keeps the old contents.
TEST(WriteDestinationTest, AReplacedFileKeepsItsModeAndOtherLinksTheOldContents) {
    const auto dir = ScratchDir("mode");
    for (const mode_t mode : {0600, 0640, 0444, 0755}) {
        const fs::path file = dir / "table.csv";
        WriteFile(file, "old");
        ASSERT_EQ(chmod(file.c_str(), mode), 0);
        const Outcome run = RunRender("--kinematics-csv " + Quote(file));
        EXPECT_EQ(run.status, 0) << run.err;
        struct stat status {};
        ASSERT_EQ(stat(file.c_str(), &status), 0);
        EXPECT_EQ(status.st_mode & 07777, mode) << std::oct << mode;
        EXPECT_NE(ReadFile(file), "old");
        fs::remove(file);
    }
    ASSERT_EQ(RunRender("--kinematics-csv " + Quote(dir / "new.csv")).status, 0);
    struct stat made {};
    ASSERT_EQ(stat((dir / "new.csv").c_str(), &made), 0);
    EXPECT_EQ(made.st_mode & 07777, 0644u);

    WriteFile(dir / "linked.csv", "old");
    fs::create_hard_link(dir / "linked.csv", dir / "other-name.csv");
    ASSERT_EQ(RunRender("--kinematics-csv " + Quote(dir / "linked.csv")).status, 0);
    EXPECT_EQ(ReadFile(dir / "other-name.csv"), "old");
    EXPECT_EQ(fs::hard_link_count(dir / "linked.csv"), 1u);
    ExpectOnly(dir, 3);
    fs::remove_all(dir);
}

}  // namespace
}  // namespace zirkota
