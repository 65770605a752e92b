// The fight state: the fight screen's own record of values. It is zero at program start and
// outlives every closing of the fight screen; nothing ever resets it as a whole, so each field
// carries into the next fight until a step of the fight writes it. Its two public values,
// intBoss and intPara, live with the game state (the encounter notice and the game-over screen
// write them).
#pragma once

#include "shell/game_state.h"

namespace vandrosk {

// In declared order:
//   intSwing      step counter of the swing, back to 0 at the swing's end
//   intMonMax     the monster's starting hit points
//   intMonCur     the monster's current hit points
//   intMonDef     the monster's defense: lowers the hero's hit chance
//   intMonStr     the monster's strength: scales its damage (the first kinga weakens it)
//   intChance     hit threshold 2 to 8 of the latest hit test, the hero's or the monster's
//   intCount      loop index of the set-up's frame copy; 5 after every set-up
//   intRoll       roll of the latest hit test, 1 <= roll < 11
//   intDamage     the latest damage dealt by either side, the kinga's included
//   intMonWait    tick counter of the monster's wind-up
//   intDefending  1 while Defend's raise of the hero's defense is in force
//   intDefSaved   the hero's defense just before Defend raised it
//   intMonAtt     the monster's attack: raises its hit chance (the first kinga weakens it)
//   intHurtWho    who was just hit: 1 the monster, 2 the hero, 0 nobody
//   intWeaponAtt  the weapon's hit factor
//   intWeaponStr  the weapon's damage factor
//   intReward     cash paid for the latest kill
//   intHerbHeal   hit points rolled by the latest herb
//   intBossMove   the boss's move roll
//   intKingaUsed  1 once the kinga's weakening has been applied in this fight
//   intKingaRoll  the kinga's roll, 1 to 9
//   intChaosHeal  hit points Captain Chaos healed
//   intAnswer     answer to the leave-game question: 6 Yes, 7 No
#define VANDROSK_FIGHT_STATE(X) \
    X(Integer, intSwing)        \
    X(Integer, intMonMax)       \
    X(Integer, intMonCur)       \
    X(Single, intMonDef)        \
    X(Single, intMonStr)        \
    X(Integer, intChance)       \
    X(Integer, intCount)        \
    X(Single, intRoll)          \
    X(Integer, intDamage)       \
    X(Integer, intMonWait)      \
    X(Integer, intDefending)    \
    X(Integer, intDefSaved)     \
    X(Single, intMonAtt)        \
    X(Integer, intHurtWho)      \
    X(Single, intWeaponAtt)     \
    X(Single, intWeaponStr)     \
    X(Integer, intReward)       \
    X(Integer, intHerbHeal)     \
    X(Integer, intBossMove)     \
    X(Integer, intKingaUsed)    \
    X(Integer, intKingaRoll)    \
    X(Integer, intChaosHeal)    \
    X(Integer, intAnswer)

struct FightState {
    VANDROSK_FIGHT_STATE(UI_VALUE_FIELD)
    bool operator==(const FightState&) const = default;
};
UI_VALUE_LIST(FightState, VANDROSK_FIGHT_STATE)

}  // namespace vandrosk
