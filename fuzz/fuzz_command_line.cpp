// Any bytes as the command line of zirkota-render: the arguments are the
// pieces between NUL bytes.
//
// Properties:
//  - parsing neither crashes nor reaches undefined behaviour, and gives the
//    same outcome twice;
//  - a refusal is one non-empty line, and printed as the program prints it,
//    UTF-8 without a control byte;
//  - an accepted command line keeps its values in their ranges: frame 0 to
//    300, sides 64 to 16384, stroke 0.05 to 50, a file for every output that
//    writes one, a list for a sheet and an overlay;
//  - help or version only when one of the arguments asks for it, and
//    "--help" in front of any command line gives the help.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzCheck.h"
#include "outputs/PrintableText.h"
#include "render/Commands.h"
#include "render/RenderOptions.h"

namespace {

using Output = zirkota::RenderOptions::Output;

bool Asked(const std::vector<std::string>& args, Output output) {
    for (const std::string& arg : args)
        if (output == Output::Version ? arg == "--version" : (arg == "--help" || arg == "-h"))
            return true;
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> args(size > 0 ? 1 : 0);
    for (std::size_t k = 0; k < size && args.size() <= 64; ++k) {
        if (data[k] == 0)
            args.emplace_back();
        else
            args.back() += static_cast<char>(data[k]);
    }

    const auto options = zirkota::ParseRenderOptions(args);
    const auto again = zirkota::ParseRenderOptions(args);
    ZIRKOTA_FUZZ_REQUIRE(static_cast<bool>(options) == static_cast<bool>(again));
    if (!options) {
        const std::string& error = options.Error();
        ZIRKOTA_FUZZ_REQUIRE(!error.empty() && error.find('\n') == std::string::npos);
        ZIRKOTA_FUZZ_REQUIRE(error == again.Error());
        const std::string printed = zirkota::PrintableLine(error);
        ZIRKOTA_FUZZ_REQUIRE(zirkota::IsUtf8(printed));
        for (const char c : printed)
            ZIRKOTA_FUZZ_REQUIRE(static_cast<unsigned char>(c) >= 0x20 && c != 0x7F);
    } else {
        const zirkota::RenderOptions& o = *options;
        ZIRKOTA_FUZZ_REQUIRE(o.output == again->output && o.file == again->file);
        ZIRKOTA_FUZZ_REQUIRE(o.frame >= 0 && o.frame <= 300);
        ZIRKOTA_FUZZ_REQUIRE(o.width >= 64 && o.width <= 16384);
        ZIRKOTA_FUZZ_REQUIRE(o.height >= 64 && o.height <= 16384);
        ZIRKOTA_FUZZ_REQUIRE(o.stroke >= zirkota::kThinnestStroke && o.stroke <= 50);
        if (o.output == Output::Help || o.output == Output::Version) {
            ZIRKOTA_FUZZ_REQUIRE(Asked(args, o.output));
        } else {
            const zirkota::RenderOutput& row = zirkota::RowOf(o.output);
            ZIRKOTA_FUZZ_REQUIRE(!row.takesFile || !o.file.empty());
            if (row.modifiers & zirkota::kList)
                ZIRKOTA_FUZZ_REQUIRE(o.entryTexts == zirkota::form::DefaultEntryTexts());
        }
    }

    std::vector<std::string> help = args;
    help.insert(help.begin(), "--help");
    const auto helped = zirkota::ParseRenderOptions(help);
    ZIRKOTA_FUZZ_REQUIRE(helped && helped->output == Output::Help);
    return 0;
}
