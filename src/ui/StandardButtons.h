#pragma once

#include <QMessageBox>
#include <QString>

class QDialogButtonBox;
class QWidget;

namespace zirkota {

// The toolkit's standard buttons in the language in force: the toolkit's
// own words are English, as no translation of it ships with the program.
void NameStandardButtons(QDialogButtonBox* buttons);

// A question answered Yes or No, No the default: true for Yes.
bool AskYesNo(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text);

}  // namespace zirkota
