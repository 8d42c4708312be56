#include "render/SceneRun.h"

#include <cstdio>
#include <string>

#include "arithmetic/ExtendedMath.h"
#include "canvas/PixelCanvas.h"
#include "canvas/PngWriter.h"
#include "canvas/RecordingCanvas.h"
#include "canvas/SvgCanvas.h"
#include "form/EntryOptions.h"
#include "form/ExitStatus.h"
#include "form/Scene.h"
#include "outputs/FileOutput.h"
#include "outputs/PrintableText.h"
#include "outputs/Refusal.h"
#include "render/StateDump.h"
#include "run/ManualTimer.h"
#include "run/PlainPorts.h"
#include "text/Texts.h"

namespace zirkota {

namespace {

// In one printable line after the program's name, as every message.
void Say(const char* kind, const std::string& text) {
    SayLine(stderr, "zirkota-render", kind + text);
}

// The renderer's screen: the picture (pixels for a PNG, which keep what
// earlier frames left outside the erase disc; nothing otherwise, the kept
// frame's calls being all a trace or an SVG needs) and the layer of the
// constructions over it. REFRESH clears both, as the window's repaint does.
class RenderScreen final : public WindowSurface, public OverlaySurface {
  public:
    explicit RenderScreen(bool pixels) : pixels_(pixels) { layerPixels_.SetOutlineOnly(true); }

    Canvas& Picture() { return pixels_ ? static_cast<Canvas&>(picture_) : nothing_; }
    void RepaintWindow() override {
        if (pixels_) picture_.Clear();
    }
    void ClearOverlay() override {
        if (pixels_) layerPixels_.Clear();
        layerCalls_.Clear();
    }
    Canvas& OverlayCanvas() override {
        return pixels_ ? static_cast<Canvas&>(layerPixels_) : layerCalls_;
    }
    // The picture as the screen shows it: the layer over the frame.
    PixelCanvas Shown() const {
        PixelCanvas shown;
        shown.Compose(picture_, layerPixels_, {0, 0, shown.Width(), shown.Height()});
        return shown;
    }
    const RecordingCanvas& LayerCalls() const { return layerCalls_; }

  private:
    bool pixels_;
    PixelCanvas picture_;
    PixelCanvas layerPixels_;
    RecordingCanvas layerCalls_;
    NullCanvas nothing_;
};

// The boxes the scene opens, closed at once as OK would close them. A
// frame's trace has always told GO's warnings and displays as lines of its
// own; otherwise they go to stderr.
class RenderBoxes final : public form::FormPort {
  public:
    explicit RenderBoxes(bool traced) : traced_(traced) {}

    void ShowErrorBox(const std::string&, const std::string& text) override {
        ++errors;
        if (traced_)
            std::printf("error %s\n", text.c_str());
        else
            Say("error: ", text);
    }
    void ShowWarning(const std::string& text) override {
        ++warnings;
        if (traced_)
            std::printf("warning %s\n", text.c_str());
        else
            Say("warning: ", text);
    }
    void ShowDisplay(DisplayField field, const std::string& text) override {
        if (traced_)
            std::printf("%s %s\n", field == DisplayField::I ? "edit3" : "edit6", text.c_str());
    }

    int warnings = 0;
    int errors = 0;

  private:
    bool traced_;
};

// The scene with the renderer's controls.
struct RenderFront {
    RenderFront(bool pixels, bool traced)
        : screen(pixels),
          boxes(traced),
          scene(form::ScenePorts{go, stop, refresh, timer, speed, screen, screen.Picture()},
                boxes) {
        scene.AttachOverlay(screen);
    }

