#include "form/Lesson.h"

#include "form/FormDescription.h"
#include "outputs/Worksheet.h"
#include "text/Texts.h"

namespace zirkota::form {

Lesson::Lesson(const std::string& text, const std::string& name) {
    std::vector<LineMessage> messages;
    for (const ListedEntries& listed : ParseEntryList(text, name, messages)) {
        LessonCurve curve{listed.line, {}, listed.comment};
        curve.entries.Text(EntryField::V) = listed.v;
        curve.entries.Text(EntryField::W) = listed.w;
        curve.entries.Text(EntryField::L1) = listed.l1;
        curve.entries.Text(EntryField::L2) = listed.l2;
        curves_.push_back(std::move(curve));
    }
    problems_ = InLineOrder(std::move(messages));
}

bool Lesson::Move(int direction) {
    if (direction > 0 && index_ + 1 < curves_.size()) {
        ++index_;
        return true;
    }
    if (direction < 0 && index_ > 0) {
        --index_;
        return true;
    }
    return false;
}

std::string Lesson::Position() const {
    if (curves_.empty()) return {};
    const std::string where = text::Format(
        text::Id::LessonPosition, {std::to_string(index_ + 1), std::to_string(curves_.size())});
    const std::string& comment = Current().comment;
    return comment.empty() ? where
                           : text::Format(text::Id::LessonPositionWithComment, {where, comment});
}

void VisitedCurves::Visit(const AcceptedEntries& entries, const std::string& comment) {
    for (const LessonCurve& curve : curves_)
        if (curve.entries == entries) return;
    curves_.push_back(LessonCurve{static_cast<int>(curves_.size()) + 1, entries, comment});
}

namespace {

// Whether a list's line carries `text` as one field.
bool FitsField(const std::string& text) {
    return !text.empty() && text.find_first_of(" \t\r\n\v\f#") == std::string::npos;
}

}  // namespace

std::string LessonText(const std::vector<LessonCurve>& curves) {
    std::string out = "# " + std::string(text::Get(text::Id::LessonSavedTitle)) + "\n";
    for (const LessonCurve& curve : curves) {
        std::string line;
        bool fits = true;
        for (const EntryOption& option : kEntryOptions) {
            const std::string& text = curve.entries.Text(option.field);
            fits = fits && FitsField(text);
            line += (line.empty() ? "" : " ") + text;
        }
        if (!fits) continue;
        std::string comment = curve.comment;
        for (char& c : comment)
            if (c == '\n' || c == '\r') c = ' ';
        out += comment.empty() ? line + "\n" : line + "  # " + comment + "\n";
    }
    return out;
}

namespace {

// A text as a POSIX shell reads it back: as it is where every character is
// safe, otherwise in single quotes.
std::string ShellWord(const std::string& text) {
    const bool plain = !text.empty() && text.find_first_not_of(
                                            "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                            "0123456789+-.,_/:=@%") == std::string::npos;
    if (plain) return text;
    std::string quoted = "'";
    for (const char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

}  // namespace

std::string CommandLineOf(const AcceptedEntries& entries) {
    std::string line = "zirkota";
    for (const EntryOption& option : kEntryOptions) {
        line += " ";
        line += option.option;
        line += " " + ShellWord(entries.Text(option.field));
    }
    return line + " --go";
}

}  // namespace zirkota::form
