#include "tools/sim/player.h"

namespace vandrosk::player {

void newHero(GameState& s, Integer weapon) {
    s.intStr = s.intAtt = s.intDef = 5;
    s.intMyMax = s.intMyCur = 15;
    s.intHerbs = 2;
    s.intKinga = 0;
    s.intSwords = weapon;
    s.intPara = 0;
    s.intBoss = 0;
}

bool anyoneActs(const FightControls& c) {
    return c.Timer1.enabled() || c.Timer2.enabled() || c.Timer4.enabled() || c.Timer5.enabled();
}

}  // namespace vandrosk::player
