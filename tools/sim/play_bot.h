// The balance bot: whole games from the title screen, played through the player's clicks and
// keys only: outfitting by a named loadout, walking toward the door, fighting by a strategy, and
// continuing after a death while the game-over screen offers it.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

namespace vandrosk::sim {

// What the hero is bought: a weapon (its number 1 to 6), then the rest of the cash spent one
// unit at a time, in turn, on the items named ("str", "att", "def", "hp", "herbs", "kinga").
// Written "dagger+hp" or "crossbow"; a weapon dearer than the cash is paid with the hidden
// bonus. Throws UsageError for a name it does not know.
struct Loadout {
    std::string name;
    int weapon = 1;
    std::vector<std::string> spend;
};
Loadout parseLoadout(const std::string& text);

// How the bot fights: `attack` attacks whenever the hero may (Skip Turn while paralysed);
// `defend-first` also defends once at the start of each fight; `items-below=N` eats a herb (or
// drinks a kinga potion when the herbs are gone) whenever the hero has less than N % of his
// hit points.
struct Strategy {
    std::string name = "attack";
    bool defendFirst = false;
    int itemsBelow = 0;  // percent; 0 never
};
Strategy parseStrategy(const std::string& text);

// One whole game.
struct GameResult {
    bool hydraKilled = false;
    bool chaosKilled = false;  // the game is won
    bool undecided = false;    // still going when the bot gave up on it
    int deaths = 0;
    int continues = 0;
    int steps = 0;
    int fights = 0;
    int cash = 0;               // at the end
    double fightSeconds = 0;    // virtual seconds spent in fights
    double virtualSeconds = 0;  // the whole game
};

GameResult playGame(const Loadout& loadout, const Strategy& strategy, std::uint64_t seed);

// The seed of game `index` of a run with seed `seed`, for loadout number `loadout`: a run
// replays the same games whatever the number of threads.
std::uint64_t gameSeed(std::uint64_t seed, std::uint64_t loadout, std::uint64_t index);

// `vandrosk-sim play`: returns the exit status.
int playMode(const std::vector<std::string>& args, std::ostream& out);

}  // namespace vandrosk::sim
