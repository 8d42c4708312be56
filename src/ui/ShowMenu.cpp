#include "ui/ShowMenu.h"

#include <QAction>
#include <QIcon>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QStringList>

#include <span>
#include <string_view>

#include "form/FormDescription.h"
#include "model/Constructions.h"
#include "ui/ShownText.h"
#include "ui/Unit1.h"
#include "ui/ViewOptionSettings.h"

namespace zirkota {

namespace {

QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The option's colours side by side, left to right in the legend's order,
// in a thin grey frame.
QIcon Swatch(std::span<const ConstructionColor> legend) {
    constexpr int kSize = 16;
    QPixmap swatch(kSize, kSize);
    swatch.fill(Qt::white);
    QPainter painter(&swatch);
    const int inner = kSize - 2;
    const int count = static_cast<int>(legend.size());
    for (int k = 0; k < count; ++k) {
        const int left = 1 + k * inner / count;
        const int right = 1 + (k + 1) * inner / count;
        painter.fillRect(left, 1, right - left, inner,
                         QColor::fromRgb(Rgb(legend[static_cast<std::size_t>(k)].pen)));
    }
    painter.setPen(Qt::darkGray);
    painter.drawRect(0, 0, kSize - 1, kSize - 1);
    return QIcon(swatch);
}

// What the swatch's colours stand for: "left: velocity; right: acceleration".
QString LegendTip(std::span<const ConstructionColor> legend) {
    QStringList parts;
    for (std::size_t k = 0; k < legend.size(); ++k) {
        const text::Id place = k == 0                   ? text::Id::ShowTipLeft
                               : k + 1 == legend.size() ? text::Id::ShowTipRight
                                                        : text::Id::ShowTipMiddle;
        parts << ShownText(place, {text::Get(legend[k].legend)});
    }
    return ShownText(text::Id::ShowTipColours,
                     {parts.join(ShownText(text::Id::ShowTipJoin)).toStdString()});
}

}  // namespace

ShowMenu::ShowMenu(TForm1& form, QMenu& pictureMenu)
    : QObject(&form), form_(form), menu_(pictureMenu.addMenu(ShownText(form::kShowMenuText))) {
    menu_->setObjectName(QStringLiteral("ShowMenu"));
    menu_->setToolTipsVisible(true);
    for (std::size_t k = 0; k < kConstructionCount; ++k) {
        const Construction& construction = *ConstructionsInMenuOrder()[k];
        const std::span<const ConstructionColor> legend = construction.colors;
        auto* entry = new QAction(Swatch(legend), ShownText(construction.menuText), &form);
        entry->setCheckable(true);
        entry->setShortcut(QKeySequence::fromString(Text(construction.shortcut)));
        entry->setShortcutContext(Qt::WindowShortcut);
        entry->setToolTip(LegendTip(legend));
        entry->setStatusTip(entry->toolTip());
        form.addAction(entry);
        menu_->addAction(entry);
        const ViewOption option = construction.option;
        connect(entry, &QAction::triggered, this, [this, option](bool on) { Choose(option, on); });
        entries_[k] = entry;
    }
    connect(&form, &TForm1::ViewOptionsChanged, this, &ShowMenu::ShowChecks);
    ShowChecks();
}

void ShowMenu::Choose(ViewOption option, bool on) {
    // Starts from the form's current options so that the others keep their values. Storing happens
    // here, not in ShowChecks, so options set elsewhere are not remembered by this class.
    ViewOptions options = form_.Options();
    options.Set(option, on);
    form_.SetViewOptions(options);
    RememberViewOptions(options);
}

void ShowMenu::ShowChecks() {
    for (std::size_t k = 0; k < kConstructionCount; ++k)
        entries_[k]->setChecked(form_.Options().Has(ConstructionsInMenuOrder()[k]->option));
}

}  // namespace zirkota
