#pragma once
// Runs zirkota-render as a user or a script does, for the tests of its outputs.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace zirkota::testing_render {

struct Outcome {
    int status = -1;
    std::string out, err;
};

inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline void WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// Single-quoted for the shell.
inline std::string Quote(const std::string& text) {
    std::string out = "'";
    for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// A fresh folder of its own for one test.
inline std::filesystem::path ScratchDir(const std::string& name) {
    const auto dir = std::filesystem::temp_directory_path() /
                     ("zirkota-render-" + name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// Runs a shell command, capturing both streams (its standard error is the
// whole command's only where the command redirects none of its own).
inline Outcome RunCommand(const std::string& command) {
    const auto errFile = std::filesystem::temp_directory_path() /
                         ("zirkota-render-stderr-" + std::to_string(::getpid()));
    Outcome outcome;
    std::FILE* pipe = popen(("{ " + command + "; } 2>" + Quote(errFile)).c_str(), "r");
    if (!pipe) return outcome;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        outcome.out.append(buffer, n);
    const int status = pclose(pipe);
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    outcome.err = ReadFile(errFile);
    std::filesystem::remove(errFile);
    return outcome;
}

// Runs the renderer with `args` (already quoted), capturing both streams.
inline Outcome RunRender(const std::string& args) {
    return RunCommand(Quote(ZIRKOTA_RENDER) + " " + args);
}

// Runs a Python check on a file; true when it exits with 0.
inline bool PythonCheck(const std::filesystem::path& dir, const std::string& script,
                        const std::filesystem::path& file) {
    const auto scriptFile = dir / "check.py";
    WriteFile(scriptFile, script);
    return std::system(("python3 " + Quote(scriptFile) + " " + Quote(file)).c_str()) == 0;
}

}  // namespace zirkota::testing_render
