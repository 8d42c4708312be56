#include "ui/HelpWindow.h"

#include <QDialogButtonBox>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "text/Texts.h"
#include "ui/StandardButtons.h"

namespace zirkota {

namespace {

QString Escaped(text::Id id) {
    const std::string_view words = text::Get(id);
    return QString::fromUtf8(words.data(), static_cast<qsizetype>(words.size())).toHtmlEscaped();
}

QString Heading(text::Id id) {
    return QStringLiteral("<h3>") + Escaped(id) + QStringLiteral("</h3>");
}

QString Paragraph(text::Id id) {
    return QStringLiteral("<p>") + Escaped(id) + QStringLiteral("</p>");
}

}  // namespace

QString HelpWindow::Html() {
    using text::Id;
    return Heading(Id::HelpControlsHeading) + Paragraph(Id::HelpControls) +
           Heading(Id::HelpEntriesHeading) + Paragraph(Id::HelpEntries) +
           Heading(Id::HelpConstructionsHeading) + Paragraph(Id::HelpVelocity) +
           Paragraph(Id::HelpPole) + Paragraph(Id::HelpCurvature) +
           Heading(Id::HelpLessonsHeading) + Paragraph(Id::HelpLessons);
}

HelpWindow::HelpWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Help"));
    setWindowTitle(Escaped(text::Id::HelpTitle));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);
    auto* browser = new QTextBrowser(this);
    browser->setObjectName(QStringLiteral("HelpText"));
    browser->setHtml(Html());
    layout->addWidget(browser);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    NameStandardButtons(buttons);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(560, 600);
}

}  // namespace zirkota
