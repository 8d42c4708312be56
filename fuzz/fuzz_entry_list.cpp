// Any bytes as the list file of a worksheet or an overlay.
//
// Properties:
//  - the parser neither crashes nor reaches undefined behaviour;
//  - every entry it keeps has four non-empty fields without blanks, none
//    beginning with '#', on lines numbered upwards from 1;
//  - every problem names its line as "L:LINE: ";
//  - the entries written back as plain "v w l1 l2" lines (after a comment)
//    parse to the same entries, with no problems;
//  - GO takes each line at most once: no more curves than entries, and each
//    accepted curve has v != 0 and w > 0;
//  - the count that holds a list to its limit is the parser's, entries and
//    wrong field counts, and stops one beyond the limit;
//  - the text with replacement characters is UTF-8, and is the text itself
//    when that is UTF-8; as a printable line it holds no control byte.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzCheck.h"
#include "outputs/PrintableText.h"
#include "outputs/Worksheet.h"

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

void CheckField(const std::string& field) {
    ZIRKOTA_FUZZ_REQUIRE(!field.empty() && field.front() != '#');
    for (char c : field) ZIRKOTA_FUZZ_REQUIRE(!IsBlank(c));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<zirkota::LineMessage> problems;
    const auto entries = zirkota::ParseEntryList(text, "L", problems);

    int previous = 0;
    for (const zirkota::ListedEntries& entry : entries) {
        ZIRKOTA_FUZZ_REQUIRE(entry.line > previous);
        previous = entry.line;
        for (const std::string* field : {&entry.v, &entry.w, &entry.l1, &entry.l2})
            CheckField(*field);
    }
    for (const zirkota::LineMessage& problem : problems)
        ZIRKOTA_FUZZ_REQUIRE(problem.line >= 1 &&
                             problem.text.rfind("L:" + std::to_string(problem.line) + ": ", 0) ==
                                 0);

    // A comment first: a byte-order mark is skipped only at the very start of
    // a list, and a field may begin with one further down.
    std::string plain = "# written back\n";
    for (const zirkota::ListedEntries& entry : entries)
        plain += entry.v + " " + entry.w + " " + entry.l1 + " " + entry.l2 + "\n";
    std::vector<zirkota::LineMessage> again;
    const auto reparsed = zirkota::ParseEntryList(plain, "L", again);
    ZIRKOTA_FUZZ_REQUIRE(again.empty() && reparsed.size() == entries.size());
    for (std::size_t k = 0; k < entries.size(); ++k)
        ZIRKOTA_FUZZ_REQUIRE(reparsed[k].v == entries[k].v && reparsed[k].w == entries[k].w &&
                             reparsed[k].l1 == entries[k].l1 && reparsed[k].l2 == entries[k].l2);

    const int read = static_cast<int>(entries.size() + problems.size());
    ZIRKOTA_FUZZ_REQUIRE(zirkota::CountEntryLines(text, 1 << 30) == read);
    for (const int most : {0, 1, 3})
        ZIRKOTA_FUZZ_REQUIRE(zirkota::CountEntryLines(text, most) == std::min(read, most + 1));

    const std::string replaced = zirkota::WithReplacementCharacters(text);
    ZIRKOTA_FUZZ_REQUIRE(zirkota::IsUtf8(replaced));
    ZIRKOTA_FUZZ_REQUIRE(!zirkota::IsUtf8(text) || replaced == text);
    const std::string line = zirkota::PrintableLine(text);
    ZIRKOTA_FUZZ_REQUIRE(zirkota::IsUtf8(line));
    for (const char c : line) {
        const auto byte = static_cast<unsigned char>(c);
        ZIRKOTA_FUZZ_REQUIRE(byte >= 0x20 && byte != 0x7F);
    }
    ZIRKOTA_FUZZ_REQUIRE(line.find("\xc2\x8") == std::string::npos &&
                         line.find("\xc2\x9") == std::string::npos);

    // GO on every line: kept short so that the fuzzer stays fast.
    if (entries.size() <= 8) {
        const zirkota::ListedCurves curves = zirkota::CurvesOfList(text, "L");
        ZIRKOTA_FUZZ_REQUIRE(curves.curves.size() <= entries.size());
        for (const zirkota::ListedCurve& curve : curves.curves)
            ZIRKOTA_FUZZ_REQUIRE(curve.state.v != 0 && curve.state.w > 0);
    }
    return 0;
}
