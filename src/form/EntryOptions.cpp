/*
 * Splits command-line arguments into options and values, and checks numbers and names against the
 * form's tables. A caller steps through its arguments with ReadOption, which advances the index,
 * and then interprets the name and text it gets back with the other functions. Refusals come back
 * as one-line messages in Expected.
 */
#include "form/EntryOptions.h"

#include "form/FormDescription.h"
#include "run/SpeedBar.h"

namespace zirkota::form {

std::string NeedsValue(std::string_view name) {
    return "option " + std::string(name) + " needs a value";
}

Expected<GivenOption> ReadOption(const std::vector<std::string>& args, std::size_t& k,
                                 const std::vector<OptionName>& known) {
    GivenOption given{args[k], std::nullopt};
    // Only the first '=' splits, so "--v=a=b" has the value "a=b". "--v=" has an empty value,
    // which still counts as given and does not take the next argument.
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
        return Expected<GivenOption>::Failure(given.name + " takes no value");
    if (option->takesValue && !given.value) {
        if (k + 1 >= args.size()) return Expected<GivenOption>::Failure(NeedsValue(given.name));
        // With k = 0 and "--v" "-3", this step moves k to 1 for the value and the one below moves
        // it to 2. Every refusal returns before k has moved.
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

std::optional<int> ParseWholeNumber(std::string_view text, int low, int high) {
    if (text.empty()) return std::nullopt;
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        // `value` is at most `high` here, so the product fits an int as long as 10 * high + 9
        // does.
        value = value * 10 + (c - '0');
        if (value > high) return std::nullopt;  // before it could overflow
    }
    // Checked only after the last digit, since a prefix may be too small: with low = 10, "15"
    // passes through 1.
    if (value < low) return std::nullopt;
    return value;
}

Expected<int> ParseSpeed(std::string_view text) {
    // The condition tests whether there is a number, not its value, so position 0 is accepted.
    if (const std::optional<int> position =
            ParseWholeNumber(text, kSpeedBar.minimum, kSpeedBar.maximum))
        return *position;
    return Expected<int>::Failure("--speed takes a whole number from " +
                                  std::to_string(kSpeedBar.minimum) + " to " +
                                  std::to_string(kSpeedBar.maximum));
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
