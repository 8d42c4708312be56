// The renderer's command line at its edges: help, unknown words, refusals,
// unreadable lists, interrupted writes and failures that are not writes.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "RenderProcess.h"

namespace zirkota {
namespace {

using namespace testing_render;

TEST(RenderHelpTest, PrintsTheUsageOrTheVersionAndSucceeds) {
    for (const char* args : {"--help", "-h", "--v 3 --help", "--help --bogus"}) {
        const Outcome run = RunRender(args);
        EXPECT_EQ(run.status, 0) << args;
        EXPECT_EQ(run.out.rfind("usage: zirkota-render", 0), 0u) << args;
        EXPECT_EQ(run.err, "") << args;
    }
    const Outcome version = RunRender("--version");
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "zirkota-render 1.0.0\n");
}

TEST(RenderCommandLineWordsTest, NamesWhatItDoesNotKnow) {
    const struct {
        const char* args;
        const char* first;  // the first line on standard error
    } cases[] = {
        {"--bogus", "zirkota-render: unknown option --bogus\n"},
        {"--bogus --facts", "zirkota-render: unknown option --bogus\n"},
        {"-x --facts", "zirkota-render: unknown option -x\n"},
        {"--facts stray", "zirkota-render: unexpected argument 'stray'\n"},
        {"--help=1", "zirkota-render: --help takes no value\n"},
        {"--v", "zirkota-render: option --v needs a value\n"},
    };
    for (const auto& c : cases) {
        const Outcome run = RunRender(c.args);
        EXPECT_EQ(run.status, 64) << c.args;
        EXPECT_EQ(run.err.substr(0, run.err.find('\n') + 1), c.first) << c.args;
        EXPECT_NE(run.err.find("usage: zirkota-render"), std::string::npos) << c.args;
    }
}

// Entries GO refuses without a warning box get one line saying why.
TEST(RenderRefusalTest, SaysWhyInOneLine) {
    const struct {
        const char* args;
        const char* err;
    } cases[] = {
        {"--v 0", "zirkota-render: GO refuses the entries: v is 0\n"},
        {"--l1 x", "zirkota-render: GO refuses the entries: l1 is 0 (\"x\" reads as 0)\n"},
        {"--l2 ''", "zirkota-render: GO refuses the entries: l2 is 0 (\"\" reads as 0)\n"},
        {"--l2 -0", "zirkota-render: GO refuses the entries: l2 is 0 (\"-0\" reads as 0)\n"},
        // GO's own warning already says why: nothing more.
        {"--w 0", "zirkota-render: warning: The w value must be > then zero !!!\n"},
    };
    for (const char* output : {"--facts", "--trace"}) {
        for (const auto& c : cases) {
            const Outcome run = RunRender(std::string(c.args) + " " + output);
            EXPECT_EQ(run.status, 1) << c.args << output;
            if (std::string(output) == "--facts") {
                EXPECT_EQ(run.out, "") << c.args;
                EXPECT_EQ(run.err, c.err) << c.args;
            } else if (std::string(c.args) != "--w 0") {
                EXPECT_EQ(run.err, c.err) << c.args;
            }
        }
    }
}

TEST(RenderListTest, AListThatCannotBeReadExitsWith66AndTheReason) {
    const auto dir = ScratchDir("unreadable");
    const struct {
        std::string list;
        std::string reason;
    } cases[] = {
        {dir.string(), "Is a directory"},
        {"/proc/self/mem", "Input/output error"},
        {(dir / "missing.txt").string(), "No such file or directory"},
    };
    for (const char* output : {"--sheet", "--overlay"}) {
        for (const auto& c : cases) {
            const Outcome run = RunRender(std::string(output) + " " + Quote(dir / "out.svg") +
                                          " --entries " + Quote(c.list));
            EXPECT_EQ(run.status, 66) << c.list;
            EXPECT_EQ(run.err, "zirkota-render: cannot read " + c.list + ": " + c.reason + "\n");
        }
    }
    EXPECT_FALSE(std::filesystem::exists(dir / "out.svg"));
    std::filesystem::remove_all(dir);
}

// Runs the renderer and stops it with `signal` after `delay`; true when the
// signal ended it (rather than the run finishing first).
bool Interrupted(const std::vector<std::string>& args, int signal,
                 std::chrono::milliseconds delay) {
    std::vector<char*> argv;
    std::string program = ZIRKOTA_RENDER;
    argv.push_back(program.data());
    std::vector<std::string> copies = args;
    for (std::string& arg : copies) argv.push_back(arg.data());
    argv.push_back(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        // As from a terminal, even when the tests run in the background.
        std::signal(SIGINT, SIG_DFL);
        std::signal(SIGTERM, SIG_DFL);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    std::this_thread::sleep_for(delay);
    kill(child, signal);
    int status = 0;
    waitpid(child, &status, 0);
    return WIFSIGNALED(status) && WTERMSIG(status) == signal;
}

TEST(RenderSignalTest, AnInterruptedWriteLeavesNoTemporaryFile) {
    const auto dir = ScratchDir("signals");
    // The frames are written one file after another, so most signals land
    // during a write; the GIF is written once, at the end of its run.
    int interrupted = 0;
    for (int attempt = 0; attempt < 8; ++attempt) {
        const int signal = attempt % 2 == 0 ? SIGINT : SIGTERM;
        interrupted += Interrupted({"--frames", (dir / "frames").string()}, signal,
                                   std::chrono::milliseconds(50 + 40 * attempt));
    }
    interrupted +=
        Interrupted({"--gif", (dir / "run.gif").string()}, SIGTERM, std::chrono::milliseconds(300));
    EXPECT_GE(interrupted, 8);
    std::vector<std::string> leftovers;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir))
        if (entry.path().filename().string().find(".tmp.") != std::string::npos)
            leftovers.push_back(entry.path().string());
    EXPECT_TRUE(leftovers.empty()) << leftovers.size() << " left, e.g. " << leftovers.front();
    std::filesystem::remove_all(dir);
}

// Running out of memory is not a failure to write: exit 71, not 73.
TEST(RenderFailureTest, OutOfMemoryIsReportedAsSuch) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer needs more address space than the limit leaves";
#else
    const auto dir = ScratchDir("memory");
    const std::string file = (dir / "curve.svg").string();
    const std::string command = "(ulimit -v 30000; " + Quote(ZIRKOTA_RENDER) +
                                " --v 1 --w 12000 --path-svg " + Quote(file) + ") 2>" +
                                Quote(dir / "err");
    const int status = std::system(command.c_str());
    EXPECT_EQ(WEXITSTATUS(status), 71);
    EXPECT_EQ(ReadFile(dir / "err"), "zirkota-render: out of memory\n");
    EXPECT_FALSE(std::filesystem::exists(file));
    std::filesystem::remove_all(dir);
#endif
}

}  // namespace
}  // namespace zirkota
