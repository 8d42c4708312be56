// The command line of the renderer's further outputs.
#include "render/RenderOptions.h"

#include <gtest/gtest.h>

#include "outputs/Animation.h"
#include "render/Commands.h"

namespace zirkota {
namespace {

using Output = RenderOptions::Output;

TEST(ParseRenderOptionsTest, ReadsTheFurtherOutputs) {
    auto options = ParseRenderOptions({"--v", "-3", "--facts"});
    ASSERT_TRUE(options) << options.Error();
    EXPECT_EQ(options->output, Output::Facts);
    EXPECT_EQ(options->entryTexts[EntryIndex(EntryField::V)], "-3");

    options = ParseRenderOptions({"--path-svg", "c.svg", "--size=1024x600", "--caption"});
    ASSERT_TRUE(options) << options.Error();
    EXPECT_EQ(options->output, Output::PathSvg);
    EXPECT_EQ(options->file, "c.svg");
    EXPECT_EQ(options->width, 1024);
    EXPECT_EQ(options->height, 600);
    EXPECT_TRUE(options->caption);

    options = ParseRenderOptions({"--path-svg", "c.svg"});
    ASSERT_TRUE(options) << options.Error();
    EXPECT_EQ(options->width, 800);
    EXPECT_EQ(options->height, 800);
    EXPECT_FALSE(options->caption);

    options = ParseRenderOptions({"--frames", "out"});
    ASSERT_TRUE(options) << options.Error();
    EXPECT_EQ(options->output, Output::Frames);
    options = ParseRenderOptions({"--gif", "run.gif", "--w", "2"});
    ASSERT_TRUE(options) << options.Error();
    EXPECT_EQ(options->output, Output::Gif);

    options = ParseRenderOptions({"--entries", "list.txt", "--sheet", "s.svg"});
    ASSERT_TRUE(options) << options.Error();
    EXPECT_EQ(options->output, Output::Sheet);
    EXPECT_EQ(options->entries, "list.txt");
}

TEST(ParseRenderOptionsTest, ReadsTheFiguresForLessons) {
    auto options = ParseRenderOptions(
        {"--mechanism-svg", "m.svg", "--angle", "-12.5", "--size", "640x480", "--stroke=1.5"});
    ASSERT_TRUE(options) << options.Error();
    EXPECT_EQ(options->output, Output::MechanismSvg);
    EXPECT_EQ(ReducedDegrees(options->angle, 1), -12.5L);
    EXPECT_EQ(options->stroke, 1.5L);
    EXPECT_EQ(options->width, 640);

    options = ParseRenderOptions({"--overlay", "o.svg", "--entries", "list.txt"});
    ASSERT_TRUE(options) << options.Error();
    EXPECT_EQ(options->output, Output::Overlay);

    options = ParseRenderOptions({"--sheet", "s.pdf", "--entries", "l", "--common-scale", "--page",
                                  "Letter", "--title", "Lesson 4"});
    ASSERT_TRUE(options) << options.Error();
    EXPECT_TRUE(options->pdf);
    EXPECT_TRUE(options->commonScale);
    EXPECT_EQ(options->page, PageSize::Letter);
    EXPECT_EQ(options->title, "Lesson 4");

    options = ParseRenderOptions({"--sheet", "s.svg", "--entries", "l"});
    ASSERT_TRUE(options) << options.Error();
    EXPECT_FALSE(options->pdf);
    EXPECT_EQ(options->page, PageSize::A4);

    // An entry text is taken whole, even when it looks like an option.
    options = ParseRenderOptions({"--v", "--help", "--facts"});
    ASSERT_TRUE(options) << options.Error();
    EXPECT_EQ(options->entryTexts[EntryIndex(EntryField::V)], "--help");
}

TEST(ParseRenderOptionsTest, RefusesOptionsThatDoNotGoTogether) {
    // The rows fall into a few kinds: two outputs at once, a value for an option that takes none,
    // a modifier without an output that allows it, a list missing or joined with single entries,
    // and values out of range or not fully read. 63 and 16385 lie outside the allowed sizes, "8o0"
    // hides a letter among its digits, and "1e" breaks off inside its exponent. The --page A4 row
    // fails because of the .svg name, the A5 row because of the size itself.
    const std::vector<std::vector<std::string>> bad = {
        {"--facts", "--gif", "a.gif"},
        {"--facts=yes"},
        {"--caption", "--facts"},
        {"--size", "800x800", "--svg", "a.svg"},
        {"--frame", "3", "--gif", "a.gif"},
        {"--path-svg", "a.svg", "--size", "800"},
        {"--path-svg", "a.svg", "--size", "63x800"},
        {"--path-svg", "a.svg", "--size", "800x16385"},
        {"--path-svg", "a.svg", "--size", "8o0x800"},
        {"--sheet", "s.svg"},
        {"--entries", "list.txt", "--facts"},
        {"--sheet", "s.svg", "--entries", "list.txt", "--v", "3"},
        {"--frames", ""},
        {"--angle", "30", "--path-svg", "a.svg"},
        {"--mechanism-svg", "m.svg", "--angle", "30deg"},
        {"--mechanism-svg", "m.svg", "--angle", "1e"},
        {"--stroke", "0", "--path-svg", "a.svg"},
        {"--stroke", "51", "--path-svg", "a.svg"},
        {"--stroke", "1", "--facts"},
        {"--overlay", "o.svg"},
        {"--overlay", "o.svg", "--entries", "l", "--l1", "3"},
        {"--common-scale", "--overlay", "o.svg", "--entries", "l"},
        {"--sheet", "s.svg", "--entries", "l", "--page", "A4"},
        {"--sheet", "s.pdf", "--entries", "l", "--page", "A5"},
        {"--title", "t", "--facts"},
        {"--size", "800x800", "--sheet", "s.svg", "--entries", "l"},
    };
    for (const auto& args : bad) {
        const auto options = ParseRenderOptions(args);
        // The message shows only the first word of the row, and several rows share theirs, so a
        // failure may need the row found by hand.
        EXPECT_FALSE(options) << args.front();
        EXPECT_FALSE(options.Error().empty());
    }
}

// Each row of the outputs' table is an option the parser takes, with the
// modifiers the row allows and no others, and its parts of the usage text.
TEST(ParseRenderOptionsTest, TakesEachOutputAsItsRowSays) {
    // Each modifier comes with a value that is valid in itself, so a refusal below can come only
    // from the row's mask. kList is absent because an output that has it cannot do without
    // --entries; the loop adds those words to the basic command instead. A new modifier has to be
    // added here to be covered.
    const std::vector<std::pair<Modifier, std::vector<std::string>>> modifiers = {
        {kFrame, {"--frame", "3"}},      {kSize, {"--size", "640x480"}},
        {kCaption, {"--caption"}},       {kAngle, {"--angle", "30"}},
        {kStroke, {"--stroke", "2"}},    {kCommonScale, {"--common-scale"}},
        {kSamples, {"--samples", "50"}},
    };
    for (const RenderOutput& row : RenderOutputs()) {
        std::vector<std::string> args = {std::string(row.option)};
        if (row.takesFile) args.push_back("out.file");
        if (row.modifiers & kList) args.insert(args.end(), {"--entries", "list.txt"});
        const auto options = ParseRenderOptions(args);
        ASSERT_TRUE(options) << row.option << ": " << options.Error();
        EXPECT_EQ(options->output, row.output);
        // The addresses are compared, so RowOf must hand out the row in the table and not a copy.
        // It also means that no two rows may share an output: the search could return only one of
        // them.
        EXPECT_EQ(&RowOf(row.output), &row);
        EXPECT_EQ(options->file, row.takesFile ? "out.file" : "");
        EXPECT_NE(RenderUsage().find(row.synopsis), std::string::npos) << row.option;
        EXPECT_NE(RenderUsage().find(row.usage), std::string::npos) << row.option;
        for (const auto& [modifier, words] : modifiers) {
            // Every modifier is tried alone on a fresh copy of the basic command, so the words of
            // one cannot spoil the next.
            std::vector<std::string> modified = args;
            modified.insert(modified.end(), words.begin(), words.end());
            // Both directions are checked: a set bit must be accepted and a clear bit refused. For
            // an output with kSize but not kFrame, "--size 640x480" has to parse and "--frame 3"
            // has to fail.
            EXPECT_EQ(static_cast<bool>(ParseRenderOptions(modified)),
                      (row.modifiers & modifier) != 0)
                << row.option << " " << words.front();
        }
    }
    // --help is an option but not an output, so the lookup gives a null pointer, which callers
    // have to expect.
    EXPECT_EQ(OutputNamed("--help"), nullptr);
}

// A refusal stays one line even when it echoes an argument with a line break.
TEST(ParseRenderOptionsTest, EchoesControlCharactersAsEscapes) {
    // The line break has a short escape of its own, while the escape character, 0x1b, appears as a
    // hex code in lower case. The quotes around the argument are part of the message.
    const auto options = ParseRenderOptions({"--facts", "a\nb\x1b"});
    ASSERT_FALSE(options);
    EXPECT_EQ(options.Error(), "unexpected argument 'a\\nb\\x1b'");
}

}  // namespace
}  // namespace zirkota

// The GIF's frame time is derived from where the speed bar starts; the usage
// text states it, so a new start position must show there too.
TEST(ParseRenderOptionsTest, UsageStatesTheGifFrameTime) {
    // GIF counts its delays in hundredths of a second, so times 10 gives milliseconds: a delay of
    // 4 would have to appear as "40 ms a frame".
    const std::string frameTime = std::to_string(zirkota::kGifFrameDelay * 10) + " ms a frame";
    EXPECT_NE(zirkota::RenderUsage().find(frameTime), std::string::npos) << frameTime;
}
