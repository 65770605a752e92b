// How fast the headless host runs the game's kind of load: sixteen running 1 ms timers whose
// handlers update a label, pumped every virtual millisecond. Prints virtual ms per wall ms.
#include <benchmark/benchmark.h>

#include <string>

#include "ui/headless/headless_host.h"
#include "ui/random.h"
#include "ui/runtime.h"
#include "ui/screen.h"

namespace {

struct SixteenTimers {
    explicit SixteenTimers(ui::Screen& s) : label(s, ui::Kind::Label, "label", {.width = 900}) {
        for (int i = 0; i < 16; ++i)
            timers[i].emplace(s, ui::Kind::Timer, "Timer", ui::Props{.interval = 1}, i);
    }
    ui::Control label;
    std::optional<ui::Control> timers[16];
};

class Poller : public ui::Form<SixteenTimers> {
public:
    explicit Poller(ui::Runtime& rt) : Form(rt, "Poller", ui::ScreenDesign{}) {}
    long counter = 0;

protected:
    void wire(SixteenTimers& c) override {
        for (auto& t : c.timers)
            t->onTick = [this, &c] {
                // A poller: copies a value into a label, as the game's 1 ms timers do.
                ++counter;
                c.label.setCaption(std::to_string(counter & 1023));
            };
    }
};

void HeadlessSixteenOneMsTimers(benchmark::State& state) {
    ui::SeededRandom random(1);
    ui::Runtime runtime(random);
    ui::HeadlessHost host(runtime);
    Poller poller(runtime);
    poller.show();
    const std::int64_t start = host.now();
    for (auto _ : state) host.wait(1000);  // one virtual second per iteration
    const double virtualMs = static_cast<double>(host.now() - start);
    state.counters["virtual_ms_per_wall_ms"] =
        benchmark::Counter(virtualMs / 1000.0, benchmark::Counter::kIsRate);
    state.counters["ticks"] = static_cast<double>(poller.counter);
}
BENCHMARK(HeadlessSixteenOneMsTimers)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
