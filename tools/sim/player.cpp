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

int keyTowardDoor(Game& g) {
    const ui::Control* door = g.Form1.find("door");
    const double doorX = door ? door->left() + door->width() / 2.0 : 0;
    const GameState& s = g.state;
    if (s.IntX > doorX + 250) return 'a';
    if (s.IntX < doorX - 250) return 'd';
    return 'w';
}

}  // namespace vandrosk::player
