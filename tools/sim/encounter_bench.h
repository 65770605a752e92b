// The encounter check measured: many steps of the hero on the headless host, counting what
// each check brings, against the wall clock.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

namespace vandrosk {

// What one check brings, as the player sees it, by index: each monster family of the roster
// in its order (a family is a kind whatever the level: "lizard kind", "Giant Slug"), the
// bosses, the find roll made (whatever it found), each find of the find table, and no notice.
int outcomeCount();
const std::string& outcomeName(int outcome);
int bossOutcome();
int findRollOutcome();
int noNoticeOutcome();

// The share of checks that bring an outcome on a level (1 or 2), from the chance of each roll
// value and the roster's and the find table's numbers.
double expectedShare(int outcome, int level);

struct EncounterTally {
    long checks = 0;
    std::vector<long> counts;  // by outcome
    std::vector<long> rolls;   // how often each encounter number was rolled, by number
    double seconds = 0;        // wall time of the checks
};

// Runs `checks` encounter checks of the real dungeon screen on a level, on virtual time, with a
// seeded generator: each is a step (down and up again, far from the door), one millisecond
// for the door watch and the check to tick, and the end of any notice it opened.
EncounterTally countEncounters(int level, long checks, std::uint64_t seed);

// `vandrosk-sim encounters -n N --seed S`: N checks, half on each level; prints the rate and
// the measured share of each outcome beside its expected share, as text or one JSON object.
// Returns the exit status.
int encounterBench(std::ostream& out, long checks, std::uint64_t seed, bool json = false);

}  // namespace vandrosk