    FlagSwitch go{true}, stop{false}, refresh{false};
    ManualTimer timer;
    FixedSpeed speed;
    RenderScreen screen;
    RenderBoxes boxes;
    form::Scene scene;
};

// What the user does, as the window's handlers run it.
void Replay(const SceneAction& action, RenderFront& front) {
    form::Scene& scene = front.scene;
    switch (action.kind) {
        // A button does nothing while it is disabled.
        case SceneAction::Kind::Go:
            if (front.go.Enabled()) scene.Go();
            break;
        case SceneAction::Kind::Stop:
            if (front.stop.Enabled()) scene.Stop();
            break;
        case SceneAction::Kind::Refresh:
            if (front.refresh.Enabled()) scene.Refresh();
            break;
        case SceneAction::Kind::Tick:
            // The timer ticks only while it runs.
            for (int k = 0; k < action.number && front.timer.Enabled(); ++k) scene.Tick();
            break;
        case SceneAction::Kind::Step:
            // The step keys work while the run is paused or over.
            if (scene.State() == RunState::Paused || scene.State() == RunState::Finished)
                scene.Step(action.number);
            break;
        case SceneAction::Kind::Type:
            scene.SetEntryText(action.field, action.text);
            break;
        case SceneAction::Kind::Speed:
            front.speed.MoveTo(action.number);
            break;
        case SceneAction::Kind::Show:
            scene.SetViewOptions(action.show);
            break;
        case SceneAction::Kind::Set:
            scene.Explore(action.field, action.text);
            break;
        case SceneAction::Kind::Drag:
            // The pointer pressed at the first point grabs the handle under it,
            // if any, as the window's does; the moves set its length.
            if (const auto handle = scene.HandleAt(action.path.front(), form::kPointerGrabRadius);
                handle && scene.BeginDrag(*handle)) {
                for (std::size_t k = 1; k < action.path.size(); ++k) scene.DragTo(action.path[k]);
                scene.EndDrag();
            }
            break;
        case SceneAction::Kind::Undo:
            scene.Undo();
            break;
        case SceneAction::Kind::Redo:
            scene.Redo();
            break;
    }
}

// The state with the angle and count of the frame on the screen rather
// than the advance after it.
MechanismState StateOfShownFrame(const form::Scene& scene) {
    MechanismState state = scene.Mechanism();
    if (const auto shown = scene.Shown()) {
        state.phi = shown->phi;
        state.frameCount = shown->number;
    }
    return state;
}

int Written(const Status& status) {
    if (status) return kDone;
    Say("", status.Error());
    return kCannotWrite;
}

std::string CallsText(const std::vector<CanvasCall>& calls) {
    std::string text;
    for (const CanvasCall& call : calls) text += ToText(call) + '\n';
    return text;
}

}  // namespace

int RenderFrame(const RenderOptions& options) {
    using Output = RenderOptions::Output;
    const bool trace = options.output == Output::Trace;
    RenderFront front(options.output == Output::Png, trace && !options.scripted);
    form::Scene& scene = front.scene;
    for (const form::EntryOption& entry : form::kEntryOptions)
        scene.SetEntryText(entry.field, form::EntryTextOf(options, entry.field));
    // --show chooses the constructions from the start, as the window's does.
    scene.SetViewOptions(options.show);
    if (options.scripted) {
        for (const SceneAction& action : options.actions) Replay(action, front);
    } else {
        // Frame K is what GO and K + 1 ticks leave on the screen.
        if (!scene.Go()) {
            if (front.boxes.errors > 0) return kFloatError;
            if (front.boxes.warnings == 0) {
                AcceptedEntries typed;
                for (const form::EntryOption& entry : form::kEntryOptions)
                    typed.Text(entry.field) = scene.Entry(entry.field);
                Say("", text::Format(text::Id::GoRefusesTheEntries,
                                     {RefusalReason(scene.Mechanism(), typed.Entries())}));
            }
            return kRefused;
        }
        for (int k = 0; k <= options.frame && front.timer.Enabled(); ++k) scene.Tick();
        if (front.boxes.errors > 0) return kFloatError;
    }

    // Constructions left out are told as a warning would be.
    const std::string note(scene.OverlayNote());
    if (!note.empty() && !trace) Say("warning: ", note);
    int status = front.boxes.errors > 0 ? kFloatError : kDone;
    switch (options.output) {
        case Output::Png:
            if (const int written = Written(WritePng(front.screen.Shown(), options.file));
                written != kDone)
                status = written;
            break;
        case Output::Svg: {
            // The frame with the constructions over it, as the screen shows them.
            const std::string svg =
                ScreenSvg(kPictureWidth, kPictureHeight, scene.LastFrame().Calls(),
                          front.screen.LayerCalls().Calls());
            if (const int written = Written(WriteFileAtomically(options.file, svg));
                written != kDone)
                status = written;
            break;
        }
        case Output::Lines:
            std::printf("%s\n%s\n", scene.GoLine().c_str(), scene.ReadoutLine().c_str());
            break;
        default:
            std::fputs(CallsText(scene.LastFrame().Calls()).c_str(), stdout);
            if (scene.Options().Any()) {
                std::puts("overlay");
                std::fputs(front.screen.LayerCalls().Text().c_str(), stdout);
                if (!note.empty()) std::printf("warning %s\n", note.c_str());
            }
            std::fputs(StateDump(StateOfShownFrame(scene)).c_str(), stdout);
            break;
    }
    return status;
}

}  // namespace zirkota
