// One game: its random source, runtime, host and the game itself, built in that order and the
// same way for every front end: the real window (the Qt host), the web page (the web host), and
// the script driver, every mode of the simulator, the benchmarks and the tests (the headless
// host).
#pragma once

#include <cstdint>
#include <utility>

#include "shell/game.h"
#include "ui/headless/headless_host.h"
#include "ui/random.h"
#include "ui/runtime.h"

namespace vandrosk {

// `Host` is the host the runtime talks to (ui::HeadlessHost, ui::QtHost, ui::WebHost).
// `RandomSource` is the random source the session owns, built from the constructor's first
// argument (a seed); or a reference to one kept elsewhere (`ui::Random&`), for a source built
// before the game (the game's window reading the clock, through the recorder when it records).
template <class Host, class RandomSource = ui::ScriptedRandom>
class Session {
  public:
    // `randomArg` builds the random source; `hostArgs` follow the runtime into the host (the web
    // host's page).
    template <class RandomArg, class... HostArgs>
    explicit Session(RandomArg&& randomArg, HostArgs&... hostArgs)
        : random(std::forward<RandomArg>(randomArg)),
          runtime(random),
          host(runtime, hostArgs...),
          game(runtime) {}
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    RandomSource random;
    ui::Runtime runtime;
    Host host;
    Game game;
};

// The game on virtual time. The random source draws queued values first, then from the seeded
// generator: with an empty queue the same seed plays the same game.
using GameSession = Session<ui::HeadlessHost, ui::ScriptedRandom>;

}  // namespace vandrosk
