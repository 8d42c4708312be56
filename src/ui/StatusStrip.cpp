#include "ui/StatusStrip.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>

#include <string_view>

#include "form/FormDescription.h"
#include "ui/FittedFont.h"
#include "ui/ShownText.h"

namespace zirkota {

namespace {

QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// One line of the strip, at its row, in the form's font.
QLabel* MakeLine(QWidget* strip, int row) {
    const form::StripLine& line = form::kStatusStrip.lines[static_cast<std::size_t>(row)];
    auto* label = new QLabel(strip);
    label->setObjectName(Text(line.name));
    label->setAccessibleName(ShownText(line.accessibleName));
    label->setTextFormat(Qt::PlainText);
    // A right click copies the line (the readouts of a paused frame into a
    // worksheet). Not selectable text: that would lay the line out as a
    // document at every tick.
    label->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(label, &QWidget::customContextMenuRequested, label, [label](QPoint at) {
        QMenu menu(label);
        const QAction* copy = menu.addAction(ShownText(text::Id::StripCopyLine));
        if (menu.exec(label->mapToGlobal(at)) == copy)
            QGuiApplication::clipboard()->setText(label->text());
    });
    label->setGeometry(0, row * form::kStatusStrip.lineHeight, form::kStatusStrip.place.width,
                       form::kStatusStrip.lineHeight);
    return label;
}

// A line changes only when its text does (the readouts are set on every
// tick), and then shows at once, as the tick's picture does; a line longer
// than the strip is written smaller rather than cut.
void Show(QLabel* label, const std::string& text) {
    const QString shown = QString::fromStdString(text);
    if (label->text() == shown) return;
    const QFont fitted =
        FittedFont(label->parentWidget()->font(), shown, label->contentsRect().width());
    if (label->font() != fitted) label->setFont(fitted);
    label->setText(shown);
    label->repaint();
}

}  // namespace

StatusStrip::StatusStrip(QWidget* parent)
    : QWidget(parent), goLine_(MakeLine(this, 0)), readouts_(MakeLine(this, 1)) {
    const form::Place& place = form::kStatusStrip.place;
    setObjectName(Text(form::kStatusStrip.name));
    setGeometry(place.left, place.top, place.width, place.height);
}

void StatusStrip::ShowGoLine(const std::string& text) {
    Show(goLine_, text);
}

void StatusStrip::ShowReadouts(const std::string& text) {
    Show(readouts_, text);
}

QString StatusStrip::GoLineText() const {
    return goLine_->text();
}

QString StatusStrip::ReadoutsText() const {
    return readouts_->text();
}

}  // namespace zirkota
