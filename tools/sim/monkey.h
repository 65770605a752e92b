// The monkey: seeded random player input over every screen, with the game's invariants checked
// after every event. A failure is shortened to a driver script that still fails.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace vandrosk::sim {

// `vandrosk-sim monkey`: returns the exit status (1 when an invariant broke).
int monkeyMode(const std::vector<std::string>& args, std::ostream& out);

}  // namespace vandrosk::sim
