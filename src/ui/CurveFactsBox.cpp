#include "CurveFactsBox.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace zirkota {

CurveFactsBox::CurveFactsBox(QWidget* parent, const QString& facts) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Curve facts"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);
    auto* text = new QPlainTextEdit(facts, this);
    text->setObjectName(QStringLiteral("facts"));
    text->setReadOnly(true);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    text->setLineWrapMode(QPlainTextEdit::NoWrap);
    text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // Room for every line without scrolling.
    const QFontMetrics metrics(text->font());
    int widest = 0;
    for (const QString& line : facts.split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    const auto lines = static_cast<int>(facts.count(QLatin1Char('\n'))) + 1;
    text->setMinimumSize(widest + 4 * metrics.averageCharWidth(),
                         (lines + 1) * metrics.lineSpacing());
    layout->addWidget(text);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

}  // namespace zirkota
