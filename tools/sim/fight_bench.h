// Fights measured: many whole fights of the real fight screen on virtual time, for each kind
// of monster and each weapon, played by a plain strategy through the player's clicks.
#pragma once

#include <cstdint>
#include <iosfwd>

namespace vandrosk {

// `vandrosk-sim fights -n N --seed S`: N fights per monster kind and weapon. Prints the fights
// per wall second and the hero's win rate per monster and weapon, as a table or one JSON
// object. Returns the exit status.
int fightBench(std::ostream& out, long fightsPerPair, std::uint64_t seed, bool json = false);

}  // namespace vandrosk
