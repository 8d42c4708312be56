// Designs read back: every line --design prints, given to GO through
// --facts, is the curve that was asked for.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "RenderProcess.h"
#include "SampledPath.h"

namespace zirkota {
namespace {

using namespace testing_render;

std::string Fact(const std::string& facts, const std::string& name) {
    std::istringstream lines(facts);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind(name + " ", 0) == 0) return line.substr(name.size() + 1);
    return "<missing>";
}

struct DesignCase {
    const char* wish;
    const char* name;        // the facts' name of every candidate, or nullptr: any
    long lobes;              // 0: any
    const char* curveClass;  // nullptr: any
    int inflections;         // -1: any, 0: none, 1: some
    double radius;
    std::size_t least;  // candidates at least
};

void PrintTo(const DesignCase& c, std::ostream* out) {
    *out << c.wish;
}

const DesignCase kDesigns[] = {
    {"astroid radius=100", "astroid", 4, "cusped", -1, 100, 2},
    {"lobes=5 looped", nullptr, 5, "looped", -1, 100, 6},
    {"lobes=5,looped,no-inflections,turns=1", nullptr, 5, "looped", 0, 100, 2},
    {"lobes=4 curtate inflections", nullptr, 4, "curtate", 1, 100, 2},
    {"lobes=3 curtate no-inflections radius=12.5", nullptr, 3, "curtate", 0, 12.5, 2},
    {"cardioid radius=7", "cardioid", 1, "cusped", -1, 7, 2},
    {"nephroid", "nephroid", 2, "cusped", -1, 100, 2},
    {"ranunculoid radius=250", "ranunculoid", 5, "cusped", -1, 250, 2},
    {"deltoid", "deltoid", 3, "cusped", -1, 100, 2},
    {"epicycloid lobes=7 turns=1", "epicycloid of 7 cusps", 7, "cusped", -1, 100, 2},
    {"cardan radius=40", "Cardan's straight line", 2, "cusped", -1, 40, 1},
    {"ellipse", "ellipse", 2, "curtate", -1, 100, 1},
    {"dimpled-limacon", "dimpled limaçon", 1, "curtate", 1, 100, 2},
    {"convex-limacon", "convex limaçon", 1, "curtate", 0, 100, 2},
    {"looped-limacon", "limaçon with an inner loop", 1, "looped", -1, 100, 2},
    {"trisectrix", "limaçon trisectrix", 1, "looped", -1, 100, 2},
    {"trifolium", "trifolium", 3, "looped", -1, 100, 2},
    {"quadrifolium", "quadrifolium", 4, "looped", -1, 100, 2},
    {"durer-folium", "Dürer's folium", 2, "looped", -1, 100, 2},
    {"circle radius=30", "circle", 0, "translation", -1, 30, 1},
};

class CurveDesignTest : public testing::TestWithParam<DesignCase> {};

TEST_P(CurveDesignTest, EveryCandidateIsTheCurveAskedFor) {
    const DesignCase& c = GetParam();
    const Outcome design = RunRender("--design " + Quote(c.wish));
    ASSERT_EQ(design.status, 0) << design.err;
    std::istringstream lines(design.out);
    std::size_t count = 0;
    for (std::string line; std::getline(lines, line); ++count) {
        std::istringstream words(line);
        std::string v, w, l1, l2, extra;
        ASSERT_TRUE(words >> v >> w >> l1 >> l2) << line;
        EXPECT_FALSE(words >> extra) << line;
        const Outcome facts =
            RunRender("--v " + v + " --w " + w + " --l1 " + l1 + " --l2 " + l2 + " --facts");
        ASSERT_EQ(facts.status, 0) << line << facts.err;
        if (c.name) {
            EXPECT_EQ(Fact(facts.out, "name"), c.name) << line;
        }
        if (c.lobes) {
            EXPECT_EQ(Fact(facts.out, "lobes"), std::to_string(c.lobes)) << line;
        }
        if (c.curveClass) {
            EXPECT_EQ(Fact(facts.out, "class"), c.curveClass) << line;
        }
        if (c.inflections >= 0) {
            EXPECT_EQ(Fact(facts.out, "inflections") != "0", c.inflections == 1) << line;
        }
        const MechanismState state = Accepted(v, w, l1, l2);
        const double reach = std::fabs(state.l1) + std::fabs(state.l2);
        EXPECT_LT(std::fabs(reach - c.radius) * state.scale, 1) << line;
    }
    EXPECT_GE(count, c.least);
}

INSTANTIATE_TEST_SUITE_P(Wishes, CurveDesignTest, testing::ValuesIn(kDesigns),
                         [](const testing::TestParamInfo<DesignCase>& param) {
                             return "wish" + std::to_string(param.index);
                         });

// The two examples of the manual page, as worked out by hand: the astroid's
// crank is three times its arm, in either generation.
TEST(CurveDesignTest, ProposesTheAstroidInBothGenerations) {
    const Outcome design = RunRender("--design 'astroid radius=100'");
    EXPECT_EQ(design.out, "4 1 75 25\n4 3 25 75\n");
}

TEST(CurveDesignTest, MakesAGalleryWorksheet) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "zirkota-design";
    std::filesystem::create_directories(dir);
    const Outcome design = RunRender("--design 'lobes=5 looped'");
    ASSERT_EQ(design.status, 0);
    WriteFile(dir / "list.txt", design.out);
    const Outcome sheet = RunRender("--sheet " + Quote((dir / "sheet.svg").string()) +
                                    " --entries " + Quote((dir / "list.txt").string()));
    EXPECT_EQ(sheet.status, 0) << sheet.err;
    EXPECT_NE(ReadFile(dir / "sheet.svg").find("<svg"), std::string::npos);
    std::filesystem::remove_all(dir);
}

