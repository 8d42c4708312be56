#include "CurvePanelsJson.h"

#include "JsonText.h"
#include "outputs/FamilyMap.h"
#include "outputs/MapDrawing.h"
#include "outputs/PathThumbnail.h"
#include "outputs/SvgText.h"
#include "run/HeadlessRun.h"
#include "run/TextEntries.h"
#include "text/Texts.h"

namespace zirkota::web {

namespace {

// The thumbnails' size in the page's pixels, as the window's panels take
// them (FamilyMapPanel, DesignPanel).
constexpr int kPointThumbnail = 140;
constexpr int kDesignThumbnail = 64;

std::string Member(std::string_view name, std::string_view value) {
    return Quoted(name) + ":" + Quoted(value);
}

}  // namespace

std::string FamilyMapJson(const MechanismState& state) {
    SvgMapDrawing drawing(kFamilyMapWidth, kFamilyMapHeight);
    DrawFamilyMap(state, drawing);
    std::string json = "{" + Member("svg", drawing.Document()) +
                       ",\"width\":" + std::to_string(kFamilyMapWidth) +
                       ",\"height\":" + std::to_string(kFamilyMapHeight) + ",\"points\":[";
    bool first = true;
    for (const NamedMapPoint& point : NamedMapPoints()) {
        TextEntries texts(point.v, point.w, point.l1, point.l2, nullptr);
        const MechanismState named = ApplyEntryTexts(texts).state;
        json += std::string(first ? "" : ",") + "{\"number\":" + std::to_string(point.number) +
                "," + Member("name", point.name) + ",\"x\":" + SvgNumber(point.x) +
                ",\"y\":" + SvgNumber(point.y) + "," + Member("v", point.v) + "," +
                Member("w", point.w) + "," + Member("l1", point.l1) + "," + Member("l2", point.l2) +
                "," +
                Member("text", text::Format(text::Id::FamilyPanelPoint,
                                            {std::to_string(point.number), point.name, point.v,
                                             point.w, point.l1, point.l2})) +
                "," + Member("thumbnail", ThumbnailSvg(named, kPointThumbnail)) + "}";
        first = false;
    }
    return json + "]}";
}

std::string DesignKeysJson() {
    std::string json = "[";
    for (const NamedKey& key : NamedCurveKeys())
        json += std::string(json.size() > 1 ? "," : "") + "{" + Member("key", key.key) + "," +
                Member("text", form::NamedKeyText(key)) + "}";
    return json + "]";
}

std::string DesignJson(const form::DesignChoice& choice) {
    const Expected<std::vector<form::DesignProposal>> found = form::ProposeDesigns(choice);
    if (!found) return "{" + Member("refusal", found.Error()) + "}";
    std::string json = "{\"proposals\":[";
    bool first = true;
    for (const form::DesignProposal& p : *found) {
        const std::string& v = p.entries.Text(EntryField::V);
        const std::string& w = p.entries.Text(EntryField::W);
        const std::string& l1 = p.entries.Text(EntryField::L1);
        const std::string& l2 = p.entries.Text(EntryField::L2);
        json += std::string(first ? "" : ",") + "{" + Member("v", v) + "," + Member("w", w) + "," +
                Member("l1", l1) + "," + Member("l2", l2) + "," +
                Member("text", text::Format(text::Id::DesignProposal, {p.summary, v, w, l1, l2})) +
                "," + Member("thumbnail", ThumbnailSvg(p.state, kDesignThumbnail)) + "}";
        first = false;
    }
    return json + "]}";
}

}  // namespace zirkota::web
