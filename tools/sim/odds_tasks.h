// The odds' tasks: each plays games through the simulated player's clicks and keys, with a
// seeded generator, and counts one kind of roll as the real handlers draw it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tools/sim/odds_tables.h"

namespace vandrosk::sim::odds {

class Rig;

struct Task {
    std::string name;
    std::function<void(Rig&, long long)> run;
};

// Every task, each drawing `n` rolls of its kind.
std::vector<Task> tasks(long long n);

// Plays a task on a game of its own from `seed`, its draws counted into `counts`.
void play(const Task& task, long long index, std::uint64_t seed, Counts& counts);

}  // namespace vandrosk::sim::odds
