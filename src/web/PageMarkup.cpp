#include "PageMarkup.h"

#include "StatusStripMarkup.h"

#include <stdexcept>
#include <string_view>

#include "form/FormDescription.h"
#include "outputs/SvgText.h"
#include "run/SpeedBar.h"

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

// An entry the user types into; the read-only displays start disabled.
std::string EditMarkup(const Control& edit) {
    std::string out = "<input" + Attribute("id", edit.name) + Attribute("class", "edit") +
                      Attribute("type", "text") + Attribute("value", edit.text) +
                      Attribute("tabindex", edit.tabOrder) +
                      Attribute("aria-label", edit.accessibleName);
    if (const std::string_view option = OptionOf(edit); !option.empty())
        out += Attribute("data-option", option);
    out += edit.enabled ? Attribute("spellcheck", "false") + Attribute("autocomplete", "off")
                        : " disabled";
    return out + ">";
}

std::string ButtonMarkup(const Control& button) {
    return "<button" + Attribute("id", button.name) + Attribute("class", "button") +
           Attribute("type", "button") + Attribute("tabindex", button.tabOrder) +
           (button.enabled ? "" : " disabled") + ">" + Escaped(button.text) + "</button>";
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

void AppendTrackBar(const Control& bar, const std::string& indent, std::string& out) {
    out += indent + "<div" + Attribute("id", bar.name) + Attribute("class", "trackbar") + ">\n";
    out += indent + "  <div class=\"ticks\"></div>\n";
    out += indent + "  <input" + Attribute("type", "range") + Attribute("min", kSpeedBar.minimum) +
           Attribute("max", kSpeedBar.maximum) + Attribute("step", kSpeedBar.singleStep) +
           Attribute("data-page-step", kSpeedBar.pageStep) + Attribute("value", kSpeedBar.start) +
           Attribute("tabindex", bar.tabOrder) + Attribute("aria-label", bar.accessibleName) +
           ">\n";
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
                   Attribute("aria-label", control.accessibleName) + "></canvas>\n";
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

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

}  // namespace

std::string FormMarkup() {
    std::string out;
    for (const Control& control : form::kControls)
        if (control.parent == Parent::Form) AppendControl(control, "  ", out);
    return out;
}

std::string PageFromTemplate(std::string_view pageTemplate) {
    std::string page(pageTemplate);
    const auto mark = page.find("@CONTROLS@");
    if (mark == std::string::npos) throw std::runtime_error("the template has no @CONTROLS@ line");
    const auto lineStart = page.rfind('\n', mark) + 1;  // npos + 1 is 0: the first line
    const auto lineEnd = page.find('\n', mark);
    page.replace(lineStart,
                 lineEnd == std::string::npos ? std::string::npos : lineEnd + 1 - lineStart,
                 FormMarkup());
    ReplaceAll(page, "@TITLE@", Escaped(form::kWindowTitle));
    ReplaceAll(page, "@STATUS_STRIP@\n", StatusStripMarkup());
    return page;
}

}  // namespace zirkota::web
