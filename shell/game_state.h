// The shared values through which the screens of the game talk to each other.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "ui/numbers.h"

namespace vandrosk {

using ui::Integer;
using ui::Single;

struct GameState {
    // Dungeon screen (Form1)
    Integer IntX = 0;
    Integer IntY = 0;
    std::string intLastPosition;
    Integer intChecker = 0;
    Integer intFighter = 0;
    Integer intStr = 0;
    Integer intAtt = 0;
    Integer intDef = 0;
    Integer intMyCur = 0;
    Integer intMyMax = 0;
    Integer intHerbs = 0;
    Integer intKinga = 0;
    Integer intPartFighter = 0;
    Integer intContinues = 0;
    Integer intLevel = 0;
    Integer intMonFin = 0;
    std::string intVersion;
    // Encounter notice (Form2)
    Integer intCheck1 = 0;
    Integer intBossOr = 0;
    // Fight screen (Form3)
    Integer intBoss = 0;
    Integer intPara = 0;
    // Outfitting screen (Form6)
    Integer intCash = 0;
    Integer intSwords = 0;

    bool operator==(const GameState&) const = default;
};

// A named value of the game, as the script driver and tests reach it.
struct ValueRef {
    const char* name;
    std::variant<Integer*, Single*, std::string*> value;
};

std::vector<ValueRef> values(GameState& s);

// "Vandrosk " followed by the version: the caption and box title the game builds everywhere.
inline std::string versionTitle(const GameState& s) {
    return "Vandrosk " + s.intVersion;
}

}  // namespace vandrosk
