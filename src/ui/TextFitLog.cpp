#include "ui/TextFitLog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QSet>
#include <QTextDocument>
#include <QTextStream>
#include <QTimer>

#include <algorithm>

#include "ui/Controls.h"
#include "ui/FittedFont.h"
#include "ui/RatioStepper.h"

namespace zirkota {

namespace {

class TextFitLog final : public QObject {
  public:
    explicit TextFitLog(const QString& path) : file_(path) {
        file_.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text);
        // The lines under the picture change with every tick, not by a show.
        auto* timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this, [this] {
            for (QWidget* window : QApplication::topLevelWidgets())
                if (window->isVisible()) Measure(window);
        });
        timer->start(200);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            // Laid out by the time the event loop comes round again.
            if (widget->isWindow())
                QTimer::singleShot(0, widget, [this, widget] { Measure(widget); });
        }
        return false;
    }

  private:
    static bool Classic(const QWidget* widget) {
        return qobject_cast<const TButton*>(widget) != nullptr ||
               qobject_cast<const TLabel*>(widget) != nullptr ||
               qobject_cast<const TGroupBox*>(widget) != nullptr ||
               qobject_cast<const TEdit*>(widget) != nullptr;
    }

    static QString Plain(const QString& text) {
        QString plain = text;
        plain.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
        plain.remove(QLatin1Char('&'));
        plain.replace(QLatin1Char('\x01'), QLatin1Char('&'));
        return plain;
    }

    // "ExploreStrip/QLabel#Name": the widget, after the nearest named part
    // it lies in, so that a test can tell the parts apart.
    static QString Name(const QWidget* widget) {
        const QString name = widget->objectName();
        QString part;
        for (const QWidget* up = widget->parentWidget(); up != nullptr && !up->isWindow();
             up = up->parentWidget())
            if (!up->objectName().isEmpty()) {
                part = up->objectName() + QLatin1Char('/');
                break;
            }
        return part + QString::fromLatin1(widget->metaObject()->className()) +
               (name.isEmpty() ? QString() : QLatin1Char('#') + name);
    }

    void Write(const QWidget* window, const QWidget* widget, int needed, int had,
               const QString& text) {
        QString title = window->windowTitle();
        if (title.isEmpty()) title = Name(window);
        QString line = QStringLiteral("%1\t%2\t%3\t%4\t%5\t%6")
                           .arg(needed <= had ? QStringLiteral("fits") : QStringLiteral("cut"),
                                title, Name(widget))
                           .arg(needed)
                           .arg(had)
                           .arg(QString(text).replace(QLatin1Char('\n'), QLatin1Char(' ')));
        if (written_.contains(line)) return;
        written_.insert(line);
        QTextStream(&file_) << line << '\n';
        file_.flush();
    }

    // The widget's box within its window: what of it the window shows.
    static int VisibleWidth(const QWidget* window, const QWidget* widget) {
        const QRect box(widget->mapTo(window, QPoint(0, 0)), widget->size());
        return box.intersected(window->rect()).width();
    }

    void MeasureMenu(QMenu* menu) {
        // A menu sizes itself to its entries; it is cut where it is narrower
        // than it asks, or where the screen ends.
        const QRect screen = menu->screen()->geometry();
        const int narrower = std::max(0, menu->sizeHint().width() - menu->width());
        const QFontMetrics metrics = menu->fontMetrics();
        for (QAction* action : menu->actions()) {
            if (action->isSeparator() || !action->isVisible()) continue;
            const QString text = Plain(action->text());
            const QString keys = action->shortcut().toString(QKeySequence::NativeText);
            const QRect entry = menu->actionGeometry(action);
            const QRect onScreen(menu->mapToGlobal(entry.topLeft()), entry.size());
            const int needed = metrics.horizontalAdvance(text) +
                               (keys.isEmpty() ? 0 : metrics.horizontalAdvance(keys));
            const int had =
                std::min(entry.width() - narrower, onScreen.intersected(screen).width());
            Write(menu, menu, needed, had, keys.isEmpty() ? text : text + QLatin1Char(' ') + keys);
        }
    }

    void Measure(QWidget* window) {
        if (auto* menu = qobject_cast<QMenu*>(window)) {
            MeasureMenu(menu);
            return;
        }
        QList<QWidget*> widgets = window->findChildren<QWidget*>();
        widgets.prepend(window);
        for (QWidget* widget : widgets) {
            // A dialog is the form's child too, but a window of its own.
            if (!widget->isVisible() || widget->window() != window || Classic(widget)) continue;
            QString text;
            int needed = 0;
            int had = VisibleWidth(window, widget);
            if (auto* label = qobject_cast<QLabel*>(widget)) {
                text = label->text();
                if (label->textFormat() != Qt::PlainText && Qt::mightBeRichText(text)) {
                    QTextDocument document;
                    document.setHtml(text);
                    text = document.toPlainText();
                }
                const QRect inside = label->contentsRect();
                had -= label->width() - inside.width();
                if (label->wordWrap()) {
                    // Wrapped at its width: the height its lines take, against its own.
                    if (!text.isEmpty())
                        Write(window, label, label->heightForWidth(label->width()), label->height(),
                              text);
                    needed = std::min(had, inside.width());
                } else {
                    for (const QString& line : text.split(QLatin1Char('\n')))
                        needed = std::max(needed, label->fontMetrics().horizontalAdvance(line));
                    needed += 2 * label->margin() + std::max(0, label->indent());
                }
                had = std::min(had, inside.width());
            } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
                text = Plain(button->text());
                needed = button->sizeHint().width();
                had = std::min(had, button->width());
            } else if (auto* stepper = qobject_cast<RatioStepper*>(widget)) {
                // Drawn by itself, its text also its description.
                text = stepper->accessibleDescription();
                needed = QFontMetrics(FittedFont(stepper->font(), text, stepper->width() - 4))
                             .horizontalAdvance(text);
                had = std::min(had, stepper->width());
            } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
                text = Plain(group->title());
                needed = group->fontMetrics().horizontalAdvance(text);
                had = std::min(had, group->width());
            }
            if (!text.isEmpty()) Write(window, widget, needed, had, text);
        }
    }

    QFile file_;
    QSet<QString> written_;
};

}  // namespace

void LogTextFitIfAsked() {
    const QString path = qEnvironmentVariable("ZIRKOTA_TEXT_FIT_LOG");
    if (path.isEmpty()) return;
    auto* log = new TextFitLog(path);
    log->setParent(qApp);
    qApp->installEventFilter(log);
}

}  // namespace zirkota
