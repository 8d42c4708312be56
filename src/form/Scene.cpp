#include "form/Scene.h"

#include <cmath>
#include <exception>
#include <utility>

#include "arithmetic/ExtendedMath.h"
#include "form/AcceptedCurve.h"
#include "form/GoReport.h"
#include "form/Readouts.h"
#include "model/ApplyEntries.h"
#include "run/ErrorText.h"
#include "text/Texts.h"

namespace zirkota::form {

namespace {

// `curve` with the run's angle, count and frame scratch from `run`: what GO
// stored stays out of the frame.
MechanismState AtRunOf(const MechanismState& curve, const MechanismState& run) {
    MechanismState at = curve;
    at.centerX = run.centerX;
    at.centerY = run.centerY;
    at.framesPerRun = run.framesPerRun;
    at.frameCount = run.frameCount;
    at.phi = run.phi;
    at.planetX = run.planetX;
    at.planetY = run.planetY;
    at.tracerX = run.tracerX;
    at.tracerY = run.tracerY;
    at.idlerX = run.idlerX;
    at.idlerY = run.idlerY;
    at.pathAngle = run.pathAngle;
    return at;
}

std::size_t DisplayIndex(DisplayField field) {
    return field == DisplayField::I ? 0 : 1;
}

// The entries an explored change tries, read by GO's own steps on a copy of
// the state: any warning refuses them, the displays wait for acceptance.
class TrialEntries final : public EntryForm {
  public:
    explicit TrialEntries(const AcceptedEntries& texts) : texts_(texts) {}
    std::string EntryText(EntryField field) const override { return texts_.Text(field); }
    void SetDisplayText(DisplayField field, const std::string& text) override {
        displays[DisplayIndex(field)] = text;
    }
    void ShowWarning(const std::string&) override { warned = true; }

    std::array<std::string, 2> displays;
    bool warned = false;

