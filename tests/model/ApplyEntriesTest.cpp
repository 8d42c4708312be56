/*
 * Feeds entry texts to ApplyEntries through a form that records everything, then checks what GO
 * decided, what it showed and in which order, and which fields of MechanismState it wrote. A table
 * covers the accepted and refused texts, while the single tests below it follow entries that are
 * refused after a good run and errors that end GO partway. Because values are stored and shown one
 * step at a time, an early end leaves a half-updated state, and these tests pin down exactly how
 * far each one gets.
 */
#include "model/ApplyEntries.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "arithmetic/ExtendedMath.h"

namespace zirkota {
namespace {

// The entry fields and boxes of the window, remembering what was shown in order.
class FakeForm final : public EntryForm {
  public:
    FakeForm(std::string v, std::string w, std::string l1, std::string l2)
        : texts_{
              {EntryField::V, v}, {EntryField::W, w}, {EntryField::L1, l1}, {EntryField::L2, l2}} {}
    // at() throws for a field that is not in the map, so a missing entry cannot pass for an empty
    // text.
    std::string EntryText(EntryField field) const override { return texts_.at(field); }
    void SetDisplayText(DisplayField field, const std::string& text) override {
        (field == DisplayField::I ? edit3 : edit6) = text;
        shown.push_back((field == DisplayField::I ? "edit3 " : "edit6 ") + text);
    }
    void ShowWarning(const std::string& text) override { shown.push_back("warning " + text); }
    void Set(EntryField field, std::string text) { texts_[field] = std::move(text); }

    // Nothing clears this list, so a test that applies entries twice looks at edit3 and edit6 for
    // the latest texts instead.
    std::vector<std::string> shown;
    std::string edit3, edit6;

