// Times drag steps in the real window: from the arrival of a pointer move
// over the grabbed tracer to the moment the event loop has nothing left to
// do, the entry set, the curve derived, the path traced again, the frame
// and its constructions drawn, the picture painted and sent to the X
// server. The moves are the window's own mouse events, one a step, each
// sent once the last is on the screen; then bursts of moves sent together,
// faster than any frame, to count how many of them are drawn (the last one
// of a burst should be the only one). Needs an X server
// (bench/measure_window_drag.sh starts one under Xvfb).
//
// usage: zirkota_window_drag [--smooth] [--show LIST] V W STEPS
// Prints one line:
//   steps=N wall_median_us=.. wall_p90_us=.. cpu_median_us=.. bursts=B moves=M drawn=D

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QMouseEvent>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

#include "form/DragHandles.h"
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

double Quantile(std::vector<double> values, double q) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(q * static_cast<double>(values.size() - 1) + 0.5)];
}

// Marks the delivery of a pointer move to the picture: a step begins.
class TimingApplication : public QApplication {
  public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override {
        if (picture != nullptr && receiver == picture && event->type() == QEvent::MouseMove &&
            !stepping) {
            stepping = true;
            drawn = false;
            wall0 = Clock::now();
            cpu0 = ThreadCpuMicroseconds();
        }
        return QApplication::notify(receiver, event);
    }

    QObject* picture = nullptr;
    bool stepping = false;
    bool drawn = false;  // the step's move has been drawn (its l2 shown)
    Clock::time_point wall0;
    double cpu0 = 0;
};

}  // namespace

int main(int argc, char* argv[]) {
    zirkota::PreferSocketImageTransfer();
    int first = 1;
    bool smooth = false;
    zirkota::ViewOptions show;
    while (argc > first && std::string_view(argv[first]).starts_with("--")) {
        const std::string_view option = argv[first];
        if (option == "--smooth") {
            smooth = true;
            ++first;
        } else if (option == "--show" && argc > first + 1) {
            const zirkota::Expected<zirkota::ViewOptions> list =
                zirkota::form::ParseViewOptionList(argv[first + 1]);
            if (!list) {
                std::fprintf(stderr, "zirkota_window_drag: %s\n", list.Error().c_str());
                return 64;
            }
            show = *list;
            first += 2;
        } else {
            break;
        }
    }
    if (argc - first != 3) {
        std::fprintf(stderr, "usage: zirkota_window_drag [--smooth] [--show LIST] V W STEPS\n");
        return 64;
    }
    const QString v = argv[first], w = argv[first + 1];
    const int steps = std::atoi(argv[first + 2]);
    constexpr int kBursts = 20, kBurstMoves = 4;

    TimingApplication application(argc, argv);
    zirkota::InstallClassicLook(application);
    zirkota::TForm1 form;
    form.EntryEdit(zirkota::EntryField::V)->setText(v);
    form.EntryEdit(zirkota::EntryField::W)->setText(w);
    form.SetViewOptions(show);
    if (smooth) form.SetPictureStyle(zirkota::form::PictureStyle::Smooth);
    form.show();
    QWidget* box = form.PaintBox1;

    std::vector<double> wall, cpu;
    zirkota::form::PicturePoint grabbed{};
    int sent = 0, burstsSent = 0, drawnInBursts = 0;
    const auto moveTo = [&](int along) {
        const QPointF at(grabbed.x + along, grabbed.y + along / 2);
        QCoreApplication::postEvent(
            box, new QMouseEvent(QEvent::MouseMove, at, box->mapToGlobal(at), Qt::NoButton,
                                 Qt::LeftButton, Qt::NoModifier));
    };
    // A sweep a pixel a step, out and back, as a hand moves.
    const auto along = [](int k) { return 1 + k % 64 < 33 ? 1 + k % 64 : 65 - k % 64; };
    const auto nextStep = [&] {
        if (sent < steps) {
            moveTo(along(sent++));
        } else if (burstsSent < kBursts) {
            for (int k = 0; k < kBurstMoves; ++k) moveTo(along(sent++));
            ++burstsSent;
        } else {
            std::printf(
                "steps=%zu wall_median_us=%.1f wall_p90_us=%.1f cpu_median_us=%.1f bursts=%d "
                "moves=%d drawn=%d\n",
                wall.size(), Quantile(wall, 0.5), Quantile(wall, 0.9), Quantile(cpu, 0.5), kBursts,
                kBursts * kBurstMoves, drawnInBursts);
            std::fflush(stdout);
            QApplication::quit();
        }
    };
    QObject::connect(form.EntryEdit(zirkota::EntryField::L2), &QLineEdit::textChanged, [&] {
        drawnInBursts += sent > steps ? 1 : 0;
        application.drawn = true;
    });
    // A move that snaps to the length already shown draws nothing: the
    // next one goes after a while.
    QTimer stuck;
    stuck.setSingleShot(true);
    stuck.setInterval(200);
    QObject::connect(&stuck, &QTimer::timeout, [&] {
        application.stepping = false;
        nextStep();
    });
    // A step ends when, its move drawn, the loop would wait for the next
    // event: everything the move caused, the painting too, is done.
    QObject::connect(
        QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, [&] {
            if (!application.stepping) return;
            if (!application.drawn) {
                if (!stuck.isActive()) stuck.start();
                return;
            }
            stuck.stop();
            application.stepping = false;
            if (sent <= steps) {
                wall.push_back(
                    std::chrono::duration<double, std::micro>(Clock::now() - application.wall0)
                        .count());
                cpu.push_back(ThreadCpuMicroseconds() - application.cpu0);
            }
            QTimer::singleShot(2, nextStep);
        });

    QTimer poll;
    poll.setInterval(50);
    int phase = 0;
    // GO once the window is up, STOP after a few frames, then grab the tracer.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!form.isVisible()) return;
        if (phase == 0) {
            form.TrackBar1->setValue(20);
            form.Button1Click();
            phase = 1;
        } else if (phase == 1 && form.Mechanism().frameCount >= 40) {
            form.Button2Click();
            const zirkota::form::Scene& scene = form.Scene();
            grabbed = zirkota::form::HandlePoint(scene.ShownState(), scene.Shown()->phi,
                                                 zirkota::form::DragHandle::Tracer);
            const QPointF at(grabbed.x, grabbed.y);
            QMouseEvent press(QEvent::MouseButtonPress, at, box->mapToGlobal(at), Qt::LeftButton,
                              Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(box, &press);
            poll.stop();
            application.picture = box;
            QTimer::singleShot(50, nextStep);
        }
    });
    QTimer::singleShot(500, &poll, qOverload<>(&QTimer::start));
    return application.exec();
}
