#include "ui/StandardButtons.h"

#include <QDialogButtonBox>
#include <QPushButton>

#include "ui/ShownText.h"

namespace zirkota {

void NameStandardButtons(QDialogButtonBox* buttons) {
    const std::pair<QDialogButtonBox::StandardButton, text::Id> names[] = {
        {QDialogButtonBox::Close, text::Id::ButtonClose},
        {QDialogButtonBox::Cancel, text::Id::ButtonCancel},
        {QDialogButtonBox::Yes, text::Id::ButtonYes},
        {QDialogButtonBox::No, text::Id::ButtonNo}};
    for (const auto& [which, id] : names)
        if (QPushButton* button = buttons->button(which)) button->setText(ShownText(id));
}

bool AskYesNo(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text) {
    QMessageBox box(icon, title, text, QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(QMessageBox::No);
    box.button(QMessageBox::Yes)->setText(ShownText(text::Id::ButtonYes));
    box.button(QMessageBox::No)->setText(ShownText(text::Id::ButtonNo));
    return box.exec() == QMessageBox::Yes;
}

}  // namespace zirkota
