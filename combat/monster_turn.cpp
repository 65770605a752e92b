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

// A boss move with its damage and message; the heal is handled apart.
std::string chaosMessage(Integer move, Integer damage) {
    const std::string n = text(damage);
    if (move == kChaosParalyseMoves[0] || move == kChaosParalyseMoves[1])
        return "Cpt. Chaos hits you " + n + " damage and paralizes you!!";
    if (move == kChaosFirestormMove)
        return "Cpt. Chaos uses the Firestorm and hits you " + n + "dmg!!";
    return "Captain Chaos hits you " + n + " damage!!";
}

}  // namespace

// One tick of the monster's turn: five ticks of wind-up, then the strike.
void FightScreen::Timer5Tick() {
    FightControls& c = ui();
    Runtime& rt = game_.runtime;
    c.Line3.setVisible(true);
    f_.intMonWait = nearest(f_.intMonWait + 1.0);
    if (f_.intMonWait <= kWindUpTicks) return;
    f_.intMonWait = 0;

    f_.intChance = nearest(double(f_.intMonAtt) * kMonsterAttFactor - s_.intDef / kHeroDefDivisor);
    if (f_.intChance < kMinChance) f_.intChance = kMinChance;
    if (f_.intChance > kMaxChance) f_.intChance = kMaxChance;
    f_.intRoll = single(rt.rnd() * kHitRoll.span + kHitRoll.base);

    if (f_.intRoll <= f_.intChance) {
        switch (s_.intBoss) {
            case 1:
                f_.intBossMove = nearest(rt.rnd() * kHydraMove.span + kHydraMove.base);
                f_.intDamage =
                    nearest(f_.intMonStr * kHydraDamage.factor * rt.rnd() + kHydraDamage.base);
                if (f_.intBossMove == kHydraParalyse) {
                    c.message.setCaption("Hydra hits you " + text(f_.intDamage) +
                                         " and paralizes you for 1 turn!!");
                    s_.intPara = 1;
                } else {
                    c.message.setCaption("Hydra hits you " + text(f_.intDamage) + " damage!!");
                }
                break;
            case 2:
                f_.intBossMove = nearest(rt.rnd() * kChaosMove.span + kChaosMove.base);
                if (f_.intBossMove == kChaosHealMove) {
                    // The heal: no limit, it may lift him above his starting hit points.
                    f_.intChaosHeal = nearest(rt.rnd() * kChaosHeal.span + kChaosHeal.base);
                    f_.intDamage = 0;
                    f_.intMonCur = nearest(double(f_.intMonCur) + f_.intChaosHeal);
                    c.message.setCaption("Captain Chaos heals " + text(f_.intChaosHeal) + " hp!!");
                    break;
                }
                if (f_.intBossMove == kChaosFirestormMove)
                    f_.intDamage =
                        nearest(f_.intMonStr * kFirestorm.factor * rt.rnd() + kFirestorm.base);
                else
                    f_.intDamage =
                        nearest(f_.intMonStr * kChaosDamage.factor * rt.rnd() + kChaosDamage.base);
                if (f_.intBossMove == kChaosParalyseMoves[0] ||
                    f_.intBossMove == kChaosParalyseMoves[1])
                    s_.intPara = 1;
                c.message.setCaption(chaosMessage(f_.intBossMove, f_.intDamage));
                break;
            default:
                f_.intDamage =
                    nearest(f_.intMonStr * kMonsterDamage.factor * rt.rnd() + kMonsterDamage.base);
                c.message.setCaption("The monster hits you " + text(f_.intDamage) + " damage!!");
                break;
        }
        // The hero may fall below 1 here: the fight monitor finds the death on its next tick.
        s_.intMyCur = nearest(double(s_.intMyCur) - f_.intDamage);
        f_.intHurtWho = 2;
        if (f_.intDamage > 0) c.Timer4.setEnabled(true);
    } else {
        switch (s_.intBoss) {
            case 1:
                c.message.setCaption("Hydra Missed!!");
                break;
            case 2:
                c.message.setCaption("Captain Chaos missed!!");
                break;
            default:
                c.message.setCaption("The monster missed!!!");
                break;
        }
    }
    c.Line3.setVisible(false);
    c.Timer5.setEnabled(false);
}

// One tick of the flinch: the monster's first, then the hero's. Each flinch shows the hit
// picture for one tick and puts the normal one back on the next.
void FightScreen::Timer4Tick() {
    FightControls& c = ui();
    if (f_.intHurtWho == 1) {
        if (const FoeRow* row = currentMonster()) {
            Control& normal = c.*row->picture;
            Control& hit = c.*row->hit;
            if (shows(c.enemypic, normal)) {
                c.enemypic.setPicture(hit.picture());
            } else if (shows(c.enemypic, hit)) {
                c.enemypic.setPicture(normal.picture());
                // A visible reward line means the monster is dead: it does not act again.
                if (!c.casher.visible()) c.Timer5.setEnabled(true);
                if (row->extra == FlinchExtra::ClearHurt) f_.intHurtWho = 0;
                if (row->extra == FlinchExtra::Idle) c.Timer6.setEnabled(true);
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

// One tick of a boss's idle animation: the Hydra sways its heads once, Captain Chaos runs
// through his three frames at a quicker pace.
void FightScreen::Timer6Tick() {
    FightControls& c = ui();
    if (s_.intBoss == 1) {
        if (shows(c.enemypic, c.hydra)) {
            c.enemypic.setPicture(c.hydra2.picture());
        } else if (shows(c.enemypic, c.hydra2)) {
            c.enemypic.setPicture(c.hydra.picture());
            c.Timer6.setEnabled(false);
        }
    } else if (s_.intBoss == 2) {
        c.Timer6.setInterval(330);
        if (shows(c.enemypic, c.chaos1)) {
            c.enemypic.setPicture(c.chaos2.picture());
        } else if (shows(c.enemypic, c.chaos2)) {
            c.enemypic.setPicture(c.chaos3.picture());
        } else if (shows(c.enemypic, c.chaos3)) {
            c.enemypic.setPicture(c.chaos1.picture());
            c.Timer6.setInterval(700);
            c.Timer6.setEnabled(false);
        }
    }
}

}  // namespace vandrosk
