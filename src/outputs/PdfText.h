#pragma once

#include <string>
#include <vector>

namespace zirkota {

// The standard PDF fonts a page's text is set in: every viewer has them, so
// a page needs no font file. Helvetica takes ASCII and Latin-1 (in
// WinAnsiEncoding), Symbol the Greek letters and the primes, ZapfDingbats
// the marks.
enum class PdfFont { Helvetica, HelveticaBold, Symbol, ZapfDingbats };

// A piece of text in one font, as that font's one-byte codes.
struct PdfTextRun {
    PdfFont font;
    std::string codes;
};

// UTF-8 text as runs of the fonts that have its characters (bold: Helvetica
// Bold for what Helvetica sets); a character none has is a question mark.
std::vector<PdfTextRun> PdfTextRuns(const std::string& utf8, bool bold);

// The runs' advance width in thousandths of an em, from the fonts' metrics.
long PdfTextWidth(const std::vector<PdfTextRun>& runs);

// What the codes of Symbol and ZapfDingbats that PdfTextRuns uses stand for,
// as a ToUnicode CMap, so that the text reads back as written (the shadowed
// circle as the ring it marks); empty for Helvetica, whose codes say it.
std::string PdfToUnicode(PdfFont font);

// The font's name as the page's resources know it ("F1") and as the PDF's
// standard fonts are named ("Helvetica").
const char* PdfFontResource(PdfFont font);

// The codes as a PDF string, its bytes above ASCII in octal so that the
// content stays plain text.
std::string PdfString(const std::string& codes);
const char* PdfFontName(PdfFont font);

}  // namespace zirkota
