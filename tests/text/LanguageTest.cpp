#include "text/Language.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "text/Catalogue.h"
#include "text/Texts.h"

namespace zirkota::text {
namespace {

// The environment of one case, read as getenv would.
std::map<std::string, std::string> environment;
std::optional<std::string> FromCase(const char* name) {
    const auto found = environment.find(name);
    if (found == environment.end()) return std::nullopt;
    return found->second;
}

TEST(LanguageTest, TheEnvironmentIsReadAsGettextReadsIt) {
    struct Case {
        std::map<std::string, std::string> variables;
        std::string_view expected;
    };
    const Case cases[] = {
        {{}, "en"},
        {{{"LANG", "de_DE.UTF-8"}}, "de"},
        {{{"LANG", "en_GB.UTF-8"}, {"LC_MESSAGES", "de_AT"}}, "de"},
        {{{"LC_ALL", "C"}, {"LANG", "de_DE.UTF-8"}}, "en"},
        {{{"LC_ALL", ""}, {"LANG", "de_CH"}}, "de"},
        {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "it:en"}}, "en"},
        {{{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "sv:de_DE"}}, "de"},
        // LANGUAGE counts only where a locale is set at all, as in gettext.
        {{{"LANGUAGE", "de"}}, "en"},
        {{{"LANG", "it_IT.UTF-8"}}, "en"},
        {{{"LANG", "fr_FR.UTF-8"}}, "fr"},
    };
    for (const Case& c : cases) {
        environment = c.variables;
        std::string shown;
        for (const auto& [name, value] : c.variables) shown += name + "=" + value + " ";
        EXPECT_EQ(LanguageFromEnvironment(&FromCase), c.expected) << shown;
    }
}

TEST(LanguageTest, GermanReplacesTheTextsAndFallsBackToEnglish) {
    ASSERT_TRUE(SetLanguage("de_DE.UTF-8"));
    EXPECT_EQ(CurrentLanguage(), "de");
    EXPECT_EQ(Get(Id::LegendFixedCentrode), "Rastpolbahn");
    EXPECT_EQ(Format(Id::LabelCrank, {"80"}), "Kurbel l1 = 80");
    EXPECT_EQ(FormatCount(Id::PlotsCusps, 1, {"1"}), "1 Spitze");
    EXPECT_EQ(FormatCount(Id::PlotsCusps, 0, {"0"}), "0 Spitzen");
    EXPECT_EQ(FormatCount(Id::PlotsCusps, 4, {"4"}), "4 Spitzen");
    EXPECT_FALSE(SetLanguage("tlh"));
    EXPECT_EQ(CurrentLanguage(), "en");
    EXPECT_EQ(Get(Id::LegendFixedCentrode), "fixed centrode");
    ASSERT_TRUE(SetLanguage("en"));
    EXPECT_EQ(FormatCount(Id::PlotsCusps, 4, {"4"}), "4 cusps");
}

TEST(LanguageTest, ThePseudoLanguageIsLongerAndKeepsPlaceholdersAndKeys) {
    // 40 % of the letters a text shows besides its values, rounded up.
    EXPECT_EQ(Pseudo("crank l1 = {0}"), "[çŕáñķ ĺ1 = {0}~·~·~]");
    EXPECT_EQ(Pseudo("S&how"), "[Š&hóŵ~·]");
    // The lengthening in words of five, so that a long text still wraps.
    EXPECT_EQ(Pseudo("Save kinematics"), "[Šáṽé ķíñéɱáţíçš~·~·~ ~]");
    // Quantities' names stay as in every language.
    EXPECT_EQ(Pseudo("i=v/w"), "i=v/w");
    EXPECT_EQ(Pseudo("w \u2264"), "w \u2264");
    ASSERT_TRUE(SetLanguage("pseudo"));
    EXPECT_EQ(FormatCount(Id::PlotsCusps, 1, {"1"}), "[1 çúšƥ~·]");
    EXPECT_EQ(FormatCount(Id::PlotsCusps, 3, {"3"}), "[3 çúšƥš~·~]");
    ASSERT_TRUE(SetLanguage("en"));
}

TEST(LanguageTest, ACatalogueIsReadAsTranslatorsToolsWriteIt) {
    const Catalogue c = ReadCatalogue(
        "# a comment\n"
        "msgid \"\"\nmsgstr \"\"\n\"Language: de\\n\"\n\"Plural-Forms: nplurals=2; plural=(n != "
        "1);\\n\"\n\n"
        "#, fuzzy\nmsgctxt \"A\"\nmsgid \"one\"\nmsgstr \"eins\"\n\n"
        "msgctxt \"B\"\nmsgid \"\"\n\"long \"\n\"text\\n\"\nmsgstr \"lang \\\"x\\\"\"\n\n"
        "msgctxt \"C\"\nmsgid \"{0} cusp\"\nmsgid_plural \"{0} cusps\"\nmsgstr[0] \"{0} "
        "Spitze\"\nmsgstr[1] \"{0} Spitzen\"\n",
        "t.po");
    EXPECT_TRUE(c.problems.empty()) << c.problems.front();
    EXPECT_EQ(c.language, "de");
    ASSERT_EQ(c.entries.size(), 3U);
    EXPECT_TRUE(c.entries[0].fuzzy);
    EXPECT_EQ(c.entries[1].english, "long text\n");
    EXPECT_EQ(c.entries[1].forms.at(0), "lang \"x\"");
    EXPECT_FALSE(c.entries[1].fuzzy);
    EXPECT_EQ(c.entries[2].forms.size(), 2U);
    const Catalogue bad = ReadCatalogue(
        "msgid \"\"\nmsgstr \"Plural-Forms: nplurals=3;\\n\"\n\nmsgid \"x\nmsgstr \"\"\n", "b.po");
    EXPECT_GE(bad.problems.size(), 3U);  // no Language, an unknown plural rule, an unclosed string
}

}  // namespace
}  // namespace zirkota::text
