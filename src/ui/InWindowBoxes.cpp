#include "ui/InWindowBoxes.h"

#include <QApplication>
#include <QEventLoop>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace zirkota {

namespace {

// The box itself, in the look of a box of its own: a title bar with the
// caption, the icon beside the text, and "OK", which holds the focus. Enter or
// Space on "OK" and Escape close it, Tab leaves the focus on "OK", and no key
// reaches the window's shortcuts.
class Box final : public QFrame {
  public:
    Box(QWidget& parent, QStyle::StandardPixmap icon, const QString& title, const QString& text)
        : QFrame(&parent) {
        setObjectName(QStringLiteral("InWindowBox"));
        // Not the window's white and font. Filled, the box is opaque to Qt, so
        // the drawing area's direct painting of a tick leaves it alone.
        setPalette(QApplication::palette());
        setFont(QApplication::font());
        setAutoFillBackground(true);
        setFrameStyle(QFrame::WinPanel | QFrame::Raised);

        auto* caption = new QLabel(title, this);
        caption->setTextFormat(Qt::PlainText);
        QFont bold = font();
        bold.setBold(true);
        caption->setFont(bold);
        caption->setBackgroundRole(QPalette::Highlight);
        caption->setForegroundRole(QPalette::HighlightedText);
        caption->setAutoFillBackground(true);
        caption->setMargin(3);

        auto* picture = new QLabel(this);
        const int iconSize = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
        picture->setPixmap(style()->standardIcon(icon, nullptr, this).pixmap(iconSize));
        auto* message = new QLabel(text, this);
        message->setTextFormat(Qt::PlainText);

        ok_ = new QPushButton(QStringLiteral("OK"), this);
        ok_->setDefault(true);  // Enter clicks it, and it looks the default button
        ok_->setMinimumWidth(75);

        auto* body = new QHBoxLayout;
        body->setContentsMargins(12, 12, 12, 6);
        body->setSpacing(12);
        body->addWidget(picture, 0, Qt::AlignTop);
        body->addWidget(message, 1, Qt::AlignVCenter);
        auto* buttons = new QHBoxLayout;
        buttons->setContentsMargins(12, 6, 12, 12);
        buttons->addStretch();
        buttons->addWidget(ok_);
        buttons->addStretch();
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);  // inside the frame
        layout->setSpacing(0);
        layout->addWidget(caption);
        layout->addLayout(body);
        layout->addLayout(buttons);
        layout->setSizeConstraint(QLayout::SetFixedSize);
    }

    QPushButton& Ok() const { return *ok_; }

  protected:
    bool event(QEvent* event) override {
        if (event->type() == QEvent::ShortcutOverride) {
            event->accept();  // the key goes to the box, not to a shortcut
            return true;
        }
        return QFrame::event(event);
    }

    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Escape) ok_->click();
        event->accept();
    }

    bool focusNextPrevChild(bool) override { return true; }

  private:
    QPushButton* ok_;
};

// Covers the whole window while its box is open and takes every click and
// wheel turn meant for the window beneath. Transparent, so the window shows
// through as before; it keeps the box centred when the window is resized.
class BoxLayer final : public QWidget {
  public:
    BoxLayer(QWidget& window, QStyle::StandardPixmap icon, const QString& title,
             const QString& text)
        : QWidget(&window), window_(window), box_(new Box(*this, icon, title, text)) {
        window.installEventFilter(this);
        Fit();
        show();
        raise();
    }

    // Shows the box until "OK" closes it or the window closes, then gives the
    // focus back to where it was.
    void Exec() {
        const QPointer<QWidget> focus = window_.focusWidget();
        box_->Ok().setFocus(Qt::OtherFocusReason);
        QEventLoop loop;
        loop_ = &loop;
        connect(&box_->Ok(), &QPushButton::clicked, &loop, &QEventLoop::quit);
        loop.exec();
        loop_ = nullptr;
        hide();
        if (focus != nullptr && focus->isEnabled())
            focus->setFocus(Qt::ActiveWindowFocusReason);
        else
            window_.setFocus(Qt::OtherFocusReason);
    }

  protected:
    bool event(QEvent* event) override {
        switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
            case QEvent::MouseMove:
            case QEvent::Wheel:
            case QEvent::ContextMenu:
                event->accept();
                return true;
            default:
                return QWidget::event(event);
        }
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &window_) {
            if (event->type() == QEvent::Resize) Fit();
            // Closed, not minimised: nobody is left to close the box.
            if (event->type() == QEvent::Hide && !event->spontaneous() && loop_ != nullptr)
                loop_->quit();
        }
        return false;
    }

  private:
    // The whole window, and the box in its middle. A window smaller than the
    // box shows the box's top left, its caption and text; the keys still
    // close it.
    void Fit() {
        setGeometry(window_.rect());
        const QSize size = box_->sizeHint();
        box_->setGeometry(std::max(0, (width() - size.width()) / 2),
                          std::max(0, (height() - size.height()) / 2), size.width(), size.height());
    }

    QWidget& window_;
    Box* box_;
    QEventLoop* loop_ = nullptr;
};

void ShowInWindow(QWidget& window, QStyle::StandardPixmap icon, const QString& title,
                  const QString& text) {
    // A closed window shows no box; the handler goes on as if it was closed.
    if (!window.isVisible()) return;
    BoxLayer layer(window, icon, title, text);
    layer.Exec();
}

}  // namespace

bool InWindowBoxPresenter::Applies() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void InWindowBoxPresenter::ShowWarning(const QString& text) {
    ShowInWindow(window_, QStyle::SP_MessageBoxWarning, QStringLiteral("Warning"), text);
}

void InWindowBoxPresenter::ShowError(const QString& title, const QString& text) {
    ShowInWindow(window_, QStyle::SP_MessageBoxCritical, title, text);
}

}  // namespace zirkota
