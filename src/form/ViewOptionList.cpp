/*
 * Converts view options to and from comma-separated text, with kViewOptions as the one table
 * behind writing, parsing and the refusal message, so the three agree on the keys.
 */
#include "form/ViewOptionList.h"

#include <vector>

#include "form/EntryOptions.h"
#include "form/FormDescription.h"

namespace zirkota::form {

namespace {
constexpr std::string_view kNone = "none";
}

std::string ViewOptionList(ViewOptions options) {
    std::string list;
    for (const ViewOptionRow& row : kViewOptions) {
        if (!options.Has(row.option)) continue;
        if (!list.empty()) list += ',';
        list += row.key;
    }
    return list.empty() ? std::string(kNone) : list;
}

std::string ViewOptionListRefusal() {
    std::vector<std::string_view> keys;
    for (const ViewOptionRow& row : kViewOptions) keys.push_back(row.key);
    return "--show takes a list of " + JoinedWithAnd(keys) + ", or none";
}

Expected<ViewOptions> ParseViewOptionList(std::string_view list) {
    // Only a list that is exactly "none" matches here; within a longer list it is looked up like
    // any other key.
    if (list == kNone) return ViewOptions{};
    ViewOptions options;
    while (true) {
        const std::size_t comma = list.find(',');
        const std::string_view key = list.substr(0, comma);
        bool known = false;
        for (const ViewOptionRow& row : kViewOptions) {
            if (row.key != key) continue;
            options.Set(row.option, true);
            known = true;
        }
        // One unknown key refuses the whole list. "pole," sets pole, then leaves an empty key that
        // matches no row, so it is refused too.
        if (!known) return Expected<ViewOptions>::Failure(ViewOptionListRefusal());
        if (comma == std::string_view::npos) return options;
        list.remove_prefix(comma + 1);
    }
}

}  // namespace zirkota::form
