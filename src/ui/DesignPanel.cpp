#include "ui/DesignPanel.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "outputs/NamedCurve.h"
#include "ui/ShownText.h"
#include "ui/ThumbnailView.h"
#include "ui/Unit1.h"

namespace zirkota {

namespace {

constexpr int kThumbnailSize = 64;

// The kinds in the order the kind's list offers them, after "any".
constexpr CurveClass kKinds[] = {CurveClass::kCurtate, CurveClass::kCusped, CurveClass::kLooped};

}  // namespace

DesignPanel::DesignPanel(TForm1& form)
    : QDialog(&form),
      form_(form),
      byName_(new QRadioButton(ShownText(text::Id::DesignByName), this)),
      byShape_(new QRadioButton(ShownText(text::Id::DesignByShape), this)),
      named_(new QComboBox(this)),
      lobes_(new QSpinBox(this)),
      kind_(new QComboBox(this)),
      inflections_(new QComboBox(this)),
      radius_(new QLineEdit(QStringLiteral("100"), this)),
      list_(new QListWidget(this)),
      refusal_(new QLabel(this)) {
    setObjectName(QStringLiteral("DesignPanel"));
    setWindowTitle(ShownText(text::Id::DesignPanelTitle));
    setAttribute(Qt::WA_DeleteOnClose);
    for (const NamedKey& key : NamedCurveKeys())
        named_->addItem(QString::fromStdString(form::NamedKeyText(key)),
                        QString::fromUtf8(key.key.data(), static_cast<qsizetype>(key.key.size())));
    named_->setAccessibleName(ShownText(text::Id::DesignByName).remove(QLatin1Char('&')));
    named_->setFocus();
    lobes_->setRange(1, 1000);
    lobes_->setValue(5);
    kind_->addItem(ShownText(text::Id::DesignKindAny));
    for (const CurveClass kind : kKinds)
        kind_->addItem(QString::fromStdString(form::CurveClassText(kind)));
    inflections_->addItems({ShownText(text::Id::DesignInflectionsEither),
                            ShownText(text::Id::DesignInflectionsWith),
                            ShownText(text::Id::DesignInflectionsWithout)});
    list_->setObjectName(QStringLiteral("DesignList"));
    list_->setAccessibleName(ShownText(text::Id::DesignListName));
    list_->setIconSize(QSize(kThumbnailSize, kThumbnailSize));
    list_->setMinimumSize(600, 300);
    refusal_->setWordWrap(true);

    auto* shape = new QFormLayout;
    const auto caption = [this](text::Id id, QWidget* buddy) {
        auto* label = new QLabel(ShownText(id), this);
        label->setBuddy(buddy);
        return label;
    };
    shape->addRow(byName_, named_);
    shape->addRow(byShape_);
    shape->addRow(caption(text::Id::DesignLobesCaption, lobes_), lobes_);
    shape->addRow(caption(text::Id::DesignKindCaption, kind_), kind_);
    shape->addRow(caption(text::Id::DesignInflectionsCaption, inflections_), inflections_);
    shape->addRow(caption(text::Id::DesignRadiusCaption, radius_), radius_);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* propose =
        buttons->addButton(ShownText(text::Id::DesignPropose), QDialogButtonBox::ActionRole);
    QPushButton* use =
        buttons->addButton(ShownText(text::Id::DesignUse), QDialogButtonBox::AcceptRole);
    buttons->addButton(QDialogButtonBox::Close);
    propose->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(shape);
    layout->addWidget(refusal_);
    layout->addWidget(list_);
    layout->addWidget(buttons);

    byName_->setChecked(true);
    ShowWhichApplies();
    connect(byName_, &QRadioButton::toggled, this, &DesignPanel::ShowWhichApplies);
    connect(propose, &QPushButton::clicked, this, &DesignPanel::Propose);
    connect(use, &QPushButton::clicked, this, &DesignPanel::Use);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    connect(list_, &QListWidget::itemDoubleClicked, this, &DesignPanel::Use);
    list_->installEventFilter(this);
}

bool DesignPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == list_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Use();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void DesignPanel::ShowWhichApplies() {
    const bool named = byName_->isChecked();
    named_->setEnabled(named);
    lobes_->setEnabled(!named);
    kind_->setEnabled(!named);
    inflections_->setEnabled(!named);
}

form::DesignChoice DesignPanel::Choice() const {
    form::DesignChoice choice;
    if (byName_->isChecked()) choice.named = named_->currentData().toString().toStdString();
    choice.lobes = lobes_->value();
    if (kind_->currentIndex() > 0) choice.kind = kKinds[kind_->currentIndex() - 1];
    if (inflections_->currentIndex() > 0) choice.inflections = inflections_->currentIndex() == 1;
    choice.radius = radius_->text().trimmed().toStdString();
    return choice;
}

void DesignPanel::Propose() {
    list_->clear();
    proposals_.clear();
    const Expected<std::vector<form::DesignProposal>> found = form::ProposeDesigns(Choice());
    refusal_->setText(found ? QString() : QString::fromStdString(found.Error()));
    if (!found) return;
    proposals_ = *found;
    for (const form::DesignProposal& p : proposals_) {
        const QString line =
            ShownText(text::Id::DesignProposal,
                      {p.summary, p.entries.Text(EntryField::V), p.entries.Text(EntryField::W),
                       p.entries.Text(EntryField::L1), p.entries.Text(EntryField::L2)});
        list_->addItem(new QListWidgetItem(ThumbnailIcon(p.state, kThumbnailSize), line));
    }
    list_->setCurrentRow(0);
    list_->setFocus();
}

void DesignPanel::Use() {
    const int row = list_->currentRow();
    if (row < 0 || row >= static_cast<int>(proposals_.size())) return;
    form_.ShowCurve(proposals_[static_cast<std::size_t>(row)].entries);
}

}  // namespace zirkota
