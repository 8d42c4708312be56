#pragma once

#include <string>
#include <vector>

#include "MechanismState.h"

namespace zirkota {

// A message about one line of a list file, already prefixed "NAME:LINE: ".
struct LineMessage {
    int line = 0;
    std::string text;
};

// One "v w l1 l2" line of a list file, with its line number (from 1).
struct ListedEntries {
    int line = 0;
    std::string v, w, l1, l2;
};

// The entry lines of a list file. Blank lines and lines whose first
// non-blank character is '#' are skipped; a line with other than four
// blank-separated fields is reported as "NAME:LINE: ..." in `problems`.
std::vector<ListedEntries> ParseEntryList(const std::string& text, const std::string& listName,
                                          std::vector<LineMessage>& problems);

// The outcome of a worksheet: the SVG file (empty when no curve could be
// drawn), how many curves it shows, and one message per skipped line or
// warning, in the order of the lines.
struct Worksheet {
    std::string document;
    int drawn = 0;
    std::vector<std::string> messages;
};

// Each listed line goes through GO exactly as the window takes it: lines GO
// refuses or that end in a floating-point error are reported and skipped,
// with GO's warnings. The other curves are drawn in a grid, each closed path
// in its own cell with its entries as a caption.
Worksheet MakeWorksheet(const std::string& listText, const std::string& listName);

// The grid for `count` cells: as many columns as the square root rounded up.
int WorksheetColumns(int count);

}  // namespace zirkota
