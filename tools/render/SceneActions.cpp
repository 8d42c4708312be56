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
    "l1 TEXT, l2 TEXT, speed N, show LIST, set ENTRY TEXT, drag X,Y X,Y ..., undo and redo, "
    "separated by ';'";

// "X,Y": a pixel of the picture.
std::optional<form::PicturePoint> ReadPoint(std::string_view text) {
    const std::size_t comma = text.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    constexpr form::WholeRange kPixels{-100000, 100000};
    const std::optional<int> x = form::ReadWholeNumber(text.substr(0, comma), kPixels);
    const std::optional<int> y = form::ReadWholeNumber(text.substr(comma + 1), kPixels);
    if (!x || !y) return std::nullopt;
    return form::PicturePoint{*x, *y};
}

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
    if (word == "go" || word == "stop" || word == "refresh" || word == "undo" || word == "redo") {
        if (argument) return std::nullopt;
        action.kind = word == "go"        ? SceneAction::Kind::Go
                      : word == "stop"    ? SceneAction::Kind::Stop
                      : word == "refresh" ? SceneAction::Kind::Refresh
                      : word == "undo"    ? SceneAction::Kind::Undo
                                          : SceneAction::Kind::Redo;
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
    if (word == "set") {
        const std::size_t second = rest.find(' ');
        const std::string_view name = std::string_view(rest).substr(0, second);
        if (second == std::string::npos) return std::nullopt;
        for (const form::EntryOption& entry : form::kEntryOptions) {
            if (name != form::EntryName(entry.field)) continue;
            action.kind = SceneAction::Kind::Set;
            action.field = entry.field;
            action.text = rest.substr(second + 1);
            return action;
        }
        return std::nullopt;
    }
    if (word == "drag") {
        action.kind = SceneAction::Kind::Drag;
        std::string_view points(rest);
        while (!points.empty()) {
            const std::size_t space = points.find(' ');
            const std::optional<form::PicturePoint> point = ReadPoint(points.substr(0, space));
            if (!point) return std::nullopt;
            action.path.push_back(*point);
            points =
                space == std::string_view::npos ? std::string_view() : points.substr(space + 1);
        }
        if (action.path.empty()) return std::nullopt;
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
