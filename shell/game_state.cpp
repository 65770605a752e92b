/*
 * Pairs each game state value's name with a pointer to it in the given state, so a value can be
 * found and read or changed by its name.
 */
#include "shell/game_state.h"

namespace vandrosk {

// The entries follow the order the state declares its fields. Every pointer points into s, so the
// list is only valid while s exists.
std::vector<ValueRef> values(GameState& s) {
    return {
        {"IntX", &s.IntX},
        {"IntY", &s.IntY},
        {"intLastPosition", &s.intLastPosition},
        {"intChecker", &s.intChecker},
        {"intFighter", &s.intFighter},
        {"intStr", &s.intStr},
        {"intAtt", &s.intAtt},
        {"intDef", &s.intDef},
        {"intMyCur", &s.intMyCur},
        {"intMyMax", &s.intMyMax},
        {"intHerbs", &s.intHerbs},
        {"intKinga", &s.intKinga},
        {"intPartFighter", &s.intPartFighter},
        {"intContinues", &s.intContinues},
        {"intLevel", &s.intLevel},
        {"intMonFin", &s.intMonFin},
        {"intVersion", &s.intVersion},
        {"intCheck1", &s.intCheck1},
        {"intBossOr", &s.intBossOr},
        {"intBoss", &s.intBoss},
        {"intPara", &s.intPara},
        {"intCash", &s.intCash},
        {"intSwords", &s.intSwords},
    };
}

}  // namespace vandrosk
