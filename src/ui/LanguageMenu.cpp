#include "ui/LanguageMenu.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

#include <string_view>

#include "text/Language.h"
#include "ui/ProgramSettings.h"
#include "ui/ShownText.h"

namespace zirkota {

namespace {
const QString kLanguageKey = QStringLiteral("view/language");
}  // namespace

std::string RememberedLanguage() {
    const std::string kept = ProgramSettings().value(kLanguageKey).toString().toStdString();
    const std::optional<std::string_view> language = text::LanguageOf(kept);
    return language && !kept.empty() ? std::string(*language) : std::string();
}

void RememberLanguage(const std::string& language) {
    ProgramSettings().setValue(kLanguageKey, QString::fromStdString(language));
}

LanguageMenu::LanguageMenu(QObject& owner, QMenu& pictureMenu)
    : QObject(&owner), menu_(pictureMenu.addMenu(ShownText(text::Id::MenuLanguage))) {
    menu_->setObjectName(QStringLiteral("LanguageMenu"));
    auto* group = new QActionGroup(menu_);
    const std::string kept = RememberedLanguage();
    const auto add = [&](const QString& label, const std::string& language) {
        QAction* action = menu_->addAction(label);
        action->setCheckable(true);
        action->setChecked(language == kept);
        group->addAction(action);
        connect(action, &QAction::triggered, this, [language] { RememberLanguage(language); });
    };
    add(ShownText(text::Id::MenuLanguageSystem), std::string());
    for (const std::string_view language : text::Languages()) {
        // A language's own name has no access key of its own: '&' is written
        // doubled, should a name hold one.
        QString name = QString::fromStdString(text::LanguageName(language));
        add(name.replace(QLatin1Char('&'), QStringLiteral("&&")), std::string(language));
    }
    menu_->addSeparator();
    menu_->addAction(ShownText(text::Id::MenuLanguageNextStart))->setEnabled(false);
}

}  // namespace zirkota
