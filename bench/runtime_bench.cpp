// How fast the headless host runs the game's kind of load: sixteen running 1 ms timers whose
// handlers update a label, on virtual time. Prints virtual ms per wall ms.
//   Pollers: the handlers copy a value into the label, as the game's 1 ms timers do; the value
//            changes every 100 ms (a slower timer's step), so most pumps change nothing.
//   Busy:    every tick writes a new caption, so no pump can be skipped: the worst case.
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>

#include "ui/headless/headless_host.h"
#include "ui/random.h"
#include "ui/runtime.h"
#include "ui/screen.h"

namespace {

struct SixteenTimers {
    explicit SixteenTimers(ui::Screen& s)
        : label(s, ui::Kind::Label, "label", {.width = 900}),
          step(s, ui::Kind::Timer, "step", {.interval = 100}) {
        for (int i = 0; i < 16; ++i)
            timers[i].emplace(s, ui::Kind::Timer, "Timer", ui::Props{.interval = 1}, i);
    }
    ui::Control label, step;
    std::optional<ui::Control> timers[16];
};

class Poller : public ui::Form<SixteenTimers> {
  public:
    Poller(ui::Runtime& rt, bool busy) : Form(rt, "Poller", ui::ScreenDesign{}), busy_(busy) {}
    long ticks = 0;
    long value = 0;

  protected:
    void wire(SixteenTimers& c) override {
        c.step.onTick = [this] { ++value; };
        for (auto& t : c.timers)
            t->onTick = [this, &c] {
                ++ticks;
                c.label.setCaption(std::to_string(busy_ ? ticks : value));
            };
    }

  private:
    bool busy_;
};

void run(benchmark::State& state, bool busy) {
    ui::SeededRandom random(1);
    ui::Runtime runtime(random);
    ui::HeadlessHost host(runtime);
    // On the heap: with the screen on the stack, GCC 12 at -O3 inlines its destruction here and
    // warns falsely that its controls may be used uninitialised.
    auto poller = std::make_unique<Poller>(runtime, busy);
    poller->show();
    const std::int64_t start = host.now();
    for (auto _ : state)
        host.wait(1000);  // one virtual second per iteration
    const double virtualMs = static_cast<double>(host.now() - start);
    state.counters["virtual_ms_per_wall_ms"] =
        benchmark::Counter(virtualMs / 1000.0, benchmark::Counter::kIsRate);
    state.counters["ticks_per_virtual_s"] = static_cast<double>(poller->ticks) / virtualMs * 1000;
}

void HeadlessSixteenPollers(benchmark::State& state) {
    run(state, false);
}
void HeadlessSixteenBusyTimers(benchmark::State& state) {
    run(state, true);
}
BENCHMARK(HeadlessSixteenPollers)->Unit(benchmark::kMicrosecond);
BENCHMARK(HeadlessSixteenBusyTimers)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
