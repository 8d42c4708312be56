// Times every tick of real runs in the real window: from the timer event's
// arrival to the end of its handling, which erases and draws the frame and
// repaints the changed part of the drawing area on the screen before it
// returns. Needs an X server (bench/measure_window.sh starts one under Xvfb).
//
// usage: zirkota_window_tick [--shm] [--show LIST] SPEED RUNS
//   SPEED 0..20 (the track bar), RUNS whole runs of 301 frames.
//   --shm keeps Qt's shared-memory transfer instead of the program's choice.
//   --show draws the constructions of LIST ("velocity,pole,curvature") over
//   every frame, as the window's --show does.
// Prints one line per run:
//   run=N ticks=301 wall_median_us=.. wall_p10_us=.. wall_p90_us=.. cpu_median_us=..
// cpu is the main thread's CPU time during the tick.

#include <QApplication>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <string_view>
#include <vector>

#include "form/ViewOptionList.h"
#include "ui/ClassicLook.h"
#include "ui/ImageTransfer.h"
#include "ui/Unit1.h"

namespace {

using Clock = std::chrono::steady_clock;

double ThreadCpuMicroseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

struct RunFigures {
    std::vector<double> wall;
    std::vector<double> cpu;
};

// Wraps the delivery of every timer event; the ones that drew a frame are the ticks.
class TimingApplication : public QApplication {
  public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override {
        if (form == nullptr || event->type() != QEvent::Timer)
            return QApplication::notify(receiver, event);
        const std::int32_t framesBefore = form->Mechanism().frameCount;
        const double cpu0 = ThreadCpuMicroseconds();
        const Clock::time_point t0 = Clock::now();
        const bool handled = QApplication::notify(receiver, event);
        const Clock::time_point t1 = Clock::now();
        const double cpu1 = ThreadCpuMicroseconds();
        if (form->Mechanism().frameCount != framesBefore) {
            figures.wall.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
            figures.cpu.push_back(cpu1 - cpu0);
        }
        return handled;
    }

    RunFigures figures;
    const zirkota::TForm1* form = nullptr;  // the window whose ticks are timed, while it lives
};

double Quantile(std::vector<double> values, double q) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const auto at = static_cast<std::size_t>(q * static_cast<double>(values.size() - 1) + 0.5);
    return values[at];
}

void Report(int run, const RunFigures& f) {
    std::printf(
        "run=%d ticks=%zu wall_median_us=%.1f wall_p10_us=%.1f wall_p90_us=%.1f "
        "cpu_median_us=%.1f\n",
        run, f.wall.size(), Quantile(f.wall, 0.5), Quantile(f.wall, 0.1), Quantile(f.wall, 0.9),
        Quantile(f.cpu, 0.5));
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char* argv[]) {
    int first = 1;
    if (argc > first && std::string_view(argv[first]) == "--shm") {
        ++first;
    } else {
        zirkota::PreferSocketImageTransfer();
    }
    zirkota::ViewOptions show;
    if (argc > first + 1 && std::string_view(argv[first]) == "--show") {
        const zirkota::Expected<zirkota::ViewOptions> list =
            zirkota::form::ParseViewOptionList(argv[first + 1]);
        if (!list) {
            std::fprintf(stderr, "zirkota_window_tick: %s\n", list.Error().c_str());
            return 64;
        }
        show = *list;
        first += 2;
    }
    if (argc - first != 2) {
        std::fprintf(stderr, "usage: zirkota_window_tick [--shm] [--show LIST] SPEED RUNS\n");
        return 64;
    }
    const int speed = std::atoi(argv[first]);
    const int runs = std::atoi(argv[first + 1]);

    TimingApplication application(argc, argv);
    zirkota::InstallClassicLook(application);
    zirkota::TForm1 form;
    application.form = &form;
    form.SetViewOptions(show);
    form.show();

    int run = 0;
    QTimer poll;
    poll.setInterval(50);
    // Presses GO once the window is up, and again each time a run has ended.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (form.State() == zirkota::RunState::Running || !form.isVisible()) return;
        if (run > 0) {
            Report(run, application.figures);
            application.figures = RunFigures{};
            if (run == runs) {
                QApplication::quit();
                return;
            }
        }
        ++run;
        form.TrackBar1->setValue(speed);
        form.Button1Click();
    });
    QTimer::singleShot(500, &poll, qOverload<>(&QTimer::start));
    const int status = application.exec();
    application.form = nullptr;
    return status;
}
