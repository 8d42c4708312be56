#include "ui/ValueAnnouncer.h"

#include <QAccessible>
#include <QSlider>

#include <string>
#include <utility>

#include "form/FormDescription.h"
#include "text/Texts.h"
#include "ui/ExploreStrip.h"
#include "ui/ShownText.h"
#include "ui/Unit1.h"

namespace zirkota {

namespace {
std::size_t Index(EntryField field) {
    return field == EntryField::L1 ? 0 : 1;
}

// The widget's description, and the event that tells a screen reader of it.
void Describe(QWidget* widget, const QString& words) {
    widget->setAccessibleDescription(words);
    QAccessibleEvent changed(widget, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
}
}  // namespace

ValueAnnouncer::ValueAnnouncer(TForm1& form) : QObject(&form), form_(form) {
    wait_.setSingleShot(true);
    connect(&wait_, &QTimer::timeout, this, &ValueAnnouncer::SayNow);
    for (const form::DragHandleRow& row : form::kDragHandles)
        connect(form.EntryEdit(row.field), &QLineEdit::textChanged, this,
                [this, field = row.field] { changed_[Index(field)] = true; });
    // What GO accepts was typed, not explored: nothing to say of it.
    connect(form.Button1, &QPushButton::clicked, this, [this] { changed_ = {}; });
}

void ValueAnnouncer::EntriesChanged() {
    if (wait_.isActive()) return;  // the waiting announcement takes the newest texts
    const qint64 since = sinceSaid_.isValid() ? sinceSaid_.elapsed() : kIntervalMs;
    if (since >= kIntervalMs)
        SayNow();
    else
        wait_.start(static_cast<int>(kIntervalMs - since));
}

void ValueAnnouncer::SayNow() {
    sinceSaid_.start();
    for (const form::DragHandleRow& row : form::kDragHandles) {
        if (!std::exchange(changed_[Index(row.field)], false)) continue;
        const std::string value = form_.EntryEdit(row.field)->text().toStdString();
        const QString words =
            ShownText(text::Id::ValueSaid, {row.valueName, value, text::Get(text::Id::LengthUnit)});
        Describe(form_.PaintBox1, words);
        Describe(form_.Explorer()->Slider(row.field), words);
    }
}

}  // namespace zirkota
