#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "form/NumberGrammar.h"
#include "model/EntryForm.h"
#include "model/Expected.h"

namespace zirkota::form {

// What both command lines, the window's and the renderer's, share: the
// grammar of an option ("--name VALUE" or "--name=VALUE", a flag alone) and
// the entry options of kEntryOptions. Their numbers are read by
// NumberGrammar.h, as the page's address reads its own. No toolkit.

// An option a command line knows, and whether a value follows it.
struct OptionName {
    std::string_view name;
    bool takesValue;
};

// One option as given, with its value when it takes one.
struct GivenOption {
    std::string name;  // as written, without "=VALUE"
    std::optional<std::string> value;
};

// Reads the option at args[k] against `known` and moves k past it (and past
// its value). A value follows an '=' sign in a "--" option, or is the whole
// next argument, so an entry text may begin with '-' or be empty. Refused:
// "unknown option NAME", "option NAME needs a value", "NAME takes no value".
Expected<GivenOption> ReadOption(const std::vector<std::string>& args, std::size_t& k,
                                 const std::vector<OptionName>& known);

// The one-line refusal of an option that lacks its value.
std::string NeedsValue(std::string_view name);

// The entry an option sets ("--v" sets V), if it is one of the entry options.
std::optional<EntryField> EntryOptionField(std::string_view name);

// The entry options, each taking its text, for a table of known options.
std::vector<OptionName> EntryOptionNames();

// The entry options in their order, joined as "--v, --w, --l1 and --l2".
std::string EntryOptionList();

// The number grammar's whole number from `low` to `high`, for readers of a
// value inside an option's text (the renderer's actions).
inline std::optional<int> ParseWholeNumber(std::string_view text, int low, int high) {
    return ReadWholeNumber(text, {low, high});
}

// Names joined for a sentence: "a", "a and b", "a, b and c".
std::string JoinedWithAnd(const std::vector<std::string_view>& names);

// The member of a program's options that holds the text of an entry: both
// command lines keep the texts by field in a member `entryTexts`.
template <class Options>
auto& EntryTextOf(Options& options, EntryField field) {
    return options.entryTexts[EntryIndex(field)];
}

}  // namespace zirkota::form
