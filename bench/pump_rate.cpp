// How often the Qt host ticks a 1 ms game timer while something keeps changing, and what that
// costs: a screen whose 1 ms timer writes a new caption on every tick, run for a few seconds.
#include <QApplication>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <string>

#include "ui/qt/qt_host.h"
#include "ui/random.h"
#include "ui/runtime.h"
#include "ui/screen.h"

namespace {

// The screen's two controls: a label whose caption changes, and a timer asking for a tick every 1
// ms.
struct Controls {
    explicit Controls(ui::Screen& s)
        : label(s, ui::Kind::Label, "label",
                {.left = 120, .top = 120, .width = 2400, .height = 400}),
          timer(s, ui::Kind::Timer, "timer", {.interval = 1}) {}
    ui::Control label, timer;
};

class Ticker : public ui::Form<Controls> {
  public:
    explicit Ticker(ui::Runtime& rt) : Form(rt, "Ticker", design()) {}
    long ticks = 0;

  protected:
    // Each tick counts itself and writes the count as the caption, so every pump of the host has a
    // changed caption to carry; main reads ticks to get the rate.
    void wire(Controls& c) override {
        c.timer.onTick = [this, &c] { c.label.setCaption(std::to_string(++ticks)); };
    }

  private:
    static ui::ScreenDesign design() {
        ui::ScreenDesign d;
        d.caption = "pump rate";
        d.width = 3000;
        d.height = 1000;
        return d;
    }
};

// Processor time this process has used so far, in seconds: whole seconds plus nanoseconds times
// 1e-9.
double cpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ui::ClockRandom random;
    ui::Runtime runtime(random);
    ui::QtHost host(runtime);
    Ticker ticker(runtime);
    ticker.show();
    host.sync();
    const int seconds = 5;
    long startTicks = 0;
    double startCpu = 0;
    auto startWall = std::chrono::steady_clock::now();
    // Ticks, processor time and wall clock are sampled one second in; the later timer divides the
    // differences by the measured wall time, not by the nominal five seconds.
    QTimer::singleShot(1000, [&] {  // let start-up settle first
        startTicks = ticker.ticks;
        startCpu = cpuSeconds();
        startWall = std::chrono::steady_clock::now();
    });
    QTimer::singleShot(1000 + seconds * 1000, [&] {
        const double wall =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - startWall).count();
        // For example, 4500 ticks over 5.0 wall seconds prints 900.0; the next line is processor
        // seconds over wall seconds, as a percentage of one core.
        std::printf("busy_1ms_timer_ticks_per_s %.1f\n", (ticker.ticks - startTicks) / wall);
        std::printf("busy_cpu_percent %.2f\n", 100.0 * (cpuSeconds() - startCpu) / wall);
        app.quit();
    });
    return QApplication::exec();
}
