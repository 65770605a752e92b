// The simulated player's habits, shared by every mode of the simulator and its benchmarks:
// the weapons' names, the hero as a new game outfits it, and whether anyone in a fight acts.
#pragma once

#include <array>
#include <cstddef>

#include "combat/fight_screen.h"
#include "shell/armoury.h"
#include "shell/game.h"
#include "shell/game_state.h"

namespace vandrosk::player {

// The weapons by the short names the tools give them, in the order of their numbers
// (intSwords): the armoury's.
inline constexpr auto kWeaponNames = [] {
    std::array<const char*, std::size(kWeapons)> names{};
    for (std::size_t i = 0; i < names.size(); ++i)
        names[i] = kWeapons[i].tool;
    return names;
}();

// The hero as Start Game leaves a new game with a weapon bought and nothing else: 5 strength,
// attack and defense, 15 hit points, two herbs, no kinga potion, 1200 dollars left when the
// weapon is the dagger.
void newHero(GameState& s, Integer weapon);

// Whether a fighter acts: the hero's swing or strike, a flinch, or the monster's turn.
bool anyoneActs(const FightControls& c);

// The key that walks the hero toward the door in the middle of the top wall: along the bottom
// first ('a' or 'd'), then up ('w').
int keyTowardDoor(Game& g);

}  // namespace vandrosk::player
