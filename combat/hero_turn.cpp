// The hero's side of a fight: Attack's swing and strike, Defend, the item buttons, Skip Turn,
// the leave-game question and Close Window. Each action hands the turn to the monster, either
// at once (Timer5) or after the monster's flinch (Timer4); against a boss it also starts the
// boss's idle animation (Timer6). The only guards are the ones below: the timers otherwise
// interleave freely, so a new swing can run beside the monster's turn.
#include "combat/fight_tables.h"
#include "shell/game.h"

namespace vandrosk {

using namespace ui;

void FightScreen::attackClick() {
    FightControls& c = ui();
    if (c.Timer5.enabled()) return;  // the monster is winding up
    c.Timer1.setEnabled(true);
}

// One step of the swing, 200 ms apart; the strike follows its last step.
void FightScreen::Timer1Tick() {
    FightControls& c = ui();
    f_.intSwing = nearest(f_.intSwing + 1.0);
    if (f_.intSwing < 1 || f_.intSwing >= static_cast<Integer>(std::size(kSwing))) return;
    const SwingStep& step = kSwing[f_.intSwing];
    if (step.hide >= 0) c.you[step.hide].setVisible(false);
    if (step.line2 == 0) c.Line2.setVisible(false);
    if (step.show >= 0) c.you[step.show].setVisible(true);
    if (step.line2 == 1) c.Line2.setVisible(true);
    if (step.ends) {
        f_.intSwing = 0;
        c.Timer1.setEnabled(false);
        c.Timer2.setEnabled(true);
    }
}

// The strike: the hit test and, on a hit, the damage.
void FightScreen::Timer2Tick() {
    FightControls& c = ui();
    Runtime& rt = game_.runtime;
    rt.reseed();
    f_.intChance = heroChance(s_.intAtt, f_.intWeaponAtt, f_.intMonDef);
    f_.intRoll = hitRoll(rt.rnd());
    if (hits(f_.intRoll, f_.intChance)) {
        f_.intDamage = blow(kHeroDamage, double(s_.intStr) * f_.intWeaponStr, rt.rnd());
        if (const BossRow* boss = bossOf(s_.intBoss))
            c.message.setCaption(std::string(boss->title) + " takes " + text(f_.intDamage) +
                                 " of damage!!");
        f_.intHurtWho = 1;
        c.Timer4.setEnabled(true);
        c.Timer2.setEnabled(false);
        // It may fall below 0: the fight monitor makes that the kill on its next tick.
        f_.intMonCur = nearest(double(f_.intMonCur) - f_.intDamage);
        idleIfBoss();
    } else {
        c.message.setCaption("Missed");
        c.Timer5.setEnabled(true);
        c.Timer2.setEnabled(false);
        idleIfBoss();
    }
}

// Defend: a raise of the hero's defense that lasts until the fight monitor takes it back at a
// kill. Rounded both ways, so it can change the defense for good.
void FightScreen::Command2Click() {
    FightControls& c = ui();
    c.message.setCaption("You temporarily increase your defense");
    f_.intDefending = 1;
    f_.intDefSaved = s_.intDef;
    s_.intDef = nearest(s_.intDef * kDefendRaise + s_.intDef);
    c.Command2.setEnabled(false);
    idleIfBoss();
    c.Timer5.setEnabled(true);
}

void FightScreen::itemClick() {
    FightControls& c = ui();
    const bool show = !c.herbbut.visible();
    c.herbbut.setVisible(show);
    c.kingabut.setVisible(show);
    // A player who cannot see the two buttons appear hears what they offer, in their own words.
    if (show)
        game_.runtime.speech().announce(*this, c.herbbut.caption() + ", " + c.kingabut.caption());
}

void FightScreen::herbbutClick() {
    FightControls& c = ui();
    // No herb left: nothing at all happens, whatever the button's state. The fight monitor
    // disables the button only on its next tick, so a click can come first (the fight's first
    // millisecond, or the status panel eating the last herb in the same millisecond); the count
    // never goes below 0, which would leave the button enabled and every herb healing for good.
    if (s_.intHerbs <= 0) return;
    if (c.Timer5.enabled() || c.Timer1.enabled()) {
        // Not now: the buttons go away and no herb is used.
        c.herbbut.setVisible(false);
        c.kingabut.setVisible(false);
        return;
    }
    s_.intHerbs = nearest(s_.intHerbs - 1.0);
    f_.intHerbHeal = rolled(kHerbHeal, game_.runtime.rnd());
    c.message.setCaption("You eat a herb and heal " + text(f_.intHerbHeal) + " hp.");
    s_.intMyCur = nearest(double(s_.intMyCur) + f_.intHerbHeal);
    c.Timer5.setEnabled(true);
    idleIfBoss();
    // The message keeps the amount rolled even where the cap takes part of it away.
    if (s_.intMyCur > s_.intMyMax) s_.intMyCur = s_.intMyMax;
    c.herbbut.setVisible(false);
    c.kingabut.setVisible(false);
}

// The kinga potion: damage to the monster, a weakening once per fight, and a heal.
void FightScreen::kingabutClick() {
    FightControls& c = ui();
    // No potion left: nothing at all happens, whatever the button's state (the store may sell
    // the last one back in the millisecond before the fight monitor disables the button). The
    // count never goes below 0.
    if (s_.intKinga <= 0) return;
    if (c.Timer1.enabled() || c.Timer5.enabled()) return;  // not now; the buttons stay
    Runtime& rt = game_.runtime;
    s_.intKinga = nearest(s_.intKinga - 1.0);
    f_.intKingaRoll = rolled(kKingaRoll, rt.rnd());
    if (f_.intKingaRoll == kStrongKinga)  // one time in eight, a strong one
        f_.intDamage = rolled(kKingaStrong, rt.rnd());
    else
        f_.intDamage = rolled(kKingaWeak, rt.rnd());
    f_.intMonCur = nearest(double(f_.intMonCur) - f_.intDamage);
    if (f_.intKingaUsed == 0) {
        f_.intMonAtt = single(f_.intMonAtt * kKingaAttWeakening);
        f_.intKingaUsed = 1;
        f_.intMonStr = single(f_.intMonStr * kKingaStrWeakening);
    }
    s_.intMyCur = nearest(s_.intMyCur + rt.rnd() * kKingaHeal.span + kKingaHeal.base);
    if (s_.intMyCur > s_.intMyMax) s_.intMyCur = s_.intMyMax;
    c.message.setCaption("The Kinga Potion heals, weakens, and do " + text(f_.intDamage) +
                         " dmg at the enemy!!");
    c.Timer5.setEnabled(true);
    idleIfBoss();
    c.kingabut.setVisible(false);
    c.herbbut.setVisible(false);
}

// Skip Turn: the one action left to a paralysed hero.
void FightScreen::skipClick() {
    FightControls& c = ui();
    c.message.setCaption("You skip your turn!");
    c.Timer5.setEnabled(true);
    idleIfBoss();
    if (s_.intPara == 1) s_.intPara = 0;
}

// Esc: the question whether to leave the game. The fight goes on behind the box.
void FightScreen::exitClick() {
    const Answer a = game_.runtime.messageBox(
        "Pressing escape will make you leave the game. Are you sure you wanna do that?",
        versionTitle(s_), Buttons::YesNo);
    f_.intAnswer = a == Answer::Yes ? 6 : 7;
    if (a == Answer::Yes) game_.runtime.end();
}

// Close Window, after a won fight: back to the dungeon.
void FightScreen::Command1Click() {
    f_.intMonCur = 0;
    f_.intMonMax = 0;
    s_.intFighter = 0;
    close();
    game_.Form1.show();
    game_.Form1.setEnabled(true);
}

}  // namespace vandrosk
