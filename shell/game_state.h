// The shared values through which the screens of the game talk to each other.
#pragma once

#include <string>
#include <vector>

#include "ui/numbers.h"
#include "ui/values.h"

namespace vandrosk {

using ui::Integer;
using ui::Single;
using ui::ValueRef;

// The game state, grouped by the screen that owns each value, in declared order. Every value
// starts at 0 or "".
#define VANDROSK_GAME_STATE(X)                        \
    /* Dungeon screen (Form1) */                      \
    X(Integer, IntX)                                  \
    X(Integer, IntY)                                  \
    X(std::string, intLastPosition)                   \
    X(Integer, intChecker)                            \
    X(Integer, intFighter)                            \
    X(Integer, intStr)                                \
    X(Integer, intAtt)                                \
    X(Integer, intDef)                                \
    X(Integer, intMyCur)                              \
    X(Integer, intMyMax)                              \
    X(Integer, intHerbs)                              \
    X(Integer, intKinga)                              \
    X(Integer, intPartFighter)                        \
    X(Integer, intContinues)                          \
    X(Integer, intLevel)                              \
    X(Integer, intMonFin)                             \
    X(std::string, intVersion)                        \
    /* Encounter notice (Form2) */                    \
    X(Integer, intCheck1)                             \
    X(Integer, intBossOr)                             \
    /* Fight screen (Form3): its two public values */ \
    X(Integer, intBoss)                               \
    X(Integer, intPara)                               \
    /* Outfitting screen (Form6) */                   \
    X(Integer, intCash)                               \
    X(Integer, intSwords)

struct GameState {
    VANDROSK_GAME_STATE(UI_VALUE_FIELD)
    bool operator==(const GameState&) const = default;
};
UI_VALUE_LIST(GameState, VANDROSK_GAME_STATE)

// "Vandrosk " followed by the version: the caption and box title the game builds everywhere.
inline std::string versionTitle(const GameState& s) {
    return "Vandrosk " + s.intVersion;
}

}  // namespace vandrosk
