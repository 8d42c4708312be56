#include "PageMarkup.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "StatusStripMarkup.h"
#include "form/FormDescription.h"
#include "form/RatioSteps.h"
#include "form/ViewOptionList.h"
#include "model/Constructions.h"
#include "outputs/SvgText.h"
#include "run/SpeedBar.h"
#include "text/Texts.h"

namespace zirkota::web {

namespace {

using form::Control;
using form::Kind;
using form::Parent;

// HTML's text and attribute values need what XML's do.
std::string Escaped(std::string_view text) {
    return EscapeXml(std::string(text));
}

std::string Attribute(std::string_view name, std::string_view value) {
    return " " + std::string(name) + "=\"" + Escaped(value) + "\"";
}

std::string Attribute(std::string_view name, int value) {
    return Attribute(name, std::to_string(value));
}

// What the controls inside a group box sit in.
Parent GroupOf(const Control& groupBox) {
    if (groupBox.name == "GroupBox1") return Parent::GroupBox1;
    if (groupBox.name == "GroupBox2") return Parent::GroupBox2;
    throw std::logic_error("a group box that holds no controls");
}

// The option that sets an entry ("v" for --v), which the page's address
// takes as its key too; empty for the displays.
std::string_view OptionOf(const Control& edit) {
    for (const form::EntryOption& entry : form::kEntryOptions)
        if (entry.role == edit.role)
            return entry.option.substr(entry.option.find_first_not_of('-'));
    return {};
}

// The control's place in the tab order, which the page's script keeps (a
// positive tabindex would do it too, but takes the page's order away from
// assistive technology).
std::string TabStop(const Control& control) {
    return Attribute("data-tab-order", control.tabOrder);
}

// The speed bar waits for the page's core, which takes it out of this state
// once it is ready; the entries take typing at once.
constexpr std::string_view kWaitsForCore = " inert";

// An entry the user types into; the read-only displays start disabled.
std::string EditMarkup(const Control& edit) {
    std::string out = "<input" + Attribute("id", edit.name) + Attribute("class", "edit") +
                      Attribute("type", "text") + Attribute("value", edit.text) + TabStop(edit) +
                      Attribute("aria-label", edit.accessibleName);
    if (const std::string_view option = OptionOf(edit); !option.empty())
        out += Attribute("data-option", option);
    // A phone's keyboard: the letters' one, since the whole numbers take the
    // hexadecimal forms ($1F, 0x1F) and every entry takes a minus sign, which
    // the digit pads of some phones lack; no capitals or corrections, and
    // Enter shown as GO, which it presses.
    out += edit.enabled ? Attribute("spellcheck", "false") + Attribute("autocomplete", "off") +
                              Attribute("inputmode", "text") + Attribute("autocapitalize", "off") +
                              Attribute("autocorrect", "off") + Attribute("enterkeyhint", "go")
                        : " disabled";
    return out + ">";
}

// A button stays in reach while the core loads, so that a tap on GO can be
// kept for it, but is drawn and announced as not ready until then.
constexpr std::string_view kNotReadyYet = " aria-disabled=\"true\" data-waits-for-core";

std::string ButtonMarkup(const Control& button) {
    return "<button" + Attribute("id", button.name) + Attribute("class", "button") +
           Attribute("type", "button") + TabStop(button) + (button.enabled ? "" : " disabled") +
           std::string(kNotReadyYet) + ">" + Escaped(button.text) + "</button>";
}

void AppendControl(const Control& control, const std::string& indent, std::string& out);

void AppendGroupBox(const Control& group, const std::string& indent, std::string& out) {
    const std::string inner = indent + "  ";
    // A screen reader hears the group's name, not its caption's padding blanks.
    out += indent + "<div" + Attribute("id", group.name) + Attribute("class", "groupbox") +
           Attribute("role", "group") + Attribute("aria-label", group.accessibleName) + ">\n";
    out += inner + "<div class=\"frame\"></div>\n";
    out +=
        inner + "<div class=\"caption\" aria-hidden=\"true\">" + Escaped(group.text) + "</div>\n";
    const Parent parent = GroupOf(group);
    for (const Control& child : form::kControls)
        if (child.parent == parent) AppendControl(child, inner, out);
    out += indent + "</div>\n";
}

// What a screen reader says of the speed bar at start, and the interval of
// each position, which the page's script says in the language shown.
std::string SpeedTextAttributes() {
    std::string intervals;
    for (int position = kSpeedBar.minimum; position <= kSpeedBar.maximum; ++position)
        intervals += (intervals.empty() ? "" : "|") + std::to_string(FrameIntervalAt(position));
    return Attribute("aria-valuetext", SpeedValueText(kSpeedBar.start)) +
           Attribute("data-intervals", intervals);
}

void AppendTrackBar(const Control& bar, const std::string& indent, std::string& out) {
    out += indent + "<div" + Attribute("id", bar.name) + Attribute("class", "trackbar") + ">\n";
    out += indent + "  <div class=\"ticks\"></div>\n";
    out += indent + "  <input" + Attribute("type", "range") + Attribute("min", kSpeedBar.minimum) +
           Attribute("max", kSpeedBar.maximum) + Attribute("step", kSpeedBar.singleStep) +
           Attribute("data-page-step", kSpeedBar.pageStep) + Attribute("value", kSpeedBar.start) +
           TabStop(bar) + Attribute("aria-label", bar.accessibleName) + SpeedTextAttributes() +
           std::string(kWaitsForCore) + ">\n";
    out += indent + "</div>\n";
}

void AppendControl(const Control& control, const std::string& indent, std::string& out) {
    switch (control.kind) {
        case Kind::Bevel:
            out += indent + "<div" + Attribute("id", control.name) +
                   "><div class=\"highlight\"></div><div class=\"shadow\"></div></div>\n";
            return;
        case Kind::PaintBox:
            out += indent + "<canvas" + Attribute("id", control.name) +
                   Attribute("width", control.place.width) +
                   Attribute("height", control.place.height) + Attribute("role", "img") +
                   Attribute("aria-label", control.accessibleName) +
                   Attribute("aria-describedby", kPictureTextId) + "></canvas>\n";
            return;
        case Kind::Label:
            // The captions are drawn for the eye; the entries carry their names.
            out += indent + "<div" + Attribute("id", control.name) + Attribute("class", "label") +
                   Attribute("aria-hidden", "true") + ">" + Escaped(control.text) + "</div>\n";
            return;
        case Kind::GroupBox:
            AppendGroupBox(control, indent, out);
            return;
        case Kind::Edit:
            out += indent + EditMarkup(control) + "\n";
            return;
        case Kind::Button:
            out += indent + ButtonMarkup(control) + "\n";
            return;
        case Kind::TrackBar:
            AppendTrackBar(control, indent, out);
            return;
    }
}

// --- The picture menu and the legend of the constructions. ---

// The page's own commands in the picture menu, after the "Show" entries, in
// their order; the page's script carries out each by its `command` name.
struct PageMenuCommand {
    std::string_view command;
    text::Id text;              // '&' marks the access key
    std::string_view shortcut;  // in the portable form "Ctrl+Alt+V"; empty for none
    bool startsGroup;           // a separator goes before it
};
constexpr std::array<PageMenuCommand, 3> kPageMenuCommands{{
    // The window's Save picture asks PNG or SVG in its dialog; the page's
    // row saves the PNG, this one the SVG.
    {"save-picture-svg", text::Id::PageSavePictureSvg, "", false},
    {"explore", text::Id::PageExploreStrip, form::kExploreStripShortcut, true},
    {"copy-link", text::Id::PageCopyLink, "", true},
}};

// The window's commands that the page carries out too, before its own, with
// their rows (text, shortcut, whether they wait for GO) from the form's
// description, by the name the page's script knows each under.
struct WindowCommandOnPage {
    form::Command command;
    std::string_view name;
};
constexpr std::array<WindowCommandOnPage, 10> kWindowCommandsOnPage{{
    {form::Command::CopyPicture, "copy-picture"},
    {form::Command::SavePicture, "save-picture"},
    {form::Command::SavePathSvg, "path-svg"},
    {form::Command::SaveRunGif, "run-gif"},
    {form::Command::CurveFacts, "facts"},
    {form::Command::KinematicsPlots, "plots"},
    {form::Command::SaveKinematicsCsv, "kinematics-csv"},
    {form::Command::CurveFamily, "curve-family"},
    {form::Command::DesignCurve, "design-curve"},
    {form::Command::SaveConstructionFigure, "construction-figure"},
}};

std::string_view PageNameOf(form::Command command) {
    for (const WindowCommandOnPage& row : kWindowCommandsOnPage)
        if (row.command == command) return row.name;
    return {};
}

// A legend swatch's dashes, as the constructions' lines have them: white
// gaps over its colour, in the pattern's pixels ("" for a solid line).
std::string DashedSwatch(LinePattern pattern) {
    const std::span<const std::uint8_t> lengths = DashLengths(pattern);
    if (lengths.empty()) return {};
    std::string stops;
    int at = 0;
    for (std::size_t k = 0; k < lengths.size(); ++k) {
        const int end = at + lengths[k];
        stops += std::string(", ") + (k % 2 == 0 ? "transparent " : "#ffffff ") +
                 std::to_string(at) + "px " + std::to_string(end) + "px";
        at = end;
    }
    return "; background-image: repeating-linear-gradient(90deg" + stops + ")";
}

// A menu text with its access key underlined, and the key itself.
std::string MenuText(std::string_view text) {
    const auto mark = text.find('&');
    if (mark == std::string_view::npos || mark + 1 >= text.size()) return Escaped(text);
    return Escaped(text.substr(0, mark)) + "<u>" + Escaped(text.substr(mark + 1, 1)) + "</u>" +
           Escaped(text.substr(mark + 2));
}

std::string AccessKey(std::string_view text) {
    const auto mark = text.find('&');
    if (mark == std::string_view::npos || mark + 1 >= text.size()) return {};
    const char key = text[mark + 1];
    return std::string(1, key >= 'A' && key <= 'Z' ? static_cast<char>(key - 'A' + 'a') : key);
}

std::string WithoutAccessKey(std::string_view text) {
    std::string out(text);
    if (const auto mark = out.find('&'); mark != std::string::npos) out.erase(mark, 1);
    return out;
}

// The attributes and the content every entry of the menu has: its text, its
// access key and its shortcut, shown and named for screen readers ("Ctrl" is
// "Control" there).
std::string MenuItemBody(std::string_view text, std::string_view shortcut) {
    std::string out = Attribute("tabindex", -1) + Attribute("data-access-key", AccessKey(text));
    if (!shortcut.empty()) {
        std::string aria(shortcut);
        if (aria.starts_with("Ctrl+")) aria.replace(0, 4, "Control");
        out += Attribute("data-shortcut", shortcut) + Attribute("aria-keyshortcuts", aria);
    }
    out += "><span class=\"text\">" + MenuText(text) + "</span>";
    // The shortcut is named by aria-keyshortcuts; the entry's name is its text.
    if (!shortcut.empty())
        out += "<span class=\"shortcut\" aria-hidden=\"true\">" + Escaped(shortcut) + "</span>";
    return out + "</div>";
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

}  // namespace

std::string SpeedValueText(int position) {
    return text::Format(text::Id::PageSpeedValue, {std::to_string(FrameIntervalAt(position))});
}

std::string FormMarkup() {
    std::string out;
    for (const Control& control : form::kControls)
        if (control.parent == Parent::Form) AppendControl(control, "  ", out);
    return out + DragHandlesMarkup();
}

std::string DragHandlesMarkup() {
    // After the form's own controls in the tab order.
    int tabOrder = 0;
    for (const Control& control : form::kControls) tabOrder = std::max(tabOrder, control.tabOrder);
    std::string out;
    for (const form::DragHandleRow& row : form::kDragHandles)
        out += "  <div" + Attribute("class", "drag-handle") + Attribute("role", "slider") +
               Attribute("tabindex", 0) + Attribute("data-tab-order", ++tabOrder) +
               Attribute("data-field", static_cast<int>(row.field)) +
               Attribute("data-value-name", row.valueName) +
               Attribute("aria-label", text::Get(row.accessibleName)) + " hidden></div>\n";
    return out;
}

std::string HistoryButtonsMarkup() {
    int tabOrder = 0;
    for (const Control& control : form::kControls) tabOrder = std::max(tabOrder, control.tabOrder);
    tabOrder += static_cast<int>(form::kDragHandles.size());
    std::string out = "<div id=\"HistoryButtons\">\n";
    for (const form::HistoryButtonRow& row : form::kHistoryButtons) {
        std::string aria(row.shortcut);
        if (aria.starts_with("Ctrl+")) aria.replace(0, 4, "Control");
        out += "  <button" + Attribute("id", row.name) + Attribute("class", "button") +
               Attribute("type", "button") + Attribute("data-tab-order", ++tabOrder) +
               Attribute("aria-label", text::Get(row.accessibleName)) +
               Attribute("aria-keyshortcuts", aria) + Attribute("title", row.shortcut) +
               " disabled>" + Escaped(text::Get(row.caption)) + "</button>\n";
    }
    return out + "</div>\n";
}

namespace {

// A length slider of the explore strip: whole units over the window's
// sliders' range, its value said with its name and unit.
std::string LengthSliderMarkup(const form::ExploreControl& control, EntryField field,
                               const std::string& tabStop) {
    const std::string name(text::Get(control.captionText));
    return "  <label class=\"explore-length\">" + Escaped(name) + " <input" +
           Attribute("id", control.name) + Attribute("type", "range") +
           Attribute("min", form::kExploreLengthMin) + Attribute("max", form::kExploreLengthMax) +
           Attribute("step", 1) + Attribute("data-page-step", form::kExploreLengthPageStep) +
           Attribute("data-field", static_cast<int>(field)) + Attribute("data-value-name", name) +
           tabStop + Attribute("aria-label", text::Get(control.accessibleName)) + "></label>\n";
}

}  // namespace

std::string ExploreStripMarkup() {
    int tabOrder = 0;
    for (const Control& control : form::kControls) tabOrder = std::max(tabOrder, control.tabOrder);
    tabOrder += static_cast<int>(form::kDragHandles.size() + form::kHistoryButtons.size());
    const auto stop = [&tabOrder] { return Attribute("data-tab-order", ++tabOrder); };
    std::string out = "<div id=\"ExploreStrip\"" + Attribute("role", "group") +
                      Attribute("aria-label", text::Get(text::Id::ExploreStrip)) + " hidden>\n";
    for (const form::ExploreControl& control : form::kExploreStrip.controls) {
        switch (control.role) {
            case form::ExploreRole::L1:
                out += LengthSliderMarkup(control, EntryField::L1, stop());
                break;
            case form::ExploreRole::L2:
                out += LengthSliderMarkup(control, EntryField::L2, stop());
                break;
            case form::ExploreRole::Ratio:
                out += "  <button id=\"RatioDown\" class=\"button\" type=\"button\"" + stop() +
                       Attribute("aria-label", text::Get(text::Id::RatioDown)) + ">&lt;</button>\n";
                out += "  <div id=\"RatioControl\"" + Attribute("role", "slider") +
                       Attribute("tabindex", 0) + stop() +
                       Attribute("aria-label", text::Get(text::Id::RatioControlName)) + "></div>\n";
                out += "  <button id=\"RatioUp\" class=\"button\" type=\"button\"" + stop() +
                       Attribute("aria-label", text::Get(text::Id::RatioUp)) + ">&gt;</button>\n";
                break;
            case form::ExploreRole::Denominators:
                out += "  <label>" + Escaped(text::Get(text::Id::RatioDenominators)) +
                       " <input id=\"RatioDenominators\" type=\"number\"" + Attribute("min", 1) +
                       Attribute("max", form::kExploreDenominatorsMax) +
                       Attribute("value", form::kRatioDenominators) + stop() + "></label>\n";
                break;
        }
    }
    return out + "</div>\n";
}

std::string PictureMenuMarkup() {
    std::string out = "<div id=\"PictureMenu\" role=\"menu\"" +
                      Attribute("aria-label", text::Get(text::Id::PagePicture)) + " hidden>\n";
    out += "  <div role=\"group\" aria-labelledby=\"ShowHeading\">\n";
    out += "    <div id=\"ShowHeading\" class=\"heading\">" +
           Escaped(WithoutAccessKey(text::Get(form::kShowMenuText))) + "</div>\n";
    for (const Construction* construction : ConstructionsInMenuOrder())
        out += "    <div role=\"menuitemcheckbox\" aria-checked=\"false\"" +
               Attribute("data-view-option", construction->key) +
               MenuItemBody(text::Get(construction->menuText), construction->shortcut) + "\n";
    out += "  </div>\n";
    // A command on the accepted curve is greyed until the first accepted GO.
    bool first = true;
    for (const form::MenuCommand& row : form::kPictureMenu) {
        const std::string_view name = PageNameOf(row.command);
        if (name.empty()) continue;
        if (row.startsGroup || first) out += "  <div role=\"separator\"></div>\n";
        first = false;
        out += "  <div role=\"menuitem\"" + Attribute("data-command", name) +
               (row.afterGo ? Attribute("aria-disabled", "true") + " data-after-go" : "") +
               MenuItemBody(text::Get(row.text), form::PageShortcut(row)) + "\n";
    }
    for (const PageMenuCommand& command : kPageMenuCommands) {
        if (command.startsGroup) out += "  <div role=\"separator\"></div>\n";
        out += "  <div role=\"menuitem\"" + Attribute("data-command", command.command) +
               MenuItemBody(text::Get(command.text), command.shortcut) + "\n";
    }
    out += "</div>\n";
    // The legend names the colours of the constructions that are on.
    out += "<ul id=\"OverlayLegend\"" + Attribute("aria-label", text::Get(text::Id::PageLegend)) +
           ">\n";
    for (const Construction* construction : ConstructionsInMenuOrder())
        for (const ConstructionColor& color : construction->colors)
            out += "  <li" + Attribute("data-view-option", construction->key) +
                   " hidden><span class=\"swatch\"" +
                   Attribute("style", "background-color: " + CssColor(color.pen) +
                                          DashedSwatch(color.pattern)) +
                   "></span>" + Escaped(text::Get(color.legend)) + "</li>\n";
    return out + "</ul>\n";
}

namespace {

// The toolbar's buttons after the Show toggles: a step (its direction) or a
// command of the picture menu (the page's name for it), with its icon, an
// SVG path in a 24 x 24 box drawn in the text's colour.
struct PictureTool {
    int step;                  // -1 or +1 for a step, 0 for a command
    std::string_view command;  // the page's name of a command
    std::string_view icon;
};
constexpr std::array<PictureTool, 5> kPictureTools{{
    {-1, "", "M17 5 L7 12 L17 19 Z"},
    {1, "", "M7 5 L17 12 L7 19 Z"},
    {0, "plots", "M4 3 V20 H21 M6 16 C9 3 12 3 14 11 S18 17 21 7"},
    {0, "copy-link",
     "M10.5 13.5 L13.5 10.5 M9 11 L6.5 13.5 A3.2 3.2 0 0 0 11 18 L13 16 M15 13 L17.5 10.5 A3.2 3.2 "
     "0 0 0 13 6 L11 8"},
    {0, "save-picture", "M12 3 V15 M7 10 L12 15 L17 10 M4 20 H20"},
}};

// The text the picture menu shows for a command of the page, without its
// access key and the dots of a dialog (the page's downloads ask nothing).
std::string CommandName(std::string_view command) {
    for (const form::MenuCommand& row : form::kPictureMenu)
        if (PageNameOf(row.command) == command) {
            std::string name = WithoutAccessKey(text::Get(row.text));
            constexpr std::string_view dots = "\u2026";
            if (name.ends_with(dots)) name.resize(name.size() - dots.size());
            return name;
        }
    for (const PageMenuCommand& row : kPageMenuCommands)
        if (row.command == command) return WithoutAccessKey(text::Get(row.text));
    throw std::logic_error("the toolbar names a command the menu lacks");
}

std::string ToolButton(std::string_view name, std::string_view data, std::string_view content) {
    return "  <button class=\"button tool\" type=\"button\"" + std::string(data) +
           Attribute("aria-label", name) + Attribute("title", name) + ">" + std::string(content) +
           "</button>\n";
}

std::string ToolIcon(std::string_view path) {
    return "<svg viewBox=\"0 0 24 24\" aria-hidden=\"true\"><path" + Attribute("d", path) +
           "/></svg>";
}

}  // namespace

std::string PictureToolsMarkup() {
    std::string out = "<div id=\"PictureTools\" role=\"group\"" +
                      Attribute("aria-label", text::Get(text::Id::PageTools)) + ">\n";
    // The constructions in the menu's order, each its colours' swatches.
    for (const Construction* construction : ConstructionsInMenuOrder()) {
        std::string swatches;
        for (const ConstructionColor& color : construction->colors)
            swatches += "<span class=\"swatch\"" +
                        Attribute("style", "background-color: " + CssColor(color.pen)) + "></span>";
        out += ToolButton(
            WithoutAccessKey(text::Get(construction->menuText)),
            Attribute("data-view-option", construction->key) + Attribute("aria-pressed", "false"),
            swatches);
    }
    for (const PictureTool& tool : kPictureTools) {
        if (tool.step != 0)
            out += ToolButton(
                text::Get(tool.step < 0 ? text::Id::PageStepBack : text::Id::PageStepForward),
                Attribute("data-step", tool.step) + " disabled", ToolIcon(tool.icon));
        else
            out += ToolButton(CommandName(tool.command), Attribute("data-command", tool.command),
                              ToolIcon(tool.icon));
    }
    return out + "</div>\n";
}

namespace {

// Puts `markup` in place of the line of `page` that holds `mark`.
void ReplaceLine(std::string& page, std::string_view mark, const std::string& markup) {
    const auto at = page.find(mark);
    if (at == std::string::npos)
        throw std::runtime_error("the template has no " + std::string(mark) + " line");
    const auto lineStart = page.rfind('\n', at) + 1;  // npos + 1 is 0: the first line
    const auto lineEnd = page.find('\n', at);
    page.replace(lineStart,
                 lineEnd == std::string::npos ? std::string::npos : lineEnd + 1 - lineStart,
                 markup);
}

// Puts each "@text(Key)@" of the page's template in the table's text of
// that row, without an access key (the page's buttons have none).
void ReplaceTexts(std::string& page) {
    constexpr std::string_view open = "@text(", close = ")@";
    for (auto at = page.find(open); at != std::string::npos; at = page.find(open, at)) {
        const auto end = page.find(close, at);
        if (end == std::string::npos) throw std::runtime_error("the template has an open @text(");
        const std::string key = page.substr(at + open.size(), end - at - open.size());
        const std::optional<text::Id> id = text::IdOf(key);
        if (!id) throw std::runtime_error("the template names " + key + ", no row of the texts");
        const std::string shown = Escaped(WithoutAccessKey(text::Get(*id)));
        page.replace(at, end + close.size() - at, shown);
        at += shown.size();
    }
}

}  // namespace

std::string PageFromTemplate(std::string_view pageTemplate) {
    std::string page(pageTemplate);
    ReplaceLine(page, "@CONTROLS@", FormMarkup());
    ReplaceLine(page, "@PICTURE_MENU@", PictureMenuMarkup());
    ReplaceAll(page, "@STATUS_STRIP@\n", StatusStripMarkup());
    ReplaceLine(page, "@HISTORY_BUTTONS@", HistoryButtonsMarkup() + ExploreStripMarkup());
    ReplaceLine(page, "@PICTURE_TOOLS@", PictureToolsMarkup());
    ReplaceTexts(page);
    return page;
}

}  // namespace zirkota::web
