#include "form/EntryOptions.h"

#include "form/FormDescription.h"
#include "text/Texts.h"

namespace zirkota::form {

std::string NeedsValue(std::string_view name) {
    return "option " + std::string(name) + " needs a value";
}

Expected<GivenOption> ReadOption(const std::vector<std::string>& args, std::size_t& k,
                                 const std::vector<OptionName>& known) {
    GivenOption given{args[k], std::nullopt};
    if (const std::size_t eq = given.name.find('=');
        given.name.rfind("--", 0) == 0 && eq != std::string::npos) {
        given.value = given.name.substr(eq + 1);
        given.name.resize(eq);
    }
    const OptionName* option = nullptr;
    for (const OptionName& candidate : known)
        if (given.name == candidate.name) option = &candidate;
    if (!option) return Expected<GivenOption>::Failure("unknown option " + given.name);
    if (!option->takesValue && given.value)
        return Expected<GivenOption>::Failure(text::Format(text::Id::TakesNoValue, {given.name}));
    if (option->takesValue && !given.value) {
        if (k + 1 >= args.size()) return Expected<GivenOption>::Failure(NeedsValue(given.name));
        given.value = args[++k];
    }
    ++k;
    return given;
}

std::optional<EntryField> EntryOptionField(std::string_view name) {
    for (const EntryOption& entry : kEntryOptions)
        if (name == entry.option) return entry.field;
    return std::nullopt;
}

std::vector<OptionName> EntryOptionNames() {
    std::vector<OptionName> names;
    // The names are views of the constant table's literals, so the list may outlive this call.
    for (const EntryOption& entry : kEntryOptions) names.push_back({entry.option, true});
    return names;
}

std::string EntryOptionList() {
    std::vector<std::string_view> names;
    for (const EntryOption& entry : kEntryOptions) names.push_back(entry.option);
    return JoinedWithAnd(names);
}

std::string JoinedWithAnd(const std::vector<std::string_view>& names) {
    std::string joined;
    for (std::size_t k = 0; k < names.size(); ++k) {
        // For three names, k = 1 adds ", " and k = 2, the last, adds " and ".
        if (k > 0) joined += k + 1 == names.size() ? " and " : ", ";
        joined += names[k];
    }
    return joined;
}

}  // namespace zirkota::form
