// The same command writes the same bytes, whatever the clock says: every
// output kind twice, the second run in a later second of the wall clock.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <thread>

#include "RenderProcess.h"

namespace zirkota {
namespace {

using namespace testing_render;
namespace fs = std::filesystem;

// The file, or for a folder its files' names and bytes one after another.
std::string BytesOf(const fs::path& path) {
    if (!fs::is_directory(path)) return ReadFile(path);
    std::string all;
    for (int frame = 0; frame <= 300; frame += 50) {
        char name[32];
        std::snprintf(name, sizeof name, "frame-%03d.png", frame);
        all += std::string(name) + "\n" + ReadFile(path / name);
    }
    return all;
}

void WaitForTheNextSecond() {
    const std::time_t start = std::time(nullptr);
    while (std::time(nullptr) == start) std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

TEST(ReproducibleOutputsTest, EveryOutputIsTheSameBytesTwice) {
    const auto dir = ScratchDir("reproducible");
    WriteFile(dir / "list.txt", "3 1 80 20\n5 2 60 -30\n");
    const std::string list = " --entries " + Quote(dir / "list.txt");
    struct Case {
        const char* option;
        const char* name;
        std::string more;
    };
    const Case cases[] = {
        {"--png", "frame.png", " --frame 40 --show velocity"},
        {"--svg", "frame.svg", " --frame 40"},
        {"--path-svg", "path.svg", " --caption"},
        {"--mechanism-svg", "train.svg", " --angle 30"},
        {"--gif", "run.gif", ""},
        {"--frames", "frames", ""},
        {"--sheet", "sheet.svg", list},
        {"--sheet", "sheet.pdf", list + " --title Lesson"},
        {"--overlay", "overlay.svg", list},
        {"--kinematics-csv", "table.csv", ""},
        {"--plots-svg", "plots.svg", " --angle 90"},
        {"--plots-pdf", "plots.pdf", " --angle 90"},
        {"--kinematics-svg", "figure.svg", ""},
        {"--map-svg", "map.svg", ""},
        {"--map-pdf", "map.pdf", ""},
    };
    for (const char* round : {"1", "2"}) {
        for (const Case& c : cases) {
            const fs::path file = dir / round / c.name;
            fs::create_directories(file.parent_path());
            const Outcome run = RunRender(std::string(c.option) + " " + Quote(file) + c.more);
            ASSERT_EQ(run.status, 0) << c.option << " " << c.name << run.err;
        }
        WaitForTheNextSecond();
    }
    for (const Case& c : cases) {
        const std::string first = BytesOf(dir / "1" / c.name);
        EXPECT_FALSE(first.empty()) << c.name;
        EXPECT_TRUE(BytesOf(dir / "2" / c.name) == first) << c.name << " differs between two runs";
    }
}

// Without SOURCE_DATE_EPOCH (or with one that is not whole seconds) a PDF
// names no date; with it, that one.
TEST(ReproducibleOutputsTest, APdfNamesTheDateOfSourceDateEpochOrNone) {
    const auto dir = ScratchDir("pdf-date");
    WriteFile(dir / "one.txt", "3 1 80 20\n");
    struct Case {
        const char* epoch;  // null: not set
        const char* date;   // null: none named
    };
    const Case cases[] = {
        {nullptr, nullptr}, {"1e9", nullptr}, {"", nullptr}, {"1583298367", "(20200304050607Z)"}};
    for (const Case& c : cases) {
        if (c.epoch)
            setenv("SOURCE_DATE_EPOCH", c.epoch, 1);
        else
            unsetenv("SOURCE_DATE_EPOCH");
        const std::string file = Quote(dir / "out.pdf");
        for (const std::string& output :
             {"--plots-pdf " + file, "--sheet " + file + " --entries " + Quote(dir / "one.txt")}) {
            const Outcome run = RunRender(output);
            const std::string what = output + " SOURCE_DATE_EPOCH=" + (c.epoch ? c.epoch : "unset");
            ASSERT_EQ(run.status, 0) << what << run.err;
            const std::string pdf = ReadFile(dir / "out.pdf");
            const std::size_t date = pdf.find("/CreationDate");
            if (!c.date) {
                EXPECT_EQ(date, std::string::npos) << what;
            } else {
                ASSERT_NE(date, std::string::npos) << what;
                EXPECT_EQ(pdf.substr(date, 31), std::string("/CreationDate ") + c.date) << what;
            }
        }
    }
    unsetenv("SOURCE_DATE_EPOCH");
}

}  // namespace
}  // namespace zirkota
