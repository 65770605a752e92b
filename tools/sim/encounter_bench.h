// The encounter check measured: many steps of the hero on the headless host, counting what
// each check brings, against the wall clock.
#pragma once

#include <array>
#include <cstdint>
#include <iosfwd>
#include <vector>

namespace vandrosk {

// What one check brings, as the player sees it.
enum class Outcome {
    LizardKind,      // green or dark lizard
    EagleKind,       // Demon Eagle or Gray Demon Eagle
    Slug,            // Giant Slug
    PoisonedLizard,  // Poisoned Lizard
    InfestedBeast,   // Infested Beast
    Boss,            // Hydra or Captain Chaos
    FindRoll,        // the encounter number made the find roll (whatever it found)
    Cash30,
    Cash50,
    Cash100,
    Cash500,
    Herb,
    NoNotice,  // no notice at all
};
inline constexpr int kOutcomeCount = 13;

const char* outcomeName(Outcome o);

// The share of checks that bring `o` on a level (1 or 2), from the chance of each roll value.
double expectedShare(Outcome o, int level);

struct EncounterTally {
    long checks = 0;
    std::array<long, kOutcomeCount> counts{};
    std::vector<long> rolls;  // how often each encounter number was rolled, by number
    double seconds = 0;       // wall time of the checks
};

// Runs `checks` encounter checks of the real dungeon screen on a level, on virtual time, with a
// seeded generator: each is a step (down and up again, far from the door), one millisecond
// for the door watch and the check to tick, and the end of any notice it opened.
EncounterTally countEncounters(int level, long checks, std::uint64_t seed);

// `vandrosk-sim encounters [N] [SEED]`: N checks, half on each level; prints the rate and the
// measured share of each outcome beside its expected share. Returns the exit status.
int encounterBench(std::ostream& out, long checks, std::uint64_t seed);

}  // namespace vandrosk