  private:
    const AcceptedEntries& texts_;
};

}  // namespace

Scene::Scene(ScenePorts ports, FormPort& port, std::string programTitle)
    : port_(port),
      window_(ports.window),
      speed_(ports.speed),
      recorder_(ports.picture),
      run_(state_, RunPorts{ports.go, ports.stop, ports.refresh, ports.timer, ports.speed, *this,
                            *this, recorder_}),
      programTitle_(std::move(programTitle)) {
    for (const EntryOption& entry : kEntryOptions)
        entries_.Text(entry.field) = std::string(DefaultText(entry.field));
}

void Scene::SetEntryText(EntryField field, std::string text) {
    entries_.Text(field) = std::move(text);
}

const std::string& Scene::DisplayText(DisplayField field) const {
    return displays_[DisplayIndex(field)];
}

void Scene::SetDisplayText(DisplayField field, const std::string& text) {
    displays_[DisplayIndex(field)] = text;
    port_.ShowDisplay(field, text);
}

void Scene::ShowWarning(const std::string& text) {
    port_.ShowWarning(text);
}

void Scene::RepaintWindow() {
    recorder_.Clear();
    window_.RepaintWindow();
}

void Scene::Activate() {
    Dispatch(&RunControl::Activate);
}

bool Scene::Go() {
    // Texts that GO refuses are told before its warnings open; an error that
    // ends GO is told before its box.
    SetGoLine(RefusalText(*this));
    Guarded([&] { run_.Go(); },
            [&] { SetGoLine(GoReportText(*this, /*accepted=*/false, state_)); });
    const bool accepted = run_.State() == RunState::Running;
    goLineAccepted_ = accepted;
    SetGoLine(GoReportText(*this, accepted, state_));
    refusedSince_ = !accepted && accepted_.has_value();
    if (!accepted) return false;
    accepted_ = AcceptedGo{entries_, state_};
    history_.Record(entries_);
    return true;
}

bool Scene::Explore(EntryField field, std::string_view text) {
    if (entries_.Text(field) == text) return false;
    AcceptedEntries next = entries_;
    next.Text(field) = text;
    return Explore(next);
}

bool Scene::Explore(const AcceptedEntries& entries) {
    if (!ExploreTo(entries)) return false;
    if (gestures_ == 0) history_.Record(entries_);
    return true;
}

bool Scene::ExploreTo(const AcceptedEntries& entries) {
    MechanismState trial = state_;
    TrialEntries texts(entries);
    bool accepted = false;
    try {
        run_.Activate();  // the pivot and the run length the geometry needs
        trial = state_;
        accepted = ApplyEntries(trial, texts) && !texts.warned;
    } catch (const FloatingPointError&) {
        accepted = false;  // GO would end in the error box: refused here
    }
    if (!accepted) return false;

    for (const EntryOption& entry : kEntryOptions) {
        const std::string& text = entries.Text(entry.field);
        if (entries_.Text(entry.field) == text) continue;
        entries_.Text(entry.field) = text;
        port_.ShowEntry(entry.field, text);
    }
    // Only the curve's fields change: the run keeps its angle and count.
    state_ = trial;
    for (const DisplayField field : {DisplayField::I, DisplayField::Lambda})
        if (DisplayText(field) != texts.displays[DisplayIndex(field)])
            SetDisplayText(field, texts.displays[DisplayIndex(field)]);
    accepted_ = AcceptedGo{entries_, state_};
    refusedSince_ = false;
    if (const std::optional<RunControl::ShownFrame> shown = run_.Shown()) {
        recorder_.StartFrame(shown->number);
        Guarded([&] { run_.Redraw(); });
        RedrawOverlay();
    }
    goLineAccepted_ = true;
    SetGoLine(GoReportText(*this, /*accepted=*/true, state_));
    return true;
}

void Scene::RetellGoLine() {
    if (goLineAccepted_) SetGoLine(GoReportText(*this, *goLineAccepted_, state_));
}

void Scene::BeginGesture() {
    ++gestures_;
}

void Scene::EndGesture() {
    if (gestures_ == 0) return;
    if (--gestures_ == 0 && accepted_) history_.Record(entries_);
}

std::optional<DragHandle> Scene::HandleAt(PicturePoint point, std::int32_t radius) const {
    const std::optional<RunControl::ShownFrame> shown = run_.Shown();
    if (!shown || !accepted_) return std::nullopt;
    return HandleUnder(ShownState(), shown->phi, point, radius);
}

bool Scene::BeginDrag(DragHandle handle) {
    const std::optional<RunControl::ShownFrame> shown = run_.Shown();
    if (grip_ || !shown || !accepted_) return false;
    grip_.emplace(ShownState(), shown->phi, handle);
    BeginGesture();
    return true;
}

bool Scene::DragTo(PicturePoint point) {
    if (!grip_) return false;
    std::string text;
    try {
        text = grip_->TextAt(point);
    } catch (const FloatingPointError&) {
        return false;  // a point beyond the number range: the entry stays
    }
    return Explore(grip_->Field(), text);
}

void Scene::EndDrag() {
    if (!grip_) return;
    grip_.reset();
    EndGesture();
}

std::optional<DragHandle> Scene::Dragged() const {
    if (!grip_) return std::nullopt;
    return grip_->Handle();
}

bool Scene::Nudge(DragHandle handle, int steps) {
    const std::optional<RunControl::ShownFrame> shown = run_.Shown();
    if (grip_ || !shown || !accepted_ || steps == 0) return false;
    const MechanismState& curve = ShownState();
    const LengthStep step = StepAtScale(curve.scale);
    const Extended length = handle == DragHandle::Tracer ? curve.l2 : curve.l1;
    const Extended size = step.exponent < 0
                              ? Divide(step.digit, PowerOfTen(-step.exponent))
                              : static_cast<Extended>(step.digit) * PowerOfTen(step.exponent);
    std::string text;
    try {
        text = SnappedText(length + steps * size, step);
        if (text == "0") text = SnappedText(length + 2 * steps * size, step);
    } catch (const FloatingPointError&) {
        return false;
    }
    return Explore(FieldOf(handle), text);
}

bool Scene::StepRatio(int direction, std::int32_t maxDenominator) {
    const std::optional<RunControl::ShownFrame> shown = run_.Shown();
    if (grip_ || !shown || !accepted_ || direction == 0 || maxDenominator < 1) return false;
    const MechanismState& curve = ShownState();
    const RatioNeighbours steps = FareyNeighbours({curve.v, curve.w}, maxDenominator);
    const Fraction next = direction > 0 ? steps.above : steps.below;
    AcceptedEntries texts = entries_;
    texts.Text(EntryField::V) = std::to_string(next.v);
    texts.Text(EntryField::W) = std::to_string(next.w);
    if (texts == entries_) return false;
    return Explore(texts);
}

bool Scene::Undo() {
    if (grip_) return false;
    const AcceptedEntries* step = history_.Undo();
    if (step == nullptr) return false;
    if (ExploreTo(*step)) return true;
    history_.Redo();  // every step was accepted once; should GO refuse it now, stay
    return false;
}

bool Scene::Redo() {
    if (grip_) return false;
    const AcceptedEntries* step = history_.Redo();
    if (step == nullptr) return false;
    if (ExploreTo(*step)) return true;
    history_.Undo();
    return false;
}

void Scene::Stop() {
    Dispatch(&RunControl::Stop);
}

void Scene::Refresh() {
    Dispatch(&RunControl::Refresh);
    RedrawOverlay();
}

void Scene::Tick() {
    recorder_.StartFrame(state_.frameCount);
    Dispatch(&RunControl::Tick);
    RedrawOverlay();
}

bool Scene::Step(int direction) {
    // The frame drawn is kept for saving as vector shapes, as a tick's is.
    if (const std::optional<RunControl::ShownFrame> shown = run_.Shown())
        recorder_.StartFrame(shown->number + direction);
    bool stepped = false;
    if (!refusedSince_) {
        Guarded([&] { stepped = run_.Step(direction); });
    } else {
        // The step draws the accepted curve; the state keeps what the refused
        // GO stored, with the run's new angle and count.
        const MechanismState stored = state_;
        state_ = AtRunOf(accepted_->state, stored);
        Guarded([&] { stepped = run_.Step(direction); });
        state_ = AtRunOf(stored, state_);
    }
    RedrawOverlay();
    return stepped;
}

const MechanismState& Scene::ShownState() const {
    if (!refusedSince_) return state_;
    shownState_ = AtRunOf(accepted_->state, state_);
    return shownState_;
}

std::string Scene::CurveFileName(const std::string& ending, const std::string& fallback) const {
    if (!accepted_) return fallback;
    return form::CurveFileName(accepted_->state, ending);
}

void Scene::AttachOverlay(OverlaySurface& surface) {
    overlay_ = &surface;
    overlayDrawn_ = true;  // unknown: cleared with the first redraw
    RedrawOverlay();
}

void Scene::SetViewOptions(ViewOptions options) {
    options_ = options;
    RedrawOverlay();
}

void Scene::RedrawOverlay() {
    if (overlay_ == nullptr) return;
    const std::optional<RunControl::ShownFrame> shown = run_.Shown();
    const bool wanted = options_.Any() && shown.has_value();
    if (!wanted && !overlayDrawn_) return;  // nothing there, nothing to add: no work per tick
    overlay_->ClearOverlay();
    overlayDrawn_ = wanted;
    overlayFailed_ = false;
    if (!wanted) return;
    try {
        DrawViewOverlay(ShownState(), shown->phi, options_, overlay_->OverlayCanvas(),
                        &run_.Paths());
    } catch (const FloatingPointError&) {
        // A construction whose values overflow a double is not drawn at all,
        // rather than drawn from an infinity; the frame itself stands, and
        // the readout line says why the constructions are missing.
        overlay_->ClearOverlay();
        overlayFailed_ = true;
    }
}

std::string_view Scene::OverlayNote() const {
    return overlayFailed_ ? text::Get(text::Id::ConstructionsLeftOut) : std::string_view();
}

std::string Scene::ReadoutLine() const {
    const std::optional<RunControl::ShownFrame> shown = run_.Shown();
    if (!shown) return {};
    std::string line;
    try {
        line = ReadoutText(ReadoutsAt(ShownState(), shown->number, shown->phi, speed_.Position()));
    } catch (const FloatingPointError&) {
        line = "frame " + std::to_string(shown->number) + ": readouts beyond the number range";
    }
    // The instant centre's construction has nothing to draw in a translation:
    // the line says why.
    const MechanismState& state = ShownState();
    if (options_.Has(ViewOption::Pole) && state.i == 1)
        line.append("; ").append(
            text::Format(text::Id::ReadoutTranslation, {SignificantText(std::abs(state.l1), 6)}));
    if (overlayFailed_) line.append("; ").append(OverlayNote());
    return line;
}

void Scene::Dispatch(void (RunControl::*handler)()) {
    Guarded([&] { (run_.*handler)(); });
}

template <typename Handler>
void Scene::Guarded(Handler&& handler) {
    Guarded(std::forward<Handler>(handler), [] {});
}

template <typename Handler, typename BeforeBox>
void Scene::Guarded(Handler&& handler, BeforeBox&& beforeBox) {
    try {
        // Set up before anything else runs, also where the window never
        // becomes active (no window manager); later calls do nothing.
        run_.Activate();
        handler();
    } catch (const std::exception& error) {
        beforeBox();
        port_.ShowErrorBox(programTitle_, ErrorBoxText(error.what()));
    }
}

void Scene::SetGoLine(std::string line) {
    if (line == goLine_) return;
    goLine_ = std::move(line);
    port_.ShowLines();
}

}  // namespace zirkota::form
