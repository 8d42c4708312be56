#pragma once

#include <QObject>

#include <string>

class QMenu;

namespace zirkota {

// The language a user chose in the picture menu, kept in the program's
// settings by its code ("de"); empty (follow the system's locale) at first.
std::string RememberedLanguage();
void RememberLanguage(const std::string& language);

// The picture menu's "Language" submenu: "As the system", then each shipped
// language by its own name, the kept choice checked. A choice is kept and
// takes effect at the next start, when every text is made in it.
class LanguageMenu final : public QObject {
    Q_OBJECT
  public:
    LanguageMenu(QObject& owner, QMenu& pictureMenu);

    QMenu* Menu() const { return menu_; }

  private:
    QMenu* menu_;
};

}  // namespace zirkota
