#include "FormJson.h"
#include "JsonText.h"

#include <cstdio>
#include <string_view>

#include "form/FormDescription.h"
#include "model/Constructions.h"
#include "run/SpeedBar.h"

namespace zirkota::web {

namespace {

using form::Control;

std::string_view KindName(form::Kind kind) {
    switch (kind) {
        case form::Kind::Bevel:
            return "Bevel";
        case form::Kind::PaintBox:
            return "PaintBox";
        case form::Kind::Label:
            return "Label";
        case form::Kind::GroupBox:
            return "GroupBox";
        case form::Kind::Edit:
            return "Edit";
        case form::Kind::Button:
            return "Button";
        case form::Kind::TrackBar:
            return "TrackBar";
    }
    // Reached only by a value outside the cases above, which then shows as an empty string.
    return "";
}

// The group boxes' words equal the control names that GroupOf in PageMarkup.cpp matches, so a
// child's parent can be found among the controls.
std::string_view ParentName(form::Parent parent) {
    switch (parent) {
        case form::Parent::Form:
            return "Form1";
        case form::Parent::GroupBox1:
            return "GroupBox1";
        case form::Parent::GroupBox2:
            return "GroupBox2";
    }
    return "";
}

std::string_view FillName(form::Fill fill) {
    switch (fill) {
        case form::Fill::None:
            return "None";
        case form::Fill::White:
            return "White";
        case form::Fill::Cream:
            return "Cream";
        case form::Fill::Lime:
            return "Lime";
        case form::Fill::Yellow:
            return "Yellow";
    }
    return "";
}

// The four numbers of "place" carry no keys: their order, left, top, width, height, is what a
// reader relies on.
std::string ControlJson(const Control& control) {
    const form::Place& place = control.place;
    return "{\"name\": " + Quoted(control.name) + ", \"kind\": " + Quoted(KindName(control.kind)) +
           ", \"parent\": " + Quoted(ParentName(control.parent)) + ", \"place\": [" +
           std::to_string(place.left) + ", " + std::to_string(place.top) + ", " +
           std::to_string(place.width) + ", " + std::to_string(place.height) +
           "], \"text\": " + Quoted(control.text) +
           ", \"fontPixels\": " + std::to_string(control.font.pixelHeight) +
           ", \"italic\": " + (control.font.italic ? "true" : "false") +
           ", \"fill\": " + Quoted(FillName(control.fill)) +
           ", \"enabled\": " + (control.enabled ? "true" : "false") +
           ", \"tabOrder\": " + std::to_string(control.tabOrder) +
           ", \"accessibleName\": " + Quoted(control.accessibleName) + "}";
}

// The "Show" entries of the picture menu, one for each construction: key,
// text ('&' before the access key) and shortcut of each.
std::string ViewOptionsJson() {
    std::string out = ",\n  \"viewOptions\": [";
    bool first = true;
    for (const Construction* construction : ConstructionsInMenuOrder()) {
        out += std::string(first ? "" : ", ") + "{\"key\": " + Quoted(construction->key) +
               ", \"text\": " + Quoted(text::Get(construction->menuText)) +
               ", \"shortcut\": " + Quoted(construction->shortcut) + "}";
        first = false;
    }
    return out + "]";
}

// The window's picture menu: text, shortcut, the page's shortcut and
// whether the command waits for an accepted GO, of each row.
std::string PictureMenuJson() {
    std::string out = ",\n  \"pictureMenu\": [";
    for (std::size_t k = 0; k < form::kPictureMenu.size(); ++k) {
        const form::MenuCommand& row = form::kPictureMenu[k];
        out += std::string(k == 0 ? "" : ", ") + "{\"text\": " + Quoted(text::Get(row.text)) +
               ", \"shortcut\": " + Quoted(row.shortcut) +
               ", \"pageShortcut\": " + Quoted(form::PageShortcut(row)) +
               ", \"afterGo\": " + (row.afterGo ? "true" : "false") + "}";
    }
    return out + "]";
}

std::string ControlId(form::Role role) {
    return Quoted(form::ControlFor(role).name);
}

// A ratio display: its element and the name a screen reader says it by.
std::string DisplayJson(form::Role role) {
    return "{\"id\": " + ControlId(role) +
           ", \"name\": " + Quoted(form::ControlFor(role).accessibleName) + "}";
}

// The entries' elements in the order of their fields (EntryField), which
// the core's exports number them by.
std::string EntriesJson() {
    std::string out = "  \"entries\": [";
    for (std::size_t k = 0; k < form::kEntryOptions.size(); ++k)
        out += (k == 0 ? "" : ", ") + ControlId(form::kEntryOptions[k].role);
    return out + "],\n";
}

std::string HistoryJson() {
    return "  \"history\": {\"undo\": " + Quoted(form::kHistoryButtons[0].name) +
           ", \"redo\": " + Quoted(form::kHistoryButtons[1].name) + "},\n";
}

}  // namespace

std::string PageFormScript() {
    const form::Place& bar = form::ControlFor(form::Role::Speed).place;
    return "// Written from the form's description by zirkota-page-markup: what the page's\n"
           "// script takes from the form.\n"
           "\"use strict\";\n"
           "window.ZirkotaForm = {\n"
           "  \"picture\": " +
           ControlId(form::Role::Picture) + ",\n  \"frame\": " + ControlId(form::Role::Frame) +
           ",\n  \"buttons\": {\"go\": " + ControlId(form::Role::Go) +
           ", \"stop\": " + ControlId(form::Role::Stop) +
           ", \"refresh\": " + ControlId(form::Role::Refresh) +
           "},\n  \"speed\": {\"id\": " + ControlId(form::Role::Speed) +
           ", \"width\": " + std::to_string(bar.width) +
           ", \"height\": " + std::to_string(bar.height) + "},\n  \"displays\": [" +
           DisplayJson(form::Role::I) + ", " + DisplayJson(form::Role::Lambda) + "],\n" +
           EntriesJson() + HistoryJson() + "};\n";
}

std::string FormJson() {
    std::string out = "{\n  \"title\": " + Quoted(form::kWindowTitle) + ",\n  \"controls\": [\n";
    for (std::size_t k = 0; k < form::kControls.size(); ++k)
        out += "    " + ControlJson(form::kControls[k]) +
               (k + 1 < form::kControls.size() ? ",\n" : "\n");
    out += "  ],\n  \"speed\": {\"minimum\": " + std::to_string(kSpeedBar.minimum) +
           ", \"maximum\": " + std::to_string(kSpeedBar.maximum) +
           ", \"start\": " + std::to_string(kSpeedBar.start) +
           ", \"singleStep\": " + std::to_string(kSpeedBar.singleStep) +
           ", \"pageStep\": " + std::to_string(kSpeedBar.pageStep) + ", \"intervals\": [";
    // The milliseconds between frames at each position, from the slowest.
    for (int position = kSpeedBar.minimum; position <= kSpeedBar.maximum; ++position)
        out +=
            (position > kSpeedBar.minimum ? ", " : "") + std::to_string(FrameIntervalAt(position));
    out += "]}";
    out += ViewOptionsJson();
    out += PictureMenuJson();
    return out + "\n}\n";
}

}  // namespace zirkota::web
