#include "ui/LessonBar.h"

#include <QAbstractSlider>
#include <QApplication>
#include <QDropEvent>
#include <QFile>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTimer>
#include <QUrl>

#include <cstdio>

#include "text/Texts.h"
#include "ui/MessageBoxes.h"
#include "ui/Unit1.h"

namespace zirkota {

namespace {

QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

LessonBar::LessonBar(TForm1& form, QWidget* surface)
    : QWidget(surface), form_(form), surface_(surface) {
    setObjectName(QStringLiteral("LessonBar"));
    setGeometry(0, surface->height(), surface->width(), kHeight);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 2, 8, 2);
    previous_ = new QPushButton(Text(text::Get(text::Id::LessonPrevious)), this);
    position_ = new QLabel(this);
    position_->setObjectName(QStringLiteral("LessonPosition"));
    position_->setTextFormat(Qt::PlainText);
    next_ = new QPushButton(Text(text::Get(text::Id::LessonNext)), this);
    // The buttons leave the form's Tab round and focus as they are.
    for (QPushButton* button : {previous_, next_}) button->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(previous_);
    layout->addWidget(position_, 1);
    layout->addWidget(next_);
    connect(previous_, &QPushButton::clicked, this, [this] { Previous(); });
    connect(next_, &QPushButton::clicked, this, [this] { Next(); });
    hide();
    qApp->installEventFilter(this);
    // Every curve GO shows, with its line's comment where it is the lesson's.
    connect(&form_, &TForm1::GoAccepted, this, [this] {
        const std::optional<form::AcceptedGo>& accepted = form_.Scene().Accepted();
        if (!accepted) return;
        const bool fromLesson = !lesson_.Empty() && lesson_.Current().entries == accepted->entries;
        visited_.Visit(accepted->entries, fromLesson ? lesson_.Current().comment : std::string());
    });
    form_.setAcceptDrops(true);
}

// A drag of files over the window is taken where one of them is a local
// file; the first such one is opened on the drop.
bool LessonBar::TakeDrop(QEvent* event) {
    const auto* drop = static_cast<QDropEvent*>(event);
    const QMimeData* dropped = drop->mimeData();
    QString path;
    if (dropped != nullptr && dropped->hasUrls())
        for (const QUrl& url : dropped->urls())
            if (url.isLocalFile()) {
                path = url.toLocalFile();
                break;
            }
    if (path.isEmpty()) return false;
    if (event->type() == QEvent::Drop) {
        auto* accepted = static_cast<QDropEvent*>(event);
        accepted->acceptProposedAction();
        // After the drag's own loop has ended: a box may open.
        QTimer::singleShot(0, this, [this, path] { Open(path); });
    } else {
        static_cast<QDragMoveEvent*>(event)->acceptProposedAction();
    }
    return true;
}

bool LessonBar::Open(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        form_.Presenter().ShowError(
            ProgramTitle(),
            Text(text::Format(text::Id::LessonCannotRead,
                              {path.toStdString(), file.errorString().toStdString()})));
        return false;
    }
    const QByteArray bytes = file.readAll();
    if (!Take(bytes.toStdString(), path.toStdString())) return false;
    form_.ShowCurve(lesson_.Current().entries);
    return true;
}

bool LessonBar::Take(const std::string& text, const std::string& name) {
    form::Lesson read(text, name);
    for (const std::string& problem : read.Problems())
        std::fprintf(stderr, "zirkota: %s\n", problem.c_str());
    if (read.Empty()) {
        form_.Presenter().ShowError(ProgramTitle(),
                                    Text(text::Format(text::Id::LessonNoCurve, {name})));
        return false;
    }
    lesson_ = std::move(read);
    if (isHidden() && form_.PanelColumns() > 0) {
        show();  // in its row below the picture, which gives up the height
    } else if (isHidden()) {
        // The surface grows by the bar, and a window of the first size with it.
        surface_->setFixedHeight(surface_->height() + kHeight);
        setGeometry(0, surface_->height() - kHeight, surface_->width(), kHeight);
        form_.resize(form_.width(), form_.height() + kHeight);
        show();
    }
    const AcceptedEntries& entries = lesson_.Current().entries;
    form_.PutEntries(entries);
    ShowPosition();
    emit Opened();
    return true;
}

bool LessonBar::Move(int direction) {
    if (!lesson_.Move(direction)) return false;
    ShowPosition();
    form_.ShowCurve(lesson_.Current().entries);
    return true;
}

QString LessonBar::PositionText() const {
    return Text(lesson_.Position());
}

void LessonBar::ShowPosition() {
    position_->setText(PositionText());
    previous_->setEnabled(lesson_.Index() > 0);
    next_->setEnabled(lesson_.Index() + 1 < lesson_.Count());
}

bool LessonBar::eventFilter(QObject* watched, QEvent* event) {
    // A file dragged over the window is a lesson wherever it is dropped, an
    // entry too (which would otherwise take its name as text).
    if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove ||
        event->type() == QEvent::Drop) {
        const auto* over = qobject_cast<QWidget*>(watched);
        return over != nullptr && over->window() == &form_ && TakeDrop(event);
    }
    if (event->type() != QEvent::KeyPress || lesson_.Empty()) return false;
    auto* const widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr || widget->window() != &form_) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const int direction = key->key() == Qt::Key_PageDown ? 1
                          : key->key() == Qt::Key_PageUp ? -1
                                                         : 0;
    if (direction == 0 || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
    // The key is the entry's or the speed bar's where it has the focus or,
    // in a window not yet active, where the key was sent.
    for (const QObject* owner : {static_cast<QObject*>(QApplication::focusWidget()), watched})
        if (qobject_cast<const QLineEdit*>(owner) != nullptr ||
            qobject_cast<const QAbstractSlider*>(owner) != nullptr)
            return false;
    Move(direction);
    return true;
}

}  // namespace zirkota
