/*
 * Carries the view options from one start of the window to the next as one text setting, in the
 * form that form::ViewOptionList writes and form::ParseViewOptionList reads.
 */
#include "ui/ViewOptionSettings.h"

#include <QString>

#include <string>

#include "form/ViewOptionList.h"
#include "ui/ProgramSettings.h"

namespace zirkota {

namespace {
// Both functions share this key; changing it leaves earlier choices unread.
const QString kShowKey = QStringLiteral("view/show");
}  // namespace

ViewOptions RememberedViewOptions() {
    const std::string list = ProgramSettings().value(kShowKey).toString().toStdString();
    const Expected<ViewOptions> options = form::ParseViewOptionList(list);
    return options ? *options : ViewOptions{};
}

void RememberViewOptions(ViewOptions options) {
    ProgramSettings().setValue(kShowKey, QString::fromStdString(form::ViewOptionList(options)));
}

}  // namespace zirkota
