#include "ui/CurveFactsBox.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

#include "arithmetic/ExtendedMath.h"
#include "ui/ShownText.h"
#include "ui/StandardButtons.h"

namespace zirkota {

namespace {

// Each term as man zirkota-render defines it, in a few words.
QString Meaning(const QString& name) {
    static const std::pair<const char*, text::Id> kMeanings[] = {
        {"ratio", text::Id::FactRatio},
        {"train", text::Id::FactTrain},
        {"r1", text::Id::FactR1},
        {"r2", text::Id::FactR2},
        {"closing-turns", text::Id::FactClosingTurns},
        {"retraces", text::Id::FactRetraces},
        {"cusps", text::Id::FactCusps},
        {"prolate-loops", text::Id::FactProlateLoops},
        {"self-crossings", text::Id::FactSelfCrossings},
        {"through-pivot", text::Id::FactThroughPivot},
        {"speed-min", text::Id::FactSpeedMin},
        {"speed-max", text::Id::FactSpeedMax},
        {"inflections", text::Id::FactInflections},
        {"instant-centre-radius", text::Id::FactInstantCentreRadius},
        {"fixed-centrode-radius", text::Id::FactFixedCentrodeRadius},
        {"moving-centrode-radius", text::Id::FactMovingCentrodeRadius},
        {"inflection-diameter", text::Id::FactInflectionDiameter},
        // The named curve's.
        {"class", text::Id::FactClass},
        {"lobes", text::Id::FactLobes},
        {"name", text::Id::FactName},
        {"second-train", text::Id::FactSecondTrain},
    };
    for (const auto& [term, meaning] : kMeanings)
        if (name == QLatin1String(term)) return ShownText(meaning);
    return {};
}

// A decimal fraction to six significant digits for reading; whole numbers,
// ratios and words stay as they are.
QString Readable(const QString& value) {
    if (!value.contains(QLatin1Char('.')) && !value.contains(QLatin1Char('e'))) return value;
    bool number = false;
    const double parsed = value.toDouble(&number);
    return number ? QString::number(parsed, 'g', 6) : value;
}

QString Full(double value) {
    return QString::fromStdString(ShortestText(value));
}

// Copies the copied form of the lines the selection touches.
class FactsView final : public QPlainTextEdit {
  public:
    // Joining with line breaks makes one text block per shown line, so a block number is also an
    // index into the copied list.
    FactsView(QWidget* parent, const FactsLines& lines)
        : QPlainTextEdit(lines.shown.join(QLatin1Char('\n')), parent), copied_(lines.copied) {}

  protected:
    // Qt calls this for a copy or a drag and takes ownership of the returned object. Selecting a
    // few characters across three lines yields those three lines whole, in their copied form.
    QMimeData* createMimeDataFromSelection() const override {
        const QTextCursor selection = textCursor();
        const int first = document()->findBlock(selection.selectionStart()).blockNumber();
        const int last = document()->findBlock(selection.selectionEnd()).blockNumber();
        QStringList lines;
        // An invalid block has the number -1, so the start is raised to 0, and the size test keeps
        // the index inside the copied list.
        for (int k = std::max(first, 0); k <= last && k < copied_.size(); ++k) lines << copied_[k];
        auto* mime = new QMimeData;
        mime->setText(lines.join(QLatin1Char('\n')) + QLatin1Char('\n'));
        return mime;
    }

  private:
    QStringList copied_;
};

}  // namespace

FactsLines FactsBoxLines(const MechanismState& state, const std::string& facts) {
    FactsLines lines;
    const auto curve = [&state](const QString& i, const QString& lambda) {
        return ShownText(text::Id::FactsCurve,
                         {std::to_string(state.v), std::to_string(state.w), ShortestText(state.l1),
                          ShortestText(state.l2), i.toStdString(), lambda.toStdString()});
    };
    lines.shown << curve(Readable(Full(state.i)), Readable(Full(state.lambda)));
    lines.copied << curve(Full(state.i), Full(state.lambda));
    // Three columns, each as wide as its longest text and two blanks.
    struct Row {
        QString name, value, meaning;
    };
    QList<Row> rows;
    qsizetype nameWidth = 0, valueWidth = 0;
    for (const QString& line : QString::fromStdString(facts).split(QLatin1Char('\n'))) {
        if (line.isEmpty()) continue;
        const qsizetype space = line.indexOf(QLatin1Char(' '));
        const QString name = space < 0 ? line : line.left(space);
        const QString value = space < 0 ? QString() : Readable(line.mid(space + 1));
        rows.push_back({name, value, Meaning(name)});
        nameWidth = std::max(nameWidth, name.size());
        valueWidth = std::max(valueWidth, value.size());
        lines.copied << line;
    }
    for (const Row& row : rows) {
        const QString shown = row.name.leftJustified(nameWidth + 2) +
                              row.value.leftJustified(valueWidth + 2) + row.meaning;
        lines.shown << shown.trimmed();
    }
    return lines;
}

CurveFactsBox::CurveFactsBox(QWidget* parent, const FactsLines& lines) : QDialog(parent) {
    setWindowTitle(ShownText(text::Id::FactsTitle));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);
    auto* text = new FactsView(this, lines);
    text->setObjectName(QStringLiteral("facts"));
    text->setReadOnly(true);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    text->setLineWrapMode(QPlainTextEdit::NoWrap);
    text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // Room for every line without scrolling.
    const QFontMetrics metrics(text->font());
    int widest = 0;
    for (const QString& line : lines.shown)
        widest = std::max(widest, metrics.horizontalAdvance(line));
    const auto count = static_cast<int>(lines.shown.size());
    text->setMinimumSize(widest + 4 * metrics.averageCharWidth(),
                         (count + 1) * metrics.lineSpacing());
    layout->addWidget(text);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    NameStandardButtons(buttons);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

}  // namespace zirkota
