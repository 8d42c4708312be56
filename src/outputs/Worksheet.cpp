#include "Worksheet.h"

#include <algorithm>
#include <sstream>

#include "ExtendedMath.h"
#include "HeadlessRun.h"
#include "PathSvg.h"
#include "TextEntries.h"

namespace zirkota {

namespace {
constexpr int kCellWidth = 300;
constexpr int kCellHeight = 330;  // the path's square and a caption strip under it
constexpr int kCellMargin = 15;
constexpr int kCaptionSize = 12;
constexpr int kPageMargin = 20;
const char* const kFontFamily = "Liberation Sans, Arial, Helvetica, sans-serif";

struct DrawnCurve {
    MechanismState state;
    std::string path;  // the <path> element, placed in a cell at the origin
};
}  // namespace

std::vector<ListedEntries> ParseEntryList(const std::string& text, const std::string& listName,
                                          std::vector<LineMessage>& problems) {
    std::vector<ListedEntries> entries;
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::istringstream words(line);
        std::vector<std::string> fields;
        for (std::string word; words >> word;) fields.push_back(word);
        if (fields.empty() || fields.front().front() == '#') continue;
        if (fields.size() != 4) {
            problems.push_back({number, listName + ":" + std::to_string(number) +
                                            ": expected 4 fields \"v w l1 l2\", found " +
                                            std::to_string(fields.size()) + "; line skipped"});
            continue;
        }
        entries.push_back({number, fields[0], fields[1], fields[2], fields[3]});
    }
    return entries;
}

int WorksheetColumns(int count) {
    int columns = 1;
    while (columns * columns < count) ++columns;
    return columns;
}

Worksheet MakeWorksheet(const std::string& listText, const std::string& listName) {
    Worksheet sheet;
    // Field-count problems and the entries' own messages, merged by line.
    std::vector<LineMessage> messages;
    const std::vector<ListedEntries> listed = ParseEntryList(listText, listName, messages);

    std::vector<DrawnCurve> curves;
    const Box cellBox{kCellMargin, kCellMargin, kCellWidth - 2 * kCellMargin,
                      kCellWidth - 2 * kCellMargin};
    for (const ListedEntries& entry : listed) {
        const std::string where = listName + ":" + std::to_string(entry.line) + ": ";
        TextEntries texts(entry.v, entry.w, entry.l1, entry.l2, [&](const std::string& warning) {
            messages.push_back({entry.line, where + "warning: " + warning});
        });
        try {
            const AcceptedState applied = ApplyEntryTexts(texts);
            if (!applied.accepted) {
                messages.push_back({entry.line, where + "GO refuses these entries; line skipped"});
                continue;
            }
            std::string error;
            std::string path = PathElement(applied.state, cellBox, error);
            if (path.empty()) {
                messages.push_back({entry.line, where + error + "; line skipped"});
                continue;
            }
            curves.push_back({applied.state, std::move(path)});
        } catch (const FloatingPointError& error) {
            messages.push_back({entry.line, where + "error: " + error.what() + "; line skipped"});
        }
    }
    std::stable_sort(messages.begin(), messages.end(),
                     [](const LineMessage& a, const LineMessage& b) { return a.line < b.line; });
    for (LineMessage& message : messages) sheet.messages.push_back(std::move(message.text));

    sheet.drawn = static_cast<int>(curves.size());
    if (curves.empty()) return sheet;
    const int columns = WorksheetColumns(sheet.drawn);
    const int rows = (sheet.drawn + columns - 1) / columns;
    const int width = 2 * kPageMargin + columns * kCellWidth;
    const int height = 2 * kPageMargin + rows * kCellHeight;
    std::string doc = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    doc += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(width) +
           "\" height=\"" + std::to_string(height) + "\" viewBox=\"0 0 " + std::to_string(width) +
           " " + std::to_string(height) + "\">\n";
    doc += "<rect width=\"100%\" height=\"100%\" fill=\"#FFFFFF\"/>\n";
    for (int k = 0; k < sheet.drawn; ++k) {
        const int x = kPageMargin + (k % columns) * kCellWidth;
        const int y = kPageMargin + (k / columns) * kCellHeight;
        doc += "<g transform=\"translate(" + std::to_string(x) + " " + std::to_string(y) + ")\">\n";
        doc += "<rect x=\"0.5\" y=\"0.5\" width=\"" + std::to_string(kCellWidth - 1) +
               "\" height=\"" + std::to_string(kCellHeight - 1) +
               "\" fill=\"none\" stroke=\"#BBBBBB\" stroke-width=\"1\"/>\n";
        doc += curves[static_cast<std::size_t>(k)].path;
        doc += "<text x=\"" + std::to_string(kCellWidth / 2) + "\" y=\"" +
               std::to_string(kCellWidth + (kCellHeight - kCellWidth + kCaptionSize) / 2 - 2) +
               "\" font-family=\"" + kFontFamily + "\" font-size=\"" +
               std::to_string(kCaptionSize) + "\" text-anchor=\"middle\">" +
               EscapeXml(EntriesCaption(curves[static_cast<std::size_t>(k)].state)) +
               "</text>\n</g>\n";
    }
    doc += "</svg>\n";
    sheet.document = std::move(doc);
    return sheet;
}

}  // namespace zirkota
