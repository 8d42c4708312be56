// A lesson written and read again: the saved file, the page's lesson address
// and the curve's link each give back the curves they were made from.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "form/AddressQuery.h"
#include "form/FormDescription.h"
#include "form/Lesson.h"

namespace zirkota::form {
namespace {

AcceptedEntries Entries(const std::string& v, const std::string& w, const std::string& l1,
                        const std::string& l2) {
    AcceptedEntries entries;
    entries.Text(EntryField::V) = v;
    entries.Text(EntryField::W) = w;
    entries.Text(EntryField::L1) = l1;
    entries.Text(EntryField::L2) = l2;
    return entries;
}

std::vector<LessonCurve> Shown() {
    VisitedCurves visited;
    visited.Visit(Entries("3", "1", "80", "40"), "three cusps");
    visited.Visit(Entries("$1F", "2", "8.5", "1e1"), "");
    visited.Visit(Entries("3", "1", "80", "40"), "shown again");
    visited.Visit(Entries("-5", "2", "8,5", "30"), "a comma; and a semicolon, too");
    return visited.Curves();
}

void ExpectSameCurves(const std::vector<LessonCurve>& read, const std::vector<LessonCurve>& made) {
    ASSERT_EQ(read.size(), made.size());
    for (std::size_t k = 0; k < made.size(); ++k) {
        EXPECT_EQ(read[k].entries, made[k].entries) << "curve " << k + 1;
        EXPECT_EQ(read[k].comment, made[k].comment) << "curve " << k + 1;
    }
}

TEST(LessonTest, VisitedCurvesKeepTheirFirstShowingOnce) {
    const std::vector<LessonCurve> shown = Shown();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].comment, "three cusps");
    EXPECT_EQ(shown[2].entries.Text(EntryField::L1), "8,5");
}

TEST(LessonTest, SavedLessonOpensTheSameCurves) {
    const std::string text = LessonText(Shown());
    EXPECT_EQ(text.substr(0, text.find('\n')),
              "# ZIRKOTA lesson: the curves shown, in the order shown");
    const Lesson read(text, "saved.lesson");
    EXPECT_TRUE(read.Problems().empty());
    ExpectSameCurves(read.Curves(), Shown());
}

TEST(LessonTest, CurveALineCannotCarryIsLeftOut) {
    std::vector<LessonCurve> curves = Shown();
    curves[1].entries.Text(EntryField::W) = "1 2";
    curves.push_back(LessonCurve{0, Entries("#", "1", "2", "3"), ""});
    const Lesson read(LessonText(curves), "saved.lesson");
    EXPECT_EQ(read.Count(), 2u);
}

TEST(LessonTest, LessonAddressOpensTheSameCurves) {
    const std::string query = LessonQuery(Shown());
    EXPECT_EQ(query,
              "?lesson=3,1,80,40,three%20cusps;%241F,2,8.5,1e1;-5,2,8%2C5,30,"
              "a%20comma%3B%20and%20a%20semicolon%2C%20too&go");
    const AddressLesson read = ReadAddress(query);
    EXPECT_TRUE(read.ignored.empty());
    EXPECT_TRUE(read.go);
    ExpectSameCurves(read.curves, Shown());
}

TEST(LessonTest, LessonAddressThatIsNoLessonIsNamed) {
    for (const std::string query : {"lesson=3,1,80", "lesson=", "lesson", "lesson=1,2,3,4,5,6",
                                    "lesson=1,2,3,%ZZ", "lesson=1,2,3,4&lesson=5,6,7,8"}) {
        const AddressLesson read = ReadAddress(query);
        EXPECT_TRUE(read.curves.empty()) << query;
        EXPECT_EQ(read.ignored.size(), 1u) << query;
    }
}

TEST(LessonTest, CurveLinkIsThePagesAddress) {
    const std::string query =
        CurveQuery(Entries("-5", "2", "8,5", "\xC3\xA9"), 20, "velocity,pole");
    EXPECT_EQ(query, "?v=-5&w=2&l1=8%2C5&l2=%C3%A9&speed=20&show=velocity,pole&go");
    const AddressLesson read = ReadAddress(query);
    EXPECT_TRUE(read.ignored.empty());
    ASSERT_EQ(read.entries.size(), 4u);
    EXPECT_EQ(read.entries[2].second, "8,5");
    EXPECT_EQ(read.speed, 20);
}

}  // namespace
}  // namespace zirkota::form
