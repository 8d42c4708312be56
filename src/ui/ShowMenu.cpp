#include "ui/ShowMenu.h"

#include <QAction>
#include <QIcon>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QStringList>

#include <string_view>
#include <vector>

#include "ui/ShownText.h"
#include "ui/Unit1.h"
#include "ui/ViewOptionSettings.h"

namespace zirkota {

namespace {

QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::vector<LegendEntry> LegendOf(ViewOption option) {
    std::vector<LegendEntry> entries;
    for (const LegendEntry& entry : kOverlayLegend)
        if (entry.option == option) entries.push_back(entry);
    return entries;
}

// The option's colours side by side, left to right in the legend's order,
// in a thin grey frame.
QIcon Swatch(const std::vector<LegendEntry>& legend) {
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
                         QColor::fromRgb(Rgb(legend[static_cast<std::size_t>(k)].color)));
    }
    painter.setPen(Qt::darkGray);
    painter.drawRect(0, 0, kSize - 1, kSize - 1);
    return QIcon(swatch);
}

// What the swatch's colours stand for: "left: velocity; right: acceleration".
QString LegendTip(const std::vector<LegendEntry>& legend) {
    QStringList parts;
    for (std::size_t k = 0; k < legend.size(); ++k) {
        const QString place = k == 0                   ? QStringLiteral("left")
                              : k + 1 == legend.size() ? QStringLiteral("right")
                                                       : QStringLiteral("middle");
        parts << place + QStringLiteral(": ") + Text(legend[k].text);
    }
    return QStringLiteral("Colours, ") + parts.join(QStringLiteral("; "));
}

}  // namespace

ShowMenu::ShowMenu(TForm1& form, QMenu& pictureMenu)
    : QObject(&form), form_(form), menu_(pictureMenu.addMenu(ShownText(form::kShowMenuText))) {
    menu_->setObjectName(QStringLiteral("ShowMenu"));
    menu_->setToolTipsVisible(true);
    for (std::size_t k = 0; k < form::kViewOptions.size(); ++k) {
        const form::ViewOptionRow& row = form::kViewOptions[k];
        const std::vector<LegendEntry> legend = LegendOf(row.option);
        auto* entry = new QAction(Swatch(legend), Text(row.text), &form);
        entry->setCheckable(true);
        entry->setShortcut(QKeySequence::fromString(Text(row.shortcut)));
        entry->setShortcutContext(Qt::WindowShortcut);
        entry->setToolTip(LegendTip(legend));
        entry->setStatusTip(entry->toolTip());
        form.addAction(entry);
        menu_->addAction(entry);
        const ViewOption option = row.option;
        connect(entry, &QAction::triggered, this, [this, option](bool on) { Choose(option, on); });
        entries_[k] = entry;
    }
    connect(&form, &TForm1::ViewOptionsChanged, this, &ShowMenu::ShowChecks);
    ShowChecks();
}

void ShowMenu::Choose(ViewOption option, bool on) {
    ViewOptions options = form_.Options();
    options.Set(option, on);
    form_.SetViewOptions(options);
    RememberViewOptions(options);
}

void ShowMenu::ShowChecks() {
    for (std::size_t k = 0; k < form::kViewOptions.size(); ++k)
        entries_[k]->setChecked(form_.Options().Has(form::kViewOptions[k].option));
}

}  // namespace zirkota
