#include "PageWindow.h"

#include <algorithm>
#include <span>

#include "PageHooks.h"
#include "PictureText.h"
#include "form/FamilyPick.h"
#include "form/RatioSteps.h"
#include "form/SnappedText.h"

namespace zirkota {

namespace {

// 0xFFRRGGBB of the picture to the canvas's RGBA byte order, read as a
// little-endian word, opaque: white stays white in every colour scheme and
// in a picture saved from the page.
std::uint32_t ScreenPixel(std::uint32_t pixel) {
    // Red and blue trade places, green stays: 0xFF112233 becomes 0xFF332211, which lies in memory
    // as 11 22 33 FF.
    return 0xFF000000u | (pixel & 0xFFu) << 16 | (pixel & 0xFF00u) | (pixel >> 16 & 0xFFu);
}

constexpr std::uint32_t kScreenWhite = 0xFFFFFFFFu;

}  // namespace

PageWindow::PageWindow()
    : screen_(static_cast<std::size_t>(Width() * Height()), kScreenWhite),
      shell_(form::ScenePorts{go_, stop_, refresh_, timer_, speed_, *this, picture_.Picture()},
             *this) {
    shell_.AttachOverlay(picture_);
}

// After each handler what it changed goes to the screen; nothing else is
// repainted.
void PageWindow::Activate() {
    shell_.Activate();
    ShowChanges();
}
void PageWindow::Go() {
    for (const form::EntryOption& entry : form::kEntryOptions)
        shell_.SetEntryText(entry.field, entries_.EntryText(entry.field));
    shell_.Go();
    ShowChanges();
}
void PageWindow::Stop() {
    shell_.Stop();
    ShowChanges();
}
void PageWindow::Refresh() {
    shell_.Refresh();
    ShowChanges();
}

void PageWindow::Tick() {
    shell_.Tick();
    ShowChanges();
}

std::string PageWindow::PictureText() const {
    const std::optional<form::AcceptedGo>& accepted = shell_.Accepted();
    if (!accepted) return web::PictureText(shell_.ShownState(), std::nullopt, ShownFrame());
    return web::PictureText(shell_.ShownState(), accepted->entries, ShownFrame());
}

bool PageWindow::Step(int direction) {
    const bool stepped = shell_.Step(direction);
    ShowChanges();
    return stepped;
}

void PageWindow::SetViewOptions(ViewOptions options) {
    shell_.SetViewOptions(options);
    ShowChanges();
}

std::int32_t PageWindow::ShownFrame() const {
    const auto shown = shell_.Shown();
    return shown ? shown->number : -1;
}

std::optional<form::PicturePoint> PageWindow::HandlePlace(form::DragHandle handle) const {
    const auto shown = shell_.Shown();
    if (!shown || !shell_.Accepted()) return std::nullopt;
    return form::HandlePoint(shell_.ShownState(), shown->phi, handle);
}

bool PageWindow::BeginDrag(form::DragHandle handle) {
    const bool grabbed = shell_.BeginDrag(handle);
    ShowChanges();
    return grabbed;
}
void PageWindow::DragTo(form::PicturePoint point) {
    shell_.DragTo(point);
    ShowChanges();
}
void PageWindow::EndDrag() {
    shell_.EndDrag();
    ShowChanges();
}

bool PageWindow::Nudge(form::DragHandle handle, int steps) {
    if (!HandlePlace(handle)) return false;
    const MechanismState& shown = shell_.ShownState();
    const form::LengthStep step = form::StepAtScale(shown.scale);
    const double length = form::FieldOf(handle) == EntryField::L1 ? shown.l1 : shown.l2;
    Extended size = step.digit;
    for (int k = 0; k < step.exponent; ++k) size *= 10;
    for (int k = 0; k > step.exponent; --k) size /= 10;
    const bool changed =
        shell_.Explore(form::FieldOf(handle), form::SnappedText(length + steps * size, step));
    ShowChanges();
    return changed;
}

bool PageWindow::ExploreEntry(EntryField field, std::string_view text) {
    const bool changed = shell_.Explore(field, text);
    ShowChanges();
    return changed;
}

bool PageWindow::StepRatio(int direction, std::int32_t maxDenominator) {
    const std::optional<form::AcceptedGo>& accepted = shell_.Accepted();
    if (!accepted || maxDenominator < 1) return false;
    const form::RatioNeighbours next =
        form::FareyNeighbours({accepted->state.v, accepted->state.w}, maxDenominator);
    const form::Fraction to = direction < 0 ? next.below : next.above;
    AcceptedEntries entries = accepted->entries;
    entries.Text(EntryField::V) = std::to_string(to.v);
    entries.Text(EntryField::W) = std::to_string(to.w);
    const bool changed = entries != accepted->entries && shell_.Explore(entries);
    ShowChanges();
    return changed;
}

bool PageWindow::PickOnFamilyMap(double x, double y, std::int32_t maxDenominator) {
    const std::optional<form::AcceptedGo>& accepted = shell_.Accepted();
    if (!accepted) return false;
    const std::optional<AcceptedEntries> picked =
        form::FamilyMapPick(accepted->entries, accepted->state, x, y, maxDenominator);
    return picked && ExploreEntries(*picked);
}

bool PageWindow::ExploreEntries(const AcceptedEntries& entries) {
    const std::optional<form::AcceptedGo>& accepted = shell_.Accepted();
    const bool changed = accepted && entries != accepted->entries && shell_.Explore(entries);
    ShowChanges();
    return changed;
}

std::int32_t PageWindow::ClosingTurns() const {
    const std::optional<form::AcceptedGo>& accepted = shell_.Accepted();
    return accepted ? form::ClosingTurns({accepted->state.v, accepted->state.w}) : 0;
}

bool PageWindow::Undo() {
    const bool undone = shell_.Undo();
    ShowChanges();
    return undone;
}
bool PageWindow::Redo() {
    const bool redone = shell_.Redo();
    ShowChanges();
    return redone;
}

void PageWindow::ShowErrorBox(const std::string& title, const std::string& text) {
    zirkota_page_message(1, title.c_str(), text.c_str());
}

void PageWindow::RepaintWindow() {
    picture_.Clear();
    picture_.TakeChanges();  // the next changes count from the white picture
    std::fill(screen_.begin(), screen_.end(), kScreenWhite);
    zirkota_page_clear_picture();
}

void PageWindow::ShowChanges() {
    const std::span<const PixelRect> changes = picture_.TakeChanges();
    const std::uint32_t* pixels = picture_.Shown().Pixels();
    const auto width = static_cast<std::size_t>(Width());
    for (const PixelRect& r : changes) {
        for (int y = r.y; y < r.y + r.height; ++y) {
            const std::size_t row = static_cast<std::size_t>(y) * width;
            for (int x = r.x; x < r.x + r.width; ++x) {
                const std::size_t at = row + static_cast<std::size_t>(x);
                // Both buffers share one row-by-row layout, so one index serves both. The pixels
                // are converted before the hook below names their rectangle to the page.
                screen_[at] = ScreenPixel(pixels[at]);
            }
        }
        zirkota_page_show_rect(r.x, r.y, r.width, r.height);
    }
}

}  // namespace zirkota
