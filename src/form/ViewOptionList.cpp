#include "form/ViewOptionList.h"

#include <vector>

#include "form/EntryOptions.h"
#include "model/Constructions.h"

namespace zirkota::form {

namespace {
constexpr std::string_view kNone = "none";
}

std::string ViewOptionList(ViewOptions options) {
    std::string list;
    for (const Construction* construction : ConstructionsInMenuOrder()) {
        if (!options.Has(construction->option)) continue;
        if (!list.empty()) list += ',';
        list += construction->key;
    }
    return list.empty() ? std::string(kNone) : list;
}

std::string ViewOptionListRefusal() {
    std::vector<std::string_view> keys;
    for (const Construction* construction : ConstructionsInMenuOrder())
        keys.push_back(construction->key);
    return "--show takes a list of " + JoinedWithAnd(keys) + ", or none";
}

Expected<ViewOptions> ParseViewOptionList(std::string_view list) {
    if (list == kNone) return ViewOptions{};
    ViewOptions options;
    while (true) {
        const std::size_t comma = list.find(',');
        const std::string_view key = list.substr(0, comma);
        const Construction* construction = ConstructionWithKey(key);
        if (!construction) return Expected<ViewOptions>::Failure(ViewOptionListRefusal());
        options.Set(construction->option, true);
        if (comma == std::string_view::npos) return options;
        list.remove_prefix(comma + 1);
    }
}

}  // namespace zirkota::form
