#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "form/AcceptedEntries.h"

namespace zirkota::form {

// One curve of a lesson: the entries' texts as the list has them, the line
// they are on and the comment after them.
struct LessonCurve {
    int line = 0;
    AcceptedEntries entries;
    std::string comment;
};

// A list of curves to walk a class through, in the worksheets' format: one
// "v w l1 l2" line each, '#' comments (read as --entries LIST reads them).
// The texts are the entries as typed: GO checks them when the curve is shown.
class Lesson {
  public:
    Lesson() = default;
    // The curves of `text`; `problems` tells of the lines left out, each
    // prefixed "NAME:LINE: ".
    Lesson(const std::string& text, const std::string& name);

    bool Empty() const { return curves_.empty(); }
    std::size_t Count() const { return curves_.size(); }
    std::size_t Index() const { return index_; }
    const LessonCurve& Current() const { return curves_[index_]; }
    const std::vector<LessonCurve>& Curves() const { return curves_; }
    const std::vector<std::string>& Problems() const { return problems_; }

    // The curve after or before the current one (+1, -1); false at either end.
    bool Move(int direction);

    // "curve 3 of 8", and the comment after an em dash where the line has one.
    std::string Position() const;

  private:
    std::vector<LessonCurve> curves_;
    std::vector<std::string> problems_;
    std::size_t index_ = 0;
};

// The curves GO showed, in the order first shown, each once (the same four
// texts are the same curve): what "Save lesson" writes. A curve keeps the
// comment it had in the lesson it came from.
class VisitedCurves {
  public:
    void Visit(const AcceptedEntries& entries, const std::string& comment);
    const std::vector<LessonCurve>& Curves() const { return curves_; }

  private:
    std::vector<LessonCurve> curves_;
};

// `curves` as a lesson file that Lesson reads back to the same curves: a
// title comment, then "v w l1 l2" on a line each, with "# comment" after
// it where there is one. A curve whose texts a line cannot carry (empty, or
// holding a blank or '#') is left out. Texts are taken as they are: a list
// file is bytes.
std::string LessonText(const std::vector<LessonCurve>& curves);

// The window's command line that opens on these entries and presses GO:
// `zirkota --v 5 --w 3 --l1 60 --l2 40 --go`, a text quoted for a shell
// where it needs it.
std::string CommandLineOf(const AcceptedEntries& entries);

}  // namespace zirkota::form
