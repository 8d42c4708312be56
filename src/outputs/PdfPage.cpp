#include "outputs/PdfPage.h"

#include <array>
#include <cstdio>
#include <vector>

#include "outputs/PdfText.h"
#include "outputs/SvgText.h"

namespace zirkota {

namespace {

std::string Stream(const std::string& data) {
    return "<< /Length " + std::to_string(data.size()) + " >>\nstream\n" + data + "\nendstream";
}

}  // namespace

std::string OnePagePdf(double width, double height, const std::string& content) {
    constexpr std::array<PdfFont, 4> kFonts{PdfFont::Helvetica, PdfFont::HelveticaBold,
                                            PdfFont::Symbol, PdfFont::ZapfDingbats};
    std::string fonts;
    for (std::size_t k = 0; k < kFonts.size(); ++k)
        fonts += std::string(k ? " /" : "/") + PdfFontResource(kFonts[k]) + " " +
                 std::to_string(5 + k) + " 0 R";
    std::vector<std::string> objects{
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + SvgNumber(width) + " " +
            SvgNumber(height) + "] /Resources << /Font << " + fonts + " >> >> /Contents 4 0 R >>",
        Stream(content),
    };
    // Each font's ToUnicode map follows the fonts.
    std::vector<std::string> maps;
    for (const PdfFont font : kFonts) {
        // Helvetica in Windows' code page, which is Latin-1 above 0xA0; Symbol
        // and ZapfDingbats in their own codes.
        const bool latin = font == PdfFont::Helvetica || font == PdfFont::HelveticaBold;
        std::string dictionary =
            std::string("<< /Type /Font /Subtype /Type1 /BaseFont /") + PdfFontName(font);
        if (latin) dictionary += " /Encoding /WinAnsiEncoding";
        if (const std::string map = PdfToUnicode(font); !map.empty()) {
            maps.push_back(map);
            dictionary +=
                " /ToUnicode " + std::to_string(5 + kFonts.size() + maps.size() - 1) + " 0 R";
        }
        objects.push_back(dictionary + " >>");
    }
    for (const std::string& map : maps) objects.push_back(Stream(map));
    // A comment of high bytes after the header tells programs the file is binary.
    std::string file = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
    std::vector<std::size_t> offsets;
    for (std::size_t k = 0; k < objects.size(); ++k) {
        offsets.push_back(file.size());
        file += std::to_string(k + 1) + " 0 obj\n" + objects[k] + "\nendobj\n";
    }
    const std::size_t table = file.size();
    file += "xref\n0 " + std::to_string(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (const std::size_t offset : offsets) {
        char entry[32];
        std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", offset);
        file += entry;
    }
    file += "trailer\n<< /Size " + std::to_string(objects.size() + 1) +
            " /Root 1 0 R >>\nstartxref\n" + std::to_string(table) + "\n%%EOF\n";
    return file;
}

}  // namespace zirkota
