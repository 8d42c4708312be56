// --lang on both command lines: a shipped language in any spelling a locale
// gives it, anything else refused with the languages there are.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "form/WindowCommandLine.h"
#include "render/RenderOptions.h"

namespace zirkota {
namespace {

TEST(LanguageOptionTest, BothCommandLinesTakeAShippedLanguage) {
    struct Case {
        std::string given;
        std::optional<std::string> taken;  // none: refused
    };
    const Case cases[] = {
        {"de", "de"}, {"de_DE.UTF-8", "de"}, {"DE", "de"},         {"en", "en"},
        {"C", "en"},  {"fr", "fr"},          {"it", std::nullopt}, {"", std::nullopt},
    };
    for (const Case& c : cases) {
        const auto window = ParseWindowOptions({"zirkota", "--lang", c.given});
        const auto render = ParseRenderOptions({"--lang", c.given, "--trace"});
        if (!c.taken) {
            EXPECT_FALSE(window) << c.given;
            EXPECT_FALSE(render) << c.given;
            if (!render) {
                EXPECT_EQ(render.Error(), "--lang takes one of en, de, fr") << c.given;
            }
            continue;
        }
        ASSERT_TRUE(window) << c.given << ": " << window.Error();
        ASSERT_TRUE(render) << c.given << ": " << render.Error();
        EXPECT_EQ(window->language, c.taken) << c.given;
        EXPECT_EQ(render->language, *c.taken) << c.given;
    }
    // Without the option the window keeps the menu's choice or the locale,
    // the renderer writes English.
    EXPECT_FALSE(ParseWindowOptions({"zirkota"})->language);
    EXPECT_TRUE(ParseRenderOptions({"--trace"})->language.empty());
}

}  // namespace
}  // namespace zirkota