  private:
    std::map<EntryField, std::string> texts_;
};

// The train mode is left at its initial value, so a test can tell from it whether GO got as far as
// choosing a train.
MechanismState Activated() {
    MechanismState s;
    s.framesPerRun = 300;
    s.phi = 0.75;  // a paused run's angle and count, which GO never touches
    s.frameCount = 36;
    return s;
}

struct EntryCase {
    const char* v;
    const char* w;
    const char* l1;
    const char* l2;
    bool accepted;
    // The complete sequence of displays and warnings; an extra, missing or reordered call fails
    // the case.
    std::vector<std::string> shown;
};

void PrintTo(const EntryCase& c, std::ostream* out) {
    *out << '"' << c.v << "\" \"" << c.w << "\" \"" << c.l1 << "\" \"" << c.l2 << '"';
}

// Must stay above kCases, whose rows copy this string while they are initialized; within one
// source file that happens in order of definition.
const std::string kW = std::string("warning ") + kWMessage;

const EntryCase kCases[] = {
    {"3", "1", "80", "20", true, {"edit3 3.0000", "edit6 4.0000"}},
    {"3", "", "80", "20", false, {"warning Error at position: 1", kW}},
    {"3", "-2", "80", "20", false, {kW}},
    {"3", "-2x", "80", "20", false, {"warning Error at position: 3"}},  // w holds 2
    {"3", "0", "80", "20", false, {kW}},
    {"0", "1", "80", "20", false, {}},  // v = 0 refuses without a word
    {"3 ", "1", "80", "20", false, {"warning Error at position: 2"}},
    {" 3", "1", "80", "20", true, {"edit3 3.0000", "edit6 4.0000"}},
    {"$10", "1", "80", "20", true, {"edit3 16.0000", "edit6 4.0000"}},
    {"a",
     "b",
     "80",
     "20",
     false,
     {"warning Error at position: 1", "warning Error at position: 1", kW}},
    {"3", "1", "8.5x", "20", true, {"edit3 3.0000", "edit6 4.2500"}},  // malformed length: 85
    {"3", "1", "80", "", false, {}},
    {"3", "1", "80", "-0", false, {}},
    {"3", "1", ".", "20", false, {}},
    {"1", "32", "80", "20", true, {"edit3 0.0313", "edit6 4.0000"}},
    {"3", "20000", "80", "20", true, {"edit3 0.0002", "edit6 4.0000"}},
    {"-1", "20001", "80", "20", true, {"edit3 -0.0000", "edit6 4.0000"}},
};

class ApplyEntriesCaseTest : public testing::TestWithParam<EntryCase> {};

TEST_P(ApplyEntriesCaseTest, WarnsInOrderAndDecides) {
    const EntryCase& c = GetParam();
    FakeForm form(c.v, c.w, c.l1, c.l2);
    MechanismState s = Activated();
    EXPECT_EQ(ApplyEntries(s, form), c.accepted);
    EXPECT_EQ(form.shown, c.shown);
    EXPECT_EQ(s.phi, 0.75);
    EXPECT_EQ(s.frameCount, 36);
    // The train is chosen only for accepted entries; a refused set leaves kNoTrainYet in place.
    EXPECT_EQ(s.trainMode != kNoTrainYet, c.accepted);
}

INSTANTIATE_TEST_SUITE_P(Entries, ApplyEntriesCaseTest, testing::ValuesIn(kCases));

TEST(ApplyEntriesTest, StoresTheDerivedValuesOfTheDefaults) {
    FakeForm form("3", "1", "80", "20");
    MechanismState s = Activated();
    ASSERT_TRUE(ApplyEntries(s, form));
    EXPECT_EQ(s.v, 3);
    EXPECT_EQ(s.w, 1);
    EXPECT_EQ(s.l1, 80);
    EXPECT_EQ(s.l2, 20);
    EXPECT_EQ(s.i, 3);
    EXPECT_EQ(s.lambda, 4);
    EXPECT_EQ(s.trainMode, kSunIdlerPlanet);
    // At this scale the 100 units of l1 + l2 span 267 pixels.
    EXPECT_EQ(s.scale, 2.67);
}

TEST(ApplyEntriesTest, RefusedEntriesKeepTheLastAcceptedRatiosAndGeometry) {
    FakeForm form("3", "1", "80", "20");
    MechanismState s = Activated();
    ASSERT_TRUE(ApplyEntries(s, form));
    // Copied before the second GO, since ApplyEntries writes into s itself.
    const MechanismState accepted = s;
    form.Set(EntryField::V, "-7");
    form.Set(EntryField::W, "4");
    form.Set(EntryField::L1, "50");
    // The empty length reads as 0 and is the only reason for the refusal; the other three entries
    // would pass.
    form.Set(EntryField::L2, "");
    EXPECT_FALSE(ApplyEntries(s, form));
    EXPECT_EQ(form.edit3, "3.0000");
    EXPECT_EQ(form.edit6, "4.0000");
    // The newly read entries are stored even so.
    EXPECT_EQ(s.v, -7);
    EXPECT_EQ(s.w, 4);
    EXPECT_EQ(s.l1, 50);
    EXPECT_EQ(s.l2, 0);
    // The new entries would have given -7 / 4 = -1.75 here.
    EXPECT_EQ(s.i, accepted.i);
    EXPECT_EQ(s.lambda, accepted.lambda);
    EXPECT_EQ(s.r1, accepted.r1);
    EXPECT_EQ(s.r2, accepted.r2);
    EXPECT_EQ(s.scale, accepted.scale);
    EXPECT_EQ(s.phiStep, accepted.phiStep);
}

// A length that does not fit a double ends GO at its store: the field keeps
// its old value and nothing after it runs, not even the w message. An infinite
// conversion result (a huge exponent, even on a zero mantissa) is the same.
TEST(ApplyEntriesTest, ALengthTooLargeForADoubleEndsGoAtItsStore) {
    for (const char* huge : {"1e400", "-1e400", "1e5120", "0e5120"}) {
        // With w = 0 the w message would appear if GO got that far, so the empty list below proves
        // that the error came first.
        FakeForm form("3", "0", huge, "20");
        MechanismState s = Activated();
        // Values that none of the texts give, so a store to either length would show.
        s.l1 = 12;
        s.l2 = 34;
        try {
            ApplyEntries(s, form);
            // Unlike FAIL, this does not leave the test, so the remaining texts are still tried.
            ADD_FAILURE() << huge << " was accepted";
        } catch (const FloatingPointError& error) {
            EXPECT_STREQ(error.what(), "Floating point overflow") << huge;
        }
        EXPECT_EQ(s.w, 0);
        EXPECT_EQ(s.l1, 12) << huge;
        EXPECT_EQ(s.l2, 34) << huge;
        EXPECT_TRUE(form.shown.empty()) << huge;
    }
}

TEST(ApplyEntriesTest, AnOverflowingLambdaEndsGoWithTheNewRatioShown) {
    FakeForm form("3", "1", "80", "20");
    MechanismState s = Activated();
    ASSERT_TRUE(ApplyEntries(s, form));
    form.Set(EntryField::V, "5");
    // 1e300 / 1e-300 is 1e600, far beyond the range of a double, although each length fits one.
    form.Set(EntryField::L1, "1e300");
    form.Set(EntryField::L2, "1e-300");
    EXPECT_THROW(ApplyEntries(s, form), FloatingPointError);
    EXPECT_EQ(form.edit3, "5.0000");
    EXPECT_EQ(form.edit6, "4.0000");
    EXPECT_EQ(s.lambda, 4);
}

TEST(ApplyEntriesTest, AGeometryErrorComesAfterBothRatiosAreShown) {
    // l1 + l2 is 0, which leaves no reach to fit into the window, while the ratios 3 / 1 and -20 /
    // 20 are still valid and get shown.
    FakeForm form("3", "1", "-20", "20");
    MechanismState s = Activated();
    EXPECT_THROW(ApplyEntries(s, form), FloatingPointError);
    EXPECT_EQ(form.shown, (std::vector<std::string>{"edit3 3.0000", "edit6 -1.0000"}));
    EXPECT_EQ(s.trainMode, kSunIdlerPlanet);
    EXPECT_EQ(s.scale, 0);
    EXPECT_EQ(s.phi, 0.75);
    EXPECT_EQ(s.frameCount, 36);
}

}  // namespace
}  // namespace zirkota
