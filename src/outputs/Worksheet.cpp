#include "outputs/Worksheet.h"

#include <algorithm>
#include <sstream>

#include "outputs/CurveFit.h"
#include "outputs/PathSvg.h"
#include "outputs/Refusal.h"
#include "outputs/SvgText.h"
#include "outputs/WorksheetPdf.h"
#include "run/HeadlessRun.h"
#include "run/TextEntries.h"
#include "text/Texts.h"

namespace zirkota {

namespace {
constexpr int kCellWidth = 300;
constexpr int kCellHeight = 330;  // the path's square and a caption strip under it
constexpr int kCellMargin = 15;
constexpr Extended kCaptionSize = 12;
constexpr int kPageMargin = 20;

std::string Where(const std::string& listName, int line) {
    return listName + ":" + std::to_string(line) + ": ";
}

// curves[k] and paths[k] must belong together, so both vectors have the same length and order.
// Five curves give 3 columns and (5 + 2) / 3 = 2 rows, a picture of 940 by 700.
std::string SvgSheet(const std::vector<ListedCurve>& curves,
                     const std::vector<std::string>& paths) {
    const int count = static_cast<int>(curves.size());
    const int columns = WorksheetColumns(count);
    const int rows = (count + columns - 1) / columns;
    std::string doc =
        SvgHeader(2 * kPageMargin + columns * kCellWidth, 2 * kPageMargin + rows * kCellHeight);
    for (int k = 0; k < count; ++k) {
        // Cells fill row by row: with 3 columns, k = 4 lands in column 1 of row 1, at x = 320, y =
        // 350.
        const int x = kPageMargin + (k % columns) * kCellWidth;
        const int y = kPageMargin + (k / columns) * kCellHeight;
        const std::string caption = RatiosCaption(curves[static_cast<std::size_t>(k)].state);
        const Extended size = FittedFontSize(caption, kCellWidth - 2 * kCellMargin, kCaptionSize);
        doc += "<g transform=\"translate(" + std::to_string(x) + " " + std::to_string(y) + ")\">\n";
        doc += "<rect x=\"0.5\" y=\"0.5\" width=\"" + std::to_string(kCellWidth - 1) +
               "\" height=\"" + std::to_string(kCellHeight - 1) +
               "\" fill=\"none\" stroke=\"#BBBBBB\" stroke-width=\"1\"/>\n";
        doc += paths[static_cast<std::size_t>(k)];
        // The baseline is set from the strip between 300 and 330: at size 12 it is 300 + 21 - 2 =
        // 319.
        doc += CentredText(caption, kCellWidth / 2,
                           kCellWidth + (kCellHeight - kCellWidth + size) / 2 - 2, size);
        doc += "</g>\n";
    }
    doc += "</svg>\n";
    return doc;
}
}  // namespace

std::vector<ListedEntries> ParseEntryList(const std::string& text, const std::string& listName,
                                          std::vector<LineMessage>& problems) {
    std::vector<ListedEntries> entries;
    // A byte-order mark, as some editors write at the start, is no part of
    // the first line.
    constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";
    std::istringstream lines(text.rfind(kByteOrderMark, 0) == 0 ? text.substr(3) : text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Blank-separated fields up to a field that begins with '#'.
        std::vector<std::string> fields;
        std::string comment;
        constexpr const char* kBlanks = " \t\v\f\r";
        for (std::size_t at = line.find_first_not_of(kBlanks); at != std::string::npos;) {
            const std::size_t end = std::min(line.find_first_of(kBlanks, at), line.size());
            if (line[at] == '#') {
                comment = line.substr(at + 1);
                comment.erase(0, comment.find_first_not_of(kBlanks));
                comment.erase(comment.find_last_not_of(kBlanks) + 1);
                break;
            }
            fields.push_back(line.substr(at, end - at));
            at = line.find_first_not_of(kBlanks, end);
        }
        if (fields.empty()) continue;
        if (fields.size() != 4) {
            problems.push_back(
                {number, text::Format(text::Id::ListFieldCount,
                                      {Where(listName, number), std::to_string(fields.size())})});
            continue;
        }
        entries.push_back({number, fields[0], fields[1], fields[2], fields[3], comment});
    }
    return entries;
}

int CountEntryLines(const std::string& text, int most) {
    int count = 0;
    const std::size_t start = text.rfind("\xEF\xBB\xBF", 0) == 0 ? 3 : 0;
    bool lineStart = true, counted = false;
    for (std::size_t at = start; at < text.size() && count <= most; ++at) {
        const char c = text[at];
        if (c == '\n') {
            lineStart = true;
            counted = false;
            continue;
        }
        // The blanks of a stream's words: space, \t, \v, \f and \r.
        if (c == ' ' || (c >= '\t' && c <= '\r')) continue;
        if (lineStart && !counted && c != '#') {
            ++count;
            counted = true;
        }
        lineStart = false;
    }
    return count;
}

ListedCurves CurvesOfList(const std::string& listText, const std::string& listName) {
    ListedCurves result;
    std::vector<LineMessage>& messages = result.messages;
    for (const ListedEntries& entry : ParseEntryList(listText, listName, messages)) {
        const std::string where = Where(listName, entry.line);
        int warnings = 0;
        TextEntries texts(entry.v, entry.w, entry.l1, entry.l2, [&](const std::string& warning) {
            ++warnings;
            messages.push_back({entry.line, where + "warning: " + warning});
        });
        try {
            const AcceptedState applied = ApplyEntryTexts(texts);
            if (applied.accepted)
                result.curves.push_back({entry.line, applied.state});
            else
                // A warning above already says why; otherwise say it as a
                // single entry gets it.
                messages.push_back(
                    {entry.line, warnings == 0
                                     ? text::Format(text::Id::ListRefusedBecause,
                                                    {where, RefusalReason(applied.state, texts)})
                                     : text::Format(text::Id::ListRefused, {where})});
        } catch (const FloatingPointError& error) {
            messages.push_back(
                {entry.line, text::Format(text::Id::ListLineSkipped,
                                          {where, "error: " + std::string(error.what())})});
        }
    }
    return result;
}

std::vector<std::string> InLineOrder(std::vector<LineMessage> messages) {
    // The sort must be stable: one line can have several messages, and a warning has to stay ahead
    // of the refusal that follows from it.
    std::stable_sort(messages.begin(), messages.end(),
                     [](const LineMessage& a, const LineMessage& b) { return a.line < b.line; });
    std::vector<std::string> texts;
    for (LineMessage& message : messages) texts.push_back(std::move(message.text));
    return texts;
}

std::string NothingDrawn(const std::string& listName) {
    return text::Format(text::Id::ListNoCurve, {listName});
}

Extended LargestReach(const std::vector<ListedCurve>& curves) {
    Extended largest = 0;
    for (const ListedCurve& curve : curves)
        largest = std::max(largest, TrochoidOf(curve.state).Reach());
    return largest;
}

// Never less than 1, even for a count of 0, because SvgSheet divides by the result. A count of 5
// passes 1 and 4 and stops at 9, giving 3.
int WorksheetColumns(int count) {
    int columns = 1;
    while (columns * columns < count) ++columns;
    return columns;
}

Worksheet MakeWorksheet(const std::string& listText, const std::string& listName,
                        const WorksheetOptions& options) {
    ListedCurves listed = CurvesOfList(listText, listName);
    std::vector<LineMessage>& messages = listed.messages;
    const Extended largestReach = LargestReach(listed.curves);
    const Box cellBox{kCellMargin, kCellMargin, kCellWidth - 2 * kCellMargin,
                      kCellWidth - 2 * kCellMargin};
    PathStyle style;
    style.stroke = options.stroke;

    // Each curve as the SVG cell draws it; the PDF places its own but keeps
    // the same curves, so a path refused or dense here is so there too.
    std::vector<ListedCurve> drawn;
    std::vector<std::string> paths;
    for (const ListedCurve& curve : listed.curves) {
        const Trochoid path = TrochoidOf(curve.state);
        Expected<std::string> element =
            options.commonScale
                ? PlacedPathElement(path, CommonPlacement(largestReach, cellBox), style)
                : PathElement(curve.state, cellBox, style);
        const std::string where = Where(listName, curve.line);
        if (!element) {
            messages.push_back(
                {curve.line, text::Format(text::Id::ListLineSkipped, {where, element.Error()})});
            continue;
        }
        const Extended scale = options.commonScale ? CommonPlacement(largestReach, cellBox).scale
                                                   : FitPath(path, cellBox).scale;
        if (FillsItsDisc(path, scale, options.stroke))
            messages.push_back({curve.line, where + kDenseWarning});
        drawn.push_back(curve);
        paths.push_back(std::move(*element));
    }

    Worksheet sheet;
    sheet.drawn = static_cast<int>(drawn.size());
    if (drawn.empty()) {
        sheet.document = Expected<std::string>::Failure(NothingDrawn(listName));
    } else if (options.pdf) {
        sheet.document = WorksheetPdf(drawn, options);
        if (!sheet.document) messages.push_back({0, sheet.document.Error()});
    } else {
        sheet.document = SvgSheet(drawn, paths);
    }
    sheet.messages = InLineOrder(std::move(messages));
    return sheet;
}

}  // namespace zirkota
