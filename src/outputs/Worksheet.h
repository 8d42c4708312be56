#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "arithmetic/ExtendedMath.h"
#include "model/Expected.h"
#include "model/MechanismState.h"

namespace zirkota {

// A message about one line of a list file, already prefixed "NAME:LINE: ".
struct LineMessage {
    int line = 0;
    std::string text;
};

// One "v w l1 l2" line of a list file, with its line number (from 1) and
// the comment after its fields, without the '#' and the blanks around it.
struct ListedEntries {
    int line = 0;
    std::string v, w, l1, l2;
    std::string comment;
};

// The entry lines of a list file. Blank lines and lines whose first
// non-blank character is '#' are skipped, and a field that begins with '#'
// starts a comment that runs to the end of its line; a line with other than
// four blank-separated fields before it is reported as "NAME:LINE: ..." in
// `problems`. A UTF-8 byte-order mark at the start is skipped.
std::vector<ListedEntries> ParseEntryList(const std::string& text, const std::string& listName,
                                          std::vector<LineMessage>& problems);

// The most entry lines a list of a worksheet or an overlay may hold: more
// than any lesson needs, and few enough to be drawn within seconds.
inline constexpr int kMostListedCurves = 5000;
// The most bytes a list file may have: room for that many lines of long
// entries, read before anything else is looked at.
inline constexpr std::size_t kMostListBytes = std::size_t{16} << 20;

// The number of entry lines of a list as ParseEntryList reads them (its
// entries and its wrong field counts), counted up to `most` + 1 only, so
// that a list far too long is refused at once.
int CountEntryLines(const std::string& text, int most = kMostListedCurves);

// The curves of a list as GO takes each line, exactly as the window would:
// lines GO refuses or that end in a floating-point error are reported with
// GO's warnings and left out.
struct ListedCurve {
    int line = 0;
    MechanismState state;
};
struct ListedCurves {
    std::vector<ListedCurve> curves;
    std::vector<LineMessage> messages;
};
ListedCurves CurvesOfList(const std::string& listText, const std::string& listName);

// The messages in the order of their lines, as the user reads them.
std::vector<std::string> InLineOrder(std::vector<LineMessage> messages);

// Why a worksheet or overlay of the list has no file.
std::string NothingDrawn(const std::string& listName);

// The largest |l1| + |l2| among the curves.
Extended LargestReach(const std::vector<ListedCurve>& curves);

enum class PageSize { A4, Letter };

struct WorksheetOptions {
    bool commonScale = false;  // every cell on one scale, so sizes compare
    Extended stroke = 1;       // the paths' line width, pixels (points in a PDF)
    bool pdf = false;          // printable pages rather than one SVG picture
    PageSize page = PageSize::A4;
    std::string title;  // the PDF's title line
};

// The outcome of a worksheet: the file, or why there is none ("no curve in
// LIST could be drawn", or the PDF's failure, which is also the first of the
// messages); how many curves it shows; and one message per skipped line or
// warning, in the order of the lines.
struct Worksheet {
    Expected<std::string> document = Expected<std::string>::Failure("no curve could be drawn");
    int drawn = 0;
    std::vector<std::string> messages;
};

// The curves of the list, each closed path in a cell of its own with its
// entries and ratios as a caption: a grid in one SVG picture, or PDF pages of
// six cells with a title line and space for answers. A path so dense that its
// strokes fill its disc is drawn with a warning.
Worksheet MakeWorksheet(const std::string& listText, const std::string& listName,
                        const WorksheetOptions& options = {});

// The grid for `count` cells: as many columns as the square root rounded up.
int WorksheetColumns(int count);

}  // namespace zirkota
