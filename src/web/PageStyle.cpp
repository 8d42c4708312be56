#include "PageStyle.h"

#include <string_view>

#include "form/FormDescription.h"

namespace zirkota::web {

namespace {

using form::Control;
using form::Fill;
using form::Kind;

std::string Pixels(int value) {
    return std::to_string(value) + "px";
}

// The colour variables of web/zirkota.css.
std::string_view FillVariable(Fill fill) {
    switch (fill) {
        case Fill::White:
            return "var(--white)";
        case Fill::Cream:
            return "var(--cream)";
        case Fill::Lime:
            return "var(--lime)";
        case Fill::Yellow:
            return "var(--yellow)";
        case Fill::None:
            break;
    }
    return "";
}

std::string Rule(const Control& control) {
    const form::Place& place = control.place;
    std::string rule = "#" + std::string(control.name) + " { left: " + Pixels(place.left) +
                       "; top: " + Pixels(place.top) + "; width: " + Pixels(place.width) +
                       "; height: " + Pixels(place.height) + ";";
    if (control.font.pixelHeight > 0)
        rule += " font-size: " + Pixels(control.font.pixelHeight) + ";";
    if (control.font.italic) rule += " font-style: italic;";
    // A caption's one line fills its label.
    if (control.kind == Kind::Label) rule += " line-height: " + Pixels(place.height) + ";";
    // Entries and buttons change their face with their state (web/zirkota.css);
    // labels and group boxes keep their fill.
    if ((control.kind == Kind::Label || control.kind == Kind::GroupBox) &&
        control.fill != Fill::None)
        rule += " background: " + std::string(FillVariable(control.fill)) + ";";
    // The sunken entries in a group box show its fill on their inner edge.
    if (control.kind == Kind::GroupBox && control.fill != Fill::None)
        rule += " --group-fill: " + std::string(FillVariable(control.fill)) + ";";
    return rule + " }\n";
}

// The area of the touch layout's grids (web/zirkota.css) each control takes;
// both group boxes share one grid of captions over entries.
std::string_view TouchArea(form::Role role) {
    using form::Role;
    switch (role) {
        case Role::Frame:
        case Role::Picture:
            return "picture";
        case Role::SpeedCaption:
            return "speed-caption";
        case Role::Speed:
            return "speed";
        case Role::RatioGroup:
            return "ratio";
        case Role::LambdaGroup:
            return "lambda";
        case Role::VCaption:
        case Role::L1Caption:
            return "first-caption";
        case Role::WCaption:
        case Role::L2Caption:
            return "second-caption";
        case Role::ICaption:
        case Role::LambdaCaption:
            return "result-caption";
        case Role::V:
        case Role::L1:
            return "first";
        case Role::W:
        case Role::L2:
            return "second";
        case Role::I:
        case Role::Lambda:
            return "result";
        case Role::Go:
            return "go";
        case Role::Stop:
            return "stop";
        case Role::Refresh:
            return "refresh";
    }
    return "";
}

}  // namespace

std::string FormStyle() {
    std::string style =
        "/* Written at build time from the form's description (src/form/FormDescription.h):\n"
        "   each control's place in its parent, its font size and its fill. */\n";
    for (const Control& control : form::kControls) style += Rule(control);
    // Only a grid places by area: the classic form, which is none, ignores these.
    style += "/* The touch layout's areas (web/zirkota.css). */\n";
    for (const Control& control : form::kControls)
        style += "#" + std::string(control.name) +
                 " { grid-area: " + std::string(TouchArea(control.role)) + "; }\n";
    return style;
}

}  // namespace zirkota::web
