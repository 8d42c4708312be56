#include "ui/ViewOptionSettings.h"

#include <QString>

#include <optional>
#include <string>
#include <string_view>

#include "form/ViewOptionList.h"
#include "ui/ProgramSettings.h"

namespace zirkota {

namespace {
const QString kShowKey = QStringLiteral("view/show");
const QString kPictureKey = QStringLiteral("view/picture");
const QString kExploreKey = QStringLiteral("view/explore-strip");
}  // namespace

ViewOptions RememberedViewOptions() {
    const std::string list = ProgramSettings().value(kShowKey).toString().toStdString();
    const Expected<ViewOptions> options = form::ParseViewOptionList(list);
    return options ? *options : ViewOptions{};
}

void RememberViewOptions(ViewOptions options) {
    ProgramSettings().setValue(kShowKey, QString::fromStdString(form::ViewOptionList(options)));
}

form::PictureStyle RememberedPictureStyle() {
    const std::string key = ProgramSettings().value(kPictureKey).toString().toStdString();
    return form::PictureStyleOf(key).value_or(form::PictureStyle::Classic);
}

void RememberPictureStyle(form::PictureStyle style) {
    const std::string_view key = form::PictureStyleKey(style);
    ProgramSettings().setValue(kPictureKey,
                               QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size())));
}

bool RememberedExploreStrip() {
    return ProgramSettings().value(kExploreKey, false).toBool();
}

void RememberExploreStrip(bool shown) {
    ProgramSettings().setValue(kExploreKey, shown);
}

}  // namespace zirkota
