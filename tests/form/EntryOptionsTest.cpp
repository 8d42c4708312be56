// The grammar both command lines share: options and their values and the
// entry options, taken from the form's description. Their numbers are in
// the grammar table (GrammarTableTest).
#include "form/EntryOptions.h"

#include <gtest/gtest.h>

#include "form/FormDescription.h"

namespace zirkota::form {
namespace {

// Runs tables of command-line texts through the parsing functions and compares each result, or the
// exact refusal, with what is expected. ReadOption gets this small list, one option with a value
// and one flag, so its cases do not depend on the form's entries; the later tests use the form's
// own table and speed bar.
const std::vector<OptionName> kKnown = {{"--v", true}, {"--go", false}};

struct ReadCase {
    std::vector<std::string> args;
    std::string outcome;  // "NAME=VALUE", "NAME" for a flag, or the refusal
    // Zero in the refused rows is a filler: the loop compares this only after a successful read.
    std::size_t next;     // where reading goes on
};

TEST(ReadOptionTest, ReadsAnOptionAndItsValueOrRefusesInOneLine) {
    const ReadCase cases[] = {
        {{"--v", "7"}, "--v=7", 2},
        {{"--v=7", "x"}, "--v=7", 1},
        {{"--v", "--go"}, "--v=--go", 2},  // the next argument whole
        {{"--v", ""}, "--v=", 2},
        {{"--v="}, "--v=", 1},
        {{"--v=a=b"}, "--v=a=b", 1},
        {{"--go"}, "--go", 1},
        {{"--v"}, "option --v needs a value", 0},
        {{"--go=1"}, "--go takes no value", 0},
        {{"--go="}, "--go takes no value", 0},
        {{"--bogus=1"}, "unknown option --bogus", 0},
        {{"-v=1"}, "unknown option -v=1", 0},  // '=' splits "--" options only
        {{"stray"}, "unknown option stray", 0},
    };
    for (const ReadCase& c : cases) {
        std::size_t k = 0;
        const Expected<GivenOption> read = ReadOption(c.args, k, kKnown);
        // A value that is present but empty still adds the "=", so "--v=" stays distinct from a
        // flag, which has no value and gives just "--go".
        const std::string outcome =
            read ? read->name + (read->value ? "=" + *read->value : "") : read.Error();
        EXPECT_EQ(outcome, c.outcome) << c.args.front();
        if (read) {
            EXPECT_EQ(k, c.next) << c.args.front();
        }
    }
}

TEST(EntryOptionsTest, AreTheFormsEntriesWithTheirDefaults) {
    ASSERT_EQ(EntryOptionNames().size(), kEntryOptions.size());
    for (const EntryOption& entry : kEntryOptions) {
        EXPECT_EQ(EntryOptionField(entry.option), entry.field);
        EXPECT_FALSE(DefaultText(entry.field).empty());
    }
    EXPECT_EQ(EntryOptionList(), "--v, --w, --l1 and --l2");
    EXPECT_FALSE(EntryOptionField("--speed"));
    EXPECT_FALSE(EntryOptionField("-v"));
}

TEST(JoinedWithAndTest, JoinsForASentence) {
    EXPECT_EQ(JoinedWithAnd({}), "");
    EXPECT_EQ(JoinedWithAnd({"a"}), "a");
    EXPECT_EQ(JoinedWithAnd({"a", "b"}), "a and b");
    EXPECT_EQ(JoinedWithAnd({"a", "b", "c"}), "a, b and c");
}

}  // namespace
}  // namespace zirkota::form
