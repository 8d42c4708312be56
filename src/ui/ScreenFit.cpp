#include "ui/ScreenFit.h"

#include <algorithm>
#include <array>

#include "form/FormDescription.h"
#include "ui/LessonBar.h"
#include "ui/Unit1.h"

namespace zirkota {

namespace {

constexpr int kMargin = 8;
constexpr int kGroupWidth = 225;
constexpr int kButtonWidth = 121;
// The classic column: the groups from x 648 down to 369, then GO, the
// speed bar, STOP and REFRESH from x 696, y 376 down to 561.
constexpr QPoint kGroupsAt{648, 3};
constexpr QPoint kButtonsAt{696, 376};
constexpr int kGroupsBottom = 369;
constexpr int kButtonsBottom = 561;

// The picture's part of the client area: the bevel and its margins.
constexpr int kPictureColumn = kMargin + 633 + kMargin;

}  // namespace

QSize FrameAllowance() {
    return {TForm1::kOuterWidth - TForm1::kClientWidth,
            TForm1::kOuterHeight - TForm1::kSurfaceHeight};
}

int RowsBelowHeight() {
    const int lines = form::kStatusStrip.place.height + 4;
    const int explore = form::kExploreStrip.place.height + 4;
    return lines + explore + LessonBar::kHeight + 4;
}

QSize PanelSize(int columns) {
    if (columns == 2)
        return {kMargin + kGroupWidth + kMargin + kButtonWidth + kMargin, kGroupsBottom + kMargin};
    return {kMargin + kGroupWidth + kMargin, kButtonsBottom + kMargin};
}

QPoint PanelPlace(int columns, QPoint classic, bool buttonColumn) {
    if (columns == 2 && buttonColumn)
        return classic - kButtonsAt + QPoint(kMargin + kGroupWidth + kMargin, kGroupsAt.y());
    return classic - QPoint(kGroupsAt.x() - kMargin, 0);
}

WindowFit FitWindow(const QRect& available) {
    const QSize frame = FrameAllowance();
    const QSize room = available.size() - frame;
    // The classic form, with room for a lesson's bar and the explore strip.
    const QSize classic(TForm1::kClientWidth,
                        TForm1::kSurfaceHeight + LessonBar::kHeight + TForm1::ExploreStripHeight());
    WindowFit fit;
    if (classic.width() <= room.width() && classic.height() <= room.height()) {
        fit.client = QRect(QPoint(TForm1::kLeft, TForm1::kTop), classic);
        fit.client.setHeight(TForm1::kSurfaceHeight);
    } else {
        fit.columns = PanelSize(1).height() + RowsBelowHeight() <= room.height() ? 1 : 2;
        const QSize panel = PanelSize(fit.columns);
        const QSize wanted(
            kPictureColumn + panel.width(),
            std::max(panel.height(), form::kClientHeight + kMargin) + RowsBelowHeight());
        fit.client = QRect(QPoint(TForm1::kLeft, TForm1::kTop), wanted.boundedTo(room));
    }
    // Moved up and left as far as the frame must stay on the area.
    const int right = available.left() + available.width() - frame.width();
    const int bottom = available.top() + available.height() - frame.height();
    fit.client.moveLeft(
        std::max(available.left(), std::min(fit.client.left(), right - fit.client.width())));
    fit.client.moveTop(
        std::max(available.top(), std::min(fit.client.top(), bottom - fit.client.height())));
    return fit;
}

QPoint PlaceBeside(const QRect& main, const QRect& keepClear, const QSize& size,
                   const QRect& available) {
    const int top = std::clamp(main.top(), available.top(),
                               std::max(available.top(), available.bottom() + 1 - size.height()));
    const int left = available.left();
    const int right = available.right() + 1 - size.width();
    const int bottom = available.bottom() + 1 - size.height();
    const std::array<QPoint, 6> candidates{{
        {main.right() + 1, top},
        {main.left() - size.width(), top},
        {left, available.top()},
        {right, available.top()},
        {left, bottom},
        {right, bottom},
    }};
    const auto covered = [&](QPoint at) {
        const QRect over = QRect(at, size) & keepClear;
        return over.isEmpty() ? 0LL : static_cast<long long>(over.width()) * over.height();
    };
    for (std::size_t k = 0; k < candidates.size(); ++k) {
        const QRect place(candidates[k], size);
        const bool beside = k < 2;
        if ((!beside || available.contains(place)) && covered(candidates[k]) == 0)
            return candidates[k];
    }
    QPoint best = candidates[2];
    for (std::size_t k = 2; k < candidates.size(); ++k)
        if (covered(candidates[k]) < covered(best)) best = candidates[k];
    return best;
}

}  // namespace zirkota
