// The monster's side of a fight: its turn (Timer5), the flinch of whoever was hit (Timer4) and
// the bosses' idle animation (Timer6). The flinch and the idle animation both set the
// monster's picture; each knows the current frame only by which store it came from, and a tick
// that finds a frame not its own does nothing and waits for the other to put the normal
// picture back.
#include "combat/fight_tables.h"
#include "shell/game.h"

namespace vandrosk {

using namespace ui;

namespace {

constexpr Integer kWindUpTicks = 5;  // silent ticks before the strike on the sixth

// Whether an image shows the picture of a store (by identity, never by pixels).
bool shows(const Control& image, const Control& store) {
    return store.picture() && image.picture() == store.picture();
}

}  // namespace

// An ordinary monster's blow.
void plainBlow(const Blow& b) {
    b.f.intDamage =
        nearest(b.f.intMonStr * kMonsterDamage.factor * b.rt.rnd() + kMonsterDamage.base);
    b.c.message.setCaption("The monster hits you " + text(b.f.intDamage) + " damage!!");
}

// The Hydra's blow: one move in four paralyses the hero for a turn.
void hydraBlow(const Blow& b) {
    b.f.intBossMove = nearest(b.rt.rnd() * kHydraMove.span + kHydraMove.base);
    b.f.intDamage = nearest(b.f.intMonStr * kHydraDamage.factor * b.rt.rnd() + kHydraDamage.base);
    if (b.f.intBossMove == kHydraParalyse) {
        b.c.message.setCaption("Hydra hits you " + text(b.f.intDamage) +
                               " and paralizes you for 1 turn!!");
        b.s.intPara = 1;
    } else {
        b.c.message.setCaption("Hydra hits you " + text(b.f.intDamage) + " damage!!");
    }
}

// Captain Chaos's blow: a heal, the Firestorm, a paralysing blow or a plain one.
void chaosBlow(const Blow& b) {
    FightState& f = b.f;
    f.intBossMove = nearest(b.rt.rnd() * kChaosMove.span + kChaosMove.base);
    if (f.intBossMove == kChaosHealMove) {
        // The heal: no limit, it may lift him above his starting hit points.
        f.intChaosHeal = nearest(b.rt.rnd() * kChaosHeal.span + kChaosHeal.base);
        f.intDamage = 0;
        f.intMonCur = nearest(double(f.intMonCur) + f.intChaosHeal);
        b.c.message.setCaption("Captain Chaos heals " + text(f.intChaosHeal) + " hp!!");
        return;
    }
    const DamageRule& rule = f.intBossMove == kChaosFirestormMove ? kFirestorm : kChaosDamage;
    f.intDamage = nearest(f.intMonStr * rule.factor * b.rt.rnd() + rule.base);
    const bool paralyses =
        f.intBossMove == kChaosParalyseMoves[0] || f.intBossMove == kChaosParalyseMoves[1];
    if (paralyses) b.s.intPara = 1;
    const std::string n = text(f.intDamage);
    if (paralyses)
        b.c.message.setCaption("Cpt. Chaos hits you " + n + " damage and paralizes you!!");
    else if (f.intBossMove == kChaosFirestormMove)
        b.c.message.setCaption("Cpt. Chaos uses the Firestorm and hits you " + n + "dmg!!");
    else
        b.c.message.setCaption("Captain Chaos hits you " + n + " damage!!");
}

// One tick of the monster's turn: five ticks of wind-up, then the strike.
void FightScreen::Timer5Tick() {
    FightControls& c = ui();
    Runtime& rt = game_.runtime;
    c.Line3.setVisible(true);
    f_.intMonWait = nearest(f_.intMonWait + 1.0);
    if (f_.intMonWait <= kWindUpTicks) return;
    f_.intMonWait = 0;

    f_.intChance = monsterChance(f_.intMonAtt, s_.intDef);
    f_.intRoll = hitRoll(rt.rnd());

    // Any other value of intBoss strikes as an ordinary monster.
    const BossRow* boss = bossOf(s_.intBoss);
    if (!boss) boss = bossOf(0);
    if (hits(f_.intRoll, f_.intChance)) {
        boss->blow({s_, f_, c, rt});
        // The hero may fall below 1 here: the fight monitor finds the death on its next tick.
        s_.intMyCur = nearest(double(s_.intMyCur) - f_.intDamage);
        f_.intHurtWho = 2;
        if (f_.intDamage > 0) c.Timer4.setEnabled(true);
    } else {
        c.message.setCaption(boss->missed);
    }
    c.Line3.setVisible(false);
    c.Timer5.setEnabled(false);
    // Said after the blow and both hit points (ui/speech.h): the hero may act again.
    if (s_.intMyCur >= 1) rt.speech().announce(*this, "Your turn");
}

// One tick of the flinch: the monster's first, then the hero's. Each flinch shows the hit
// picture for one tick and puts the normal one back on the next.
void FightScreen::Timer4Tick() {
    FightControls& c = ui();
    if (f_.intHurtWho == 1) {
        if (const MonsterKind* row = currentMonster()) {
            Control& normal = *c.store(row->picture);
            Control& hit = *c.store(row->hit);
            if (shows(c.enemypic, normal)) {
                c.enemypic.setPicture(hit.picture());
            } else if (shows(c.enemypic, hit)) {
                c.enemypic.setPicture(normal.picture());
                // A visible reward line means the monster is dead: it does not act again.
                if (!c.casher.visible()) c.Timer5.setEnabled(true);
                if (row->flinch == FlinchExtra::ClearHurt) f_.intHurtWho = 0;
                if (row->flinch == FlinchExtra::Idle) c.Timer6.setEnabled(true);
                c.Timer4.setEnabled(false);
            }
        }
    }
    if (f_.intHurtWho == 2) {
        if (shows(c.you[0], c.standing)) {
            c.you[0].setPicture(c.youhurt.picture());
        } else if (shows(c.you[0], c.youhurt)) {
            c.you[0].setPicture(c.standing.picture());
            f_.intHurtWho = 0;
            c.Timer4.setEnabled(false);
        }
    }
}

// One tick of a boss's idle animation, by the frames of its boss row: the Hydra sways its heads
// once, Captain Chaos runs through his three frames at a quicker pace.
void FightScreen::Timer6Tick() {
    FightControls& c = ui();
    const BossRow* boss = bossOf(s_.intBoss);
    if (!boss || !boss->idle[0].picture) return;
    if (boss->pace != 0) c.Timer6.setInterval(boss->pace);
    for (const IdleFrame& frame : boss->idle) {
        if (!frame.picture || !shows(c.enemypic, *c.store(frame.picture))) continue;
        c.enemypic.setPicture(c.store(boss->idle[frame.next].picture)->picture());
        if (frame.interval != 0) c.Timer6.setInterval(frame.interval);
        if (frame.stops) c.Timer6.setEnabled(false);
        return;
    }
}

}  // namespace vandrosk