TEST(CurveDesignTest, RefusesABadWishWithItsReason) {
    const struct {
        const char* wish;
        int status;
        const char* message;
    } kBad[] = {
        {"bogus", 64, "the design cannot read \"bogus\": a curve's name, lobes=N,"},
        {"lobes=3 lobes=4", 64, "the design names lobes twice"},
        {"astroid,deltoid", 64, "the design names NAME twice"},
        {"radius=5", 64, "the design needs a curve's name or lobes=N"},
        {"lobes=0", 64, "lobes takes a whole number from 1 to 1000"},
        {"lobes=+3", 64, "lobes takes a whole number from 1 to 1000"},
        {"astroid radius=-1", 64, "radius takes a decimal number above 0 up to 1e9"},
        {"astroid radius=0", 64, "radius takes a decimal number above 0 up to 1e9"},
        {"turns=13 lobes=2", 64, "turns takes a whole number from 1 to 12"},
        {"astroid=2", 64, "the design cannot read \"astroid=2\""},
        {"astroid looped", 1, "no train with at most 3 crank turns gives that curve"},
    };
    for (const auto& bad : kBad) {
        const Outcome run = RunRender("--design " + Quote(bad.wish));
        EXPECT_EQ(run.status, bad.status) << bad.wish;
        EXPECT_EQ(run.out, "") << bad.wish;
        EXPECT_NE(run.err.find(bad.message), std::string::npos) << bad.wish << ": " << run.err;
    }
}

// The map of the family: the key names every named curve once, the entries'
// marker says their ratios; refused entries write nothing.
TEST(FamilyMapTest, DrawsTheFamilyWithTheEntriesMarked) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "zirkota-map";
    std::filesystem::create_directories(dir);
    const std::string file = (dir / "map.svg").string();
    const Outcome run = RunRender("--v -2 --w 1 --l1 30 --l2 10 --map-svg " + Quote(file));
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string svg = ReadFile(file);
    for (const char* name :
         {"cardioid", "nephroid", "ranunculoid", "deltoid", "astroid", "Cardan's straight line",
          "trifolium", "quadrifolium", "Dürer's folium", "limaçon trisectrix"})
        EXPECT_NE(svg.find(std::string("  ") + name + "</text>"), std::string::npos) << name;
    EXPECT_NE(svg.find("these entries: i = -2, λ = 3</text>"), std::string::npos);
    EXPECT_EQ(svg.substr(svg.size() - 7), "</svg>\n");

    // The same map on a PDF page, its key in the standard fonts.
    const std::string pdf = (dir / "map.pdf").string();
    ASSERT_EQ(RunRender("--v -2 --w 1 --l1 30 --l2 10 --map-pdf " + Quote(pdf)).status, 0);
    const std::string page = ReadFile(pdf);
    EXPECT_EQ(page.rfind("%PDF-1.4\n", 0), 0u);
    EXPECT_NE(page.find("(5  astroid) Tj"), std::string::npos);
    EXPECT_NE(page.find("(9  D\\374rer's folium) Tj"), std::string::npos);

    const std::string refused = (dir / "refused.svg").string();
    EXPECT_EQ(RunRender("--w 0 --map-svg " + Quote(refused)).status, 1);
    EXPECT_FALSE(std::filesystem::exists(refused));
    const Outcome unwritable = RunRender("--map-svg " + Quote((dir / "none" / "map.svg").string()));
    EXPECT_EQ(unwritable.status, 73);
    EXPECT_NE(unwritable.err.find("map.svg"), std::string::npos) << unwritable.err;
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace zirkota
