// The fight monitor (Timer3, every millisecond): it keeps the hit-point labels and the hero's
// buttons up to date and finds the end of the fight, the kill or the hero's death.
#include "combat/fight_tables.h"
#include "shell/game.h"

namespace vandrosk {

using namespace ui;

namespace {

constexpr Color kRed{255, 0, 0};

std::string fraction(Integer cur, Integer max) {
    return text(cur) + "/" + text(max);
}

}  // namespace

void FightScreen::Timer3Tick() {
    FightControls& c = ui();
    game_.runtime.reseed();

    c.herbbut.setCaption("Herbs(" + text(s_.intHerbs) + ")");
    c.kingabut.setCaption("Kingas(" + text(s_.intKinga) + ")");
    // Only a new fight enables them again.
    if (s_.intHerbs == 0) c.herbbut.setEnabled(false);
    if (s_.intKinga == 0) c.kingabut.setEnabled(false);

    c.Label2.setForeColor(f_.intMonCur <= f_.intMonMax / 3.0 ? kRed : kBlack);
    if (f_.intMonCur <= 0) kill(c);
    c.Label2.setCaption(fraction(f_.intMonCur, f_.intMonMax));

    // At exactly a third the hero's label keeps the colour it had.
    if (s_.intMyMax / 3.0 > s_.intMyCur)
        c.Label3.setForeColor(kRed);
    else if (s_.intMyMax / 3.0 < s_.intMyCur)
        c.Label3.setForeColor(kBlack);
    if (s_.intMyCur < 1) {
        death(c);
        if (!isOpen()) return;
    }
    c.Label3.setCaption(fraction(s_.intMyCur, s_.intMyMax));

    if (f_.intMonCur == 0) {
        c.skip.setEnabled(false);
        return;
    }
    c.skip.setEnabled(true);
    if (s_.intPara == 1) {
        // Paralysed: Skip Turn is all the hero can do.
        c.attack.setEnabled(false);
        c.Command2.setEnabled(false);
        c.item.setEnabled(false);
        c.herbbut.setVisible(false);
        c.kingabut.setVisible(false);
    } else if (s_.intPara == 0) {
        c.attack.setEnabled(true);
        c.item.setEnabled(true);
        if (f_.intDefending == 0) c.Command2.setEnabled(true);  // Defend, once per fight
    }
}

// The monster is dead: the reward, and the fight ends. Runs once, as it stops the monitor.
void FightScreen::kill(FightControls& c) {
    Runtime& rt = game_.runtime;
    f_.intMonCur = 0;
    c.Label2.setCaption(fraction(0, f_.intMonMax));
    if (const BossRow* boss = bossOf(s_.intBoss)) {
        c.message.setCaption(boss->killHead + text(f_.intDamage) + boss->killTail);
        // A reward without a span is fixed: nothing is drawn for it.
        f_.intReward = boss->reward.span > 0
                           ? nearest(rt.rnd() * boss->reward.span + boss->reward.base)
                           : nearest(boss->reward.base);
        c.casher.setCaption("You got $" + text(f_.intReward) + " for killing " + boss->paidFor +
                            "!!");
        if (boss->boss != 0) {
            c.Timer6.setEnabled(false);
            s_.intBoss = 0;
            // The hero back at the start; after the Hydra, level 2 opens ("2" on the door).
            game_.Form1.bossKilled(boss->opensLevel);
            if (boss->raise != 0) c.enemypic.setTop(c.enemypic.top() + boss->raise);
        }
    }
    f_.intKingaUsed = 0;
    c.Timer5.setEnabled(false);
    c.casher.setVisible(true);
    s_.intCash = nearest(double(s_.intCash) + f_.intReward);
    c.Timer2.setEnabled(false);
    c.attack.setEnabled(false);
    c.Command2.setEnabled(false);
    c.item.setEnabled(false);
    c.Line3.setVisible(false);
    c.herbbut.setVisible(false);
    c.kingabut.setVisible(false);
    if (f_.intDefending == 1) {
        // Defend's raise given back, rounded: it may leave the defense changed for good.
        s_.intDef = nearest(s_.intDef - defendGiveBack(f_.intDefSaved));
        f_.intDefending = 0;
    }
    c.Command1.setVisible(true);
    c.Timer3.setEnabled(false);
}

// The hero is dead. The box is shown once per death: the monitor is not entered again while it
// waits on it. A Defend in force is not given back; it lasts into the next fight.
void FightScreen::death(FightControls& c) {
    s_.intMyCur = 0;
    c.Label3.setCaption(fraction(0, s_.intMyMax));
    game_.runtime.messageBox("O well, you died...", "Game Over", Buttons::Ok);
    s_.intMyCur = s_.intMyMax;
    s_.intFighter = 0;
    if (isOpen()) hide();
    game_.Form8.show();
    f_.intKingaUsed = 0;
}

}  // namespace vandrosk
