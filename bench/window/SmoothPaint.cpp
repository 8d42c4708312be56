// Times the window's smooth picture (SmoothView) at the screen scale of
// QT_SCALE_FACTOR: every frame of a whole run painted where its calls draw
// otherwise than the frame before (as a tick of a run paints it), the whole
// area painted afresh (as a first frame), and the frames of a drag of the
// tracer while paused (l2 from 20 by eighths, a new path at every step,
// painted where it changed). The area is
// the real drawing area's size; the platform is Qt's offscreen one unless
// QT_QPA_PLATFORM names another. Each frame's calls are recorded beforehand,
// so only the painting is timed.
//
// usage: QT_SCALE_FACTOR=1.5 zirkota_smooth_paint [--every K] [V/W ...]
//   V/W: the ratio of the entries (l1 = 80, l2 = 20); by default 3/1,
//   13/7, 119/60 and 1999/1000. --every K takes every K-th frame of the run
//   alone (where a frame takes long).
// Prints one line per ratio:
//   v/w=1999/1000 scale=1.5 tick_median_ms=.. tick_max_ms=.. whole_median_ms=.. whole_max_ms=..
//   drag_median_ms=.. drag_max_ms=..

#include <QApplication>
#include <QPaintEvent>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "AcceptedState.h"
#include "arithmetic/ExtendedMath.h"
#include "canvas/RecordingCanvas.h"
#include "model/DrawingArea.h"
#include "model/FrameDrawing.h"
#include "ui/SmoothView.h"

namespace {

using Clock = std::chrono::steady_clock;

// The drawing area showing one recorded frame smooth, as TPaintBox does.
class SmoothArea : public QWidget {
  public:
    SmoothArea() {
        setAttribute(Qt::WA_OpaquePaintEvent, true);
        resize(633, 553);
    }
    void Show(const std::vector<zirkota::CanvasCall>& calls, bool whole) {
        calls_ = &calls;
        const QRegion changes = view_.Changes(*this, calls, {});
        if (whole)
            repaint();
        else if (!changes.isEmpty())
            repaint(changes);
    }

  protected:
    void paintEvent(QPaintEvent* event) override {
        view_.Paint(*this, event->region(), *calls_, {});
    }

  private:
    zirkota::SmoothView view_;
    const std::vector<zirkota::CanvasCall> none_;
    const std::vector<zirkota::CanvasCall>* calls_ = &none_;
};

// Every frame's calls of a whole run, the erase disc first, as a tick draws them.
std::vector<std::vector<zirkota::CanvasCall>> RunCalls(int v, int w, int every) {
    zirkota::MechanismState state = zirkota::test_support::AcceptedState(v, w, 80, 20);
    zirkota::PathCache cache;
    std::vector<std::vector<zirkota::CanvasCall>> frames;
    for (int frame = 0; frame <= zirkota::kFramesPerRun; ++frame) {
        zirkota::RecordingCanvas recording;
        zirkota::EraseFrame(state, recording);
        zirkota::DrawFrame(state, recording, cache);
        if (frame % every == 0) frames.push_back(recording.Calls());
        state.phi = zirkota::StoreDouble(zirkota::Extended{state.phi} + state.phiStep);
    }
    return frames;
}

// The frames of a drag: l2 a little longer at every step, the crank still.
std::vector<std::vector<zirkota::CanvasCall>> DragCalls(int v, int w) {
    std::vector<std::vector<zirkota::CanvasCall>> frames;
    for (int step = 0; step < 60; ++step) {
        zirkota::MechanismState state =
            zirkota::test_support::AcceptedState(v, w, 80, 20 + step / 8.0);
        zirkota::PathCache cache;
        zirkota::RecordingCanvas recording;
        zirkota::EraseFrame(state, recording);
        zirkota::DrawFrame(state, recording, cache);
        frames.push_back(recording.Calls());
    }
    return frames;
}

double Milliseconds(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::vector<std::string> ratios(argv + 1, argv + argc);
    int every = 1;
    if (ratios.size() >= 2 && ratios[0] == "--every") {
        every = std::max(1, std::atoi(ratios[1].c_str()));
        ratios.erase(ratios.begin(), ratios.begin() + 2);
    }
    if (ratios.empty()) ratios = {"3/1", "13/7", "119/60", "1999/1000"};
    for (const std::string& ratio : ratios) {
        const int v = std::atoi(ratio.c_str());
        const int w = std::atoi(ratio.c_str() + ratio.find('/') + 1);
        const std::vector<std::vector<zirkota::CanvasCall>> frames = RunCalls(v, w, every);
        SmoothArea area;
        area.show();
        QApplication::processEvents();
        std::vector<double> ticks, wholes;
        for (bool whole : {false, true}) {
            area.Show(frames.back(), true);  // the run's last frame on the screen
            for (const std::vector<zirkota::CanvasCall>& calls : frames) {
                const Clock::time_point t0 = Clock::now();
                area.Show(calls, whole);
                (whole ? wholes : ticks).push_back(Milliseconds(Clock::now() - t0));
            }
        }
        std::vector<double> drags;
        for (const std::vector<zirkota::CanvasCall>& calls : DragCalls(v, w)) {
            const Clock::time_point t0 = Clock::now();
            area.Show(calls, false);
            drags.push_back(Milliseconds(Clock::now() - t0));
        }
        std::printf(
            "v/w=%s scale=%.2f tick_median_ms=%.2f tick_max_ms=%.2f "
            "whole_median_ms=%.2f whole_max_ms=%.2f drag_median_ms=%.2f "
            "drag_max_ms=%.2f\n",
            ratio.c_str(), area.devicePixelRatioF(), Median(ticks),
            *std::max_element(ticks.begin(), ticks.end()), Median(wholes),
            *std::max_element(wholes.begin(), wholes.end()), Median(drags),
            *std::max_element(drags.begin(), drags.end()));
        std::fflush(stdout);
    }
    return 0;
}
