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
#include "text/Texts.h"

namespace zirkota {

namespace {

// Each term as man zirkota-render defines it, in a few words.
QString Meaning(const QString& name) {
    static const std::pair<const char*, const char*> kMeanings[] = {
        {"ratio", "v/w in lowest terms, v'/w'"},
        {"train", "external pair when i < 0, sun, idler and planet when i > 0"},
        {"r1", "the sun wheel's radius"},
        {"r2", "the planet wheel's radius"},
        {"closing-turns", "crank turns until the path first closes, w'"},
        {"retraces", "yes when the run's w turns go round the path more than once"},
        {"cusps", "points where the tracer stops and turns back"},
        {"prolate-loops", "loops while the tracer lies outside the rolling circle"},
        {"self-crossings", "points where the path crosses or touches itself"},
        {"through-pivot", "yes when the path passes through the pivot, |l1| = |l2|"},
        {"speed-min", "the tracer's least speed, length per radian of the crank"},
        {"speed-max", "the tracer's greatest speed, length per radian of the crank"},
        {"inflections", "points where the path's curvature changes sign"},
        {"instant-centre-radius", "distance of the planet's instant centre from the pivot"},
        {"fixed-centrode-radius", "the circle about the pivot that the instant centre runs on"},
        {"moving-centrode-radius", "the circle about the planet centre that rolls on it"},
        {"inflection-diameter",
         "signed diameter of the inflection circle through the instant centre"},
    };
    for (const auto& [term, meaning] : kMeanings)
        if (name == QLatin1String(term)) return QLatin1String(meaning);
    // The named curve's facts, from the table of texts.
    static const std::pair<const char*, text::Id> kNamedCurveMeanings[] = {
        {"class", text::Id::FactClass},
        {"lobes", text::Id::FactLobes},
        {"name", text::Id::FactName},
        {"second-train", text::Id::FactSecondTrain},
    };
    for (const auto& [term, meaning] : kNamedCurveMeanings)
        if (name == QLatin1String(term)) {
            const std::string_view words = text::Get(meaning);
            return QString::fromUtf8(words.data(), static_cast<qsizetype>(words.size()));
        }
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
    FactsView(QWidget* parent, const FactsLines& lines)
        : QPlainTextEdit(lines.shown.join(QLatin1Char('\n')), parent), copied_(lines.copied) {}

  protected:
    QMimeData* createMimeDataFromSelection() const override {
        const QTextCursor selection = textCursor();
        const int first = document()->findBlock(selection.selectionStart()).blockNumber();
        const int last = document()->findBlock(selection.selectionEnd()).blockNumber();
        QStringList lines;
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
    const QString curve = QStringLiteral("v %1, w %2, l1 %3, l2 %4: i %5, lambda %6")
                              .arg(state.v)
                              .arg(state.w)
                              .arg(Full(state.l1), Full(state.l2));
    lines.shown << curve.arg(Readable(Full(state.i)), Readable(Full(state.lambda)));
    lines.copied << curve.arg(Full(state.i), Full(state.lambda));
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
    setWindowTitle(QStringLiteral("Curve facts"));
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
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

}  // namespace zirkota
