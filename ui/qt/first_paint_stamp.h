// For the start-up benchmark only (bench/run_all.sh sets VANDROSK_BENCH_FIRST_PAINT): prints the
// wall-clock time of the first paint of a window, so the script can measure exec to first paint,
// and the processor time the program had used by then (which a busy machine does not inflate).
// The game and the bare Qt window it is measured against (bench/floor_window.cpp) both use it.
#pragma once

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <ctime>

namespace ui {

class FirstPaintStamp : public QObject {
  public:
    // Watches the application's paints when VANDROSK_BENCH_FIRST_PAINT is set; else does nothing.
    explicit FirstPaintStamp(QApplication& app) {
        if (!qEnvironmentVariableIsEmpty("VANDROSK_BENCH_FIRST_PAINT"))
            app.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            auto* widget = qobject_cast<QWidget*>(watched);
            if (widget && widget->window()->isVisible()) {
                const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                    std::chrono::system_clock::now().time_since_epoch())
                                    .count();
                timespec cpu{};
                clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
                std::fprintf(stderr, "first-paint %lld %lld\n", static_cast<long long>(ns),
                             static_cast<long long>(cpu.tv_sec) * 1000000000LL + cpu.tv_nsec);
                std::fflush(stderr);
                qApp->removeEventFilter(this);
            }
        }
        return false;
    }
};

}  // namespace ui
