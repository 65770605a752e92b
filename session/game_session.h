// One game on the headless host: its random source, runtime, host and game, built the same way
// for the script driver, every mode of the simulator, the benchmarks and the tests.
#pragma once

#include <cstdint>

#include "shell/game.h"
#include "ui/headless/headless_host.h"
#include "ui/random.h"
#include "ui/runtime.h"

namespace vandrosk {

class GameSession {
  public:
    // The random source draws queued values first, then from the seeded generator: with an
    // empty queue the same seed plays the same game.
    explicit GameSession(std::uint64_t seed = 0)
        : random(seed), runtime(random), host(runtime), game(runtime) {}
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    ui::ScriptedRandom random;
    ui::Runtime runtime;
    ui::HeadlessHost host;
    Game game;
};

}  // namespace vandrosk
