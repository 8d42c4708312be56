#include "render/SceneActions.h"

#include <optional>
#include <string_view>

#include "form/FormDescription.h"
#include "form/NumberGrammar.h"
#include "form/ViewOptionList.h"

namespace zirkota {

namespace {

// The most ticks one item asks for: more than a whole run's.
constexpr int kMostTicks = 100000;

constexpr std::string_view kRefusal =
    "--actions takes a list of go, stop, refresh, tick N, step 1, step -1, v TEXT, w TEXT, "
    "l1 TEXT, l2 TEXT, speed N and show LIST, separated by ';'";

std::optional<SceneAction> ParseItem(std::string_view item) {
    const std::size_t blank = item.find(' ');
    const std::string_view word = item.substr(0, blank);
    const bool argument = blank != std::string_view::npos;
    const std::string rest(argument ? item.substr(blank + 1) : std::string_view());
    SceneAction action;
    for (const form::EntryOption& entry : form::kEntryOptions) {
        if (word != form::EntryName(entry.field)) continue;
        action.kind = SceneAction::Kind::Type;
        action.field = entry.field;
        action.text = rest;
        return action;
    }
    if (word == "go" || word == "stop" || word == "refresh") {
        if (argument) return std::nullopt;
        action.kind = word == "go"     ? SceneAction::Kind::Go
                      : word == "stop" ? SceneAction::Kind::Stop
                                       : SceneAction::Kind::Refresh;
        return action;
    }
    if (!argument) return std::nullopt;
    if (word == "tick" || word == "speed") {
        const bool tick = word == "tick";
        // The numbers' one grammar, as --speed and the address's speed= read it.
        const std::optional<int> number = form::ReadWholeNumber(
            rest, tick ? form::WholeRange{0, kMostTicks} : form::SpeedRange());
        if (!number) return std::nullopt;
        action.kind = tick ? SceneAction::Kind::Tick : SceneAction::Kind::Speed;
        action.number = *number;
        return action;
    }
    if (word == "step") {
        if (rest != "1" && rest != "-1") return std::nullopt;
        action.kind = SceneAction::Kind::Step;
        action.number = rest == "1" ? 1 : -1;
        return action;
    }
    if (word == "show") {
        const Expected<ViewOptions> show = form::ParseViewOptionList(rest);
        if (!show) return std::nullopt;
        action.kind = SceneAction::Kind::Show;
        action.show = *show;
        return action;
    }
    return std::nullopt;
}

}  // namespace

Expected<std::vector<SceneAction>> ParseSceneActions(const std::string& list) {
    std::vector<SceneAction> actions;
    std::size_t begin = 0;
    while (true) {
        const std::size_t end = list.find(';', begin);
        const std::string_view item =
            std::string_view(list).substr(begin, end == std::string::npos ? end : end - begin);
        const std::optional<SceneAction> action = ParseItem(item);
        if (!action)
            return Expected<std::vector<SceneAction>>::Failure(std::string(kRefusal) + " (not '" +
                                                               std::string(item) + "')");
        actions.push_back(*action);
        if (end == std::string::npos) break;
        begin = end + 1;
    }
    return actions;
}

}  // namespace zirkota
