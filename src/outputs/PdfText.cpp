#include "outputs/PdfText.h"

#include <array>
#include <cstddef>
#include <cstdio>

#include "outputs/HelveticaMetrics.h"

namespace zirkota {

namespace {

// A character beyond ASCII that one of the fonts sets: its code there and
// its width (from the fonts' metrics).
struct Glyph {
    char32_t character;
    PdfFont font;
    unsigned char code;
    short width;  // in Helvetica Bold too, for the Latin-1 ones
};
constexpr std::array<Glyph, 14> kGlyphs{{
    {U'\u00B0', PdfFont::Helvetica, 0xB0, 400},     // degree
    {U'\u00B2', PdfFont::Helvetica, 0xB2, 333},     // two superior
    {U'\u00B3', PdfFont::Helvetica, 0xB3, 333},     // three superior
    {U'\u00B1', PdfFont::Helvetica, 0xB1, 584},     // plus-minus
    {U'\u00B7', PdfFont::Helvetica, 0xB7, 278},     // middle dot
    {U'\u00D7', PdfFont::Helvetica, 0xD7, 584},     // multiplication
    {U'\u00E7', PdfFont::Helvetica, 0xE7, 500},     // c cedilla (556 in bold)
    {U'\u00FC', PdfFont::Helvetica, 0xFC, 556},     // u diaeresis (611 in bold)
    {U'\u03BA', PdfFont::Symbol, 0x6B, 549},        // kappa
    {U'\u03BB', PdfFont::Symbol, 0x6C, 549},        // lambda
    {U'\u2032', PdfFont::Symbol, 0xA2, 247},        // prime
    {U'\u2033', PdfFont::Symbol, 0xB2, 411},        // double prime
    {U'\u25B2', PdfFont::ZapfDingbats, 0x73, 892},  // triangle up
    {U'\u25CB', PdfFont::ZapfDingbats, 0x6D, 873},  // the nearest circle: shadowed
}};

// The next character of UTF-8 text at `at`, which moves past it; a broken
// sequence is one character that no font has.
char32_t NextCharacter(const std::string& text, std::size_t& at) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(at++);
    if (lead < 0x80) return lead;
    const int more = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
    if (more < 0) return U'\uFFFD';
    char32_t value = lead & (0x3F >> more);
    for (int k = 0; k < more; ++k) {
        if (at >= text.size() || (byte(at) & 0xC0) != 0x80) return U'\uFFFD';
        value = value << 6 | (byte(at++) & 0x3F);
    }
    return value;
}

// Each font's name in the page's resources and among PDF's standard fonts.
struct FontRow {
    PdfFont font;
    const char* resource;
    const char* name;
};
constexpr std::array<FontRow, 4> kFontRows{{
    {PdfFont::Helvetica, "F1", "Helvetica"},
    {PdfFont::HelveticaBold, "F2", "Helvetica-Bold"},
    {PdfFont::Symbol, "F3", "Symbol"},
    {PdfFont::ZapfDingbats, "F4", "ZapfDingbats"},
}};

const FontRow& RowOf(PdfFont font) {
    for (const FontRow& row : kFontRows)
        if (row.font == font) return row;
    return kFontRows[0];
}

struct Placed {
    PdfFont font;
    unsigned char code;
};

Placed Place(char32_t character, bool bold) {
    const PdfFont latin = bold ? PdfFont::HelveticaBold : PdfFont::Helvetica;
    if (character >= 32 && character < 127) return {latin, static_cast<unsigned char>(character)};
    for (const Glyph& glyph : kGlyphs)
        if (glyph.character == character)
            return {glyph.font == PdfFont::Helvetica ? latin : glyph.font, glyph.code};
    return {latin, '?'};
}

long Width(PdfFont font, unsigned char code) {
    if (code >= 32 && code < 127 && (font == PdfFont::Helvetica || font == PdfFont::HelveticaBold))
        return (font == PdfFont::Helvetica
                    ? kHelveticaAdvance
                    : kHelveticaBoldAdvance)[static_cast<std::size_t>(code - 32)];
    const bool latin = font == PdfFont::Helvetica || font == PdfFont::HelveticaBold;
    for (const Glyph& glyph : kGlyphs)
        if (glyph.code == code &&
            (glyph.font == font || (latin && glyph.font == PdfFont::Helvetica)))
            return glyph.width;
    return 0;
}

}  // namespace

std::vector<PdfTextRun> PdfTextRuns(const std::string& utf8, bool bold) {
    std::vector<PdfTextRun> runs;
    for (std::size_t at = 0; at < utf8.size();) {
        const Placed placed = Place(NextCharacter(utf8, at), bold);
        if (runs.empty() || runs.back().font != placed.font) runs.push_back({placed.font, {}});
        runs.back().codes += static_cast<char>(placed.code);
    }
    return runs;
}

long PdfTextWidth(const std::vector<PdfTextRun>& runs) {
    long width = 0;
    for (const PdfTextRun& run : runs)
        for (char code : run.codes) width += Width(run.font, static_cast<unsigned char>(code));
    return width;
}

std::string PdfToUnicode(PdfFont font) {
    std::string pairs;
    int count = 0;
    for (const Glyph& glyph : kGlyphs) {
        if (glyph.font != font || font == PdfFont::Helvetica) continue;
        char pair[32];
        std::snprintf(pair, sizeof pair, "<%02X> <%04X>\n", glyph.code,
                      static_cast<unsigned>(glyph.character));
        pairs += pair;
        ++count;
    }
    if (count == 0) return {};
    return "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
           "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
           "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
           "1 begincodespacerange\n<00> <FF>\nendcodespacerange\n" +
           std::to_string(count) + " beginbfchar\n" + pairs +
           "endbfchar\nendcmap\nCMapName currentdict /CMap defineresource pop\nend\nend";
}

const char* PdfFontResource(PdfFont font) {
    return RowOf(font).resource;
}

const char* PdfFontName(PdfFont font) {
    return RowOf(font).name;
}

std::string PdfString(const std::string& codes) {
    std::string out = "(";
    for (const char c : codes) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '(' || c == ')' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 32 || byte > 126) {
            out += '\\';
            for (const int shift : {6, 3, 0}) out += static_cast<char>('0' + (byte >> shift & 7));
        } else {
            out += c;
        }
    }
    return out + ")";
}

}  // namespace zirkota
