#include "tools/sim/odds_tasks.h"

#include <algorithm>
#include <ostream>

#include "combat/fight_tables.h"
#include "dungeon/encounter_table.h"
#include "outfit/shop_tables.h"
#include "session/script_driver.h"
#include "shell/armoury.h"
#include "tools/sim/player.h"

namespace vandrosk::sim::odds {

using namespace ui;

// ---- The rig: a game played by the simulated player, with its draws counted -------------------

class Rig {
  public:
    Rig(std::uint64_t seed, Counts& counts)
        : driver_(sink_, sink_),
          player(driver_.session()),
          g(player.game),
          rt(player.runtime),
          host(player.host),
          rnd(player.random),
          s(player.state),
          f(player.fights),
          counts_(counts) {
        rnd.seed(seed);
    }

    void count(const std::string& table, int group, int value) { ++counts_[table][{group, value}]; }

    // A new game outfitted exactly as `h`, then Start Game.
    void outfit(const Hero& h) {
        player.newGame();
        player.outfit(h);
        // Start Game takes the kinga potions from the label, which the screen's refresh keeps up.
        host.wait(2);
        player.click(g.Form6, "sendinginfo");
        host.wait(2);
    }

    FightControls* fight() { return player.fight(); }

    bool busy() {
        FightControls* c = g.Form3.peek();
        return c && Player::anyoneActs(*c);
    }
    // Until neither side acts. A won fight counts as idle: a flinch that the kill left waiting
    // for the boss's idle frame may tick on for ever.
    void waitIdle() {
        while (g.Form3.visible() && busy() && !g.Form3.peek()->Command1.visible() && !rt.ended())
            host.wait(20);
    }

    // A step down or up by the start point, far from the door, and its encounter check.
    void step() {
        player.step(down_ ? 's' : 'w');
        down_ = !down_;
    }

    // Waits out a notice; returns whether a fight followed.
    bool afterNotice() {
        if (!g.Form2.isOpen()) return false;
        while (g.Form2.isOpen() && !rt.ended())
            host.wait(100);
        host.wait(2);  // the set-up has run; the monitor and the repaint tick
        return g.Form3.visible();
    }

    // A meeting with the monster of an encounter number: the check's two draws are queued (one
    // reseed, then the roll that gives the number); the fight's own draws are the generator's.
    bool meet(Integer number) {
        if (!g.Form1.visible() || !g.Form1.enabled()) {
            // The hero is dead, or no step can be made: nothing more to draw here.
            dead = true;
            return false;
        }
        rnd.queue(0);
        rnd.queue((number - kEncounterBase) / s.intMonFin);
        step();
        return afterNotice();
    }

    // Wins the fight at once with queued draws (a sure hit with the most damage), counting the
    // reward of an ordinary monster, and closes it.
    void win() {
        FightControls* c = g.Form3.peek();
        const Integer boss = s.intBoss;
        while (g.Form3.visible() && !c->Command1.visible() && !rt.ended()) {
            waitIdle();
            if (c->Command1.visible()) break;
            if (s.intPara == 1) {
                rt.click(c->skip);
            } else {
                rnd.queue(0);
                rnd.queue(0.999999);
                rt.click(c->attack);
            }
            host.wait(1401);
            waitIdle();
        }
        if (boss == 0) count("reward of a kill", 0, f.intReward);
        if (g.Form3.visible()) rt.click(c->Command1);
    }

    // A fight with the green lizard of level 1 where the hero may move: a new meeting when no
    // fight is on, and a won fight closed, leave the hero nothing to do yet (null).
    FightControls* lizardFight() {
        FightControls* fc = fight();
        if (!fc) {
            meet(kindNamed("green lizard").numbers[0]);
            return nullptr;
        }
        waitIdle();
        if (fc->Command1.visible()) {
            rt.click(fc->Command1);
            return nullptr;
        }
        return fc;
    }

    // Walks to the door, winning the fights on the way, until the boss's fight opens.
    void toBoss() {
        while (alive()) {
            player.step(player.keyTowardDoor());
            if (!afterNotice()) continue;
            if (s.intBoss != 0) return;
            win();
        }
    }

    // Whether the rig can go on: the program runs and the hero lives.
    bool alive() const { return !dead && !g.runtime.ended() && !g.Form8.visible(); }

    std::ostream sink_{nullptr};
    ScriptDriver driver_;
    Player player;
    bool dead = false;
    Game& g;
    Runtime& rt;
    HeadlessHost& host;
    ScriptedRandom& rnd;
    GameState& s;
    FightState& f;

  private:
    Counts& counts_;
    bool down_ = true;
};

namespace {

// ---- The tasks: each draws one kind of roll through the real handlers --------------------------

// The attack that gives the hero threshold `c` with the dagger against the green lizard, and
// the defense that gives the Demon Eagle threshold `c` against the hero.
int attackFor(Integer c) {
    const MonsterLevel& lizard = foeRow("green lizard", 1);
    for (int att = 1; att < 500; ++att) {
        if (heroChance(Integer(att), kWeapons[0].att, lizard.def) == c) return att;
    }
    return -1;
}
int defenseFor(Integer c) {
    const MonsterLevel& eagle = foeRow("Demon Eagle", 1);
    for (int def = 1; def < 500; ++def) {
        if (monsterChance(eagle.att, Integer(def)) == c) return def;
    }
    return -1;
}

}  // namespace

std::vector<Task> tasks(long long n) {
    std::vector<Task> out;
    const Hero strong{.str = 200, .hp = 200, .herbs = 0};
    for (int level = 1; level <= 2; ++level) {
        out.push_back({"encounters level " + std::to_string(level), [=](Rig& r, long long) {
                           r.outfit(strong);
                           if (level == 2) {
                               r.toBoss();
                               r.win();
                           }
                           const std::string t = "encounter level " + std::to_string(level);
                           for (long long i = 0; i < n && r.alive(); ++i) {
                               r.step();
                               r.count(t, 0, r.s.intFighter);
                               if (isFindNumber(r.s.intFighter))
                                   r.count("find roll", 0, r.g.Form1.intFindRoll);
                               if (r.afterNotice()) r.win();
                           }
                       }});
    }
    out.push_back({"finds", [=](Rig& r, long long) {
                       r.outfit(Hero{});
                       for (long long i = 0; i < n && r.alive(); ++i) {
                           r.meet(kFindNumbers[2]);
                           r.count("find roll", 0, r.g.Form1.intFindRoll);
                       }
                   }});
    for (const MonsterKind& row : kRoster)
        for (const MonsterLevel& strength : row.levels) {
            if (strength.level == 0 || strength.span <= 0) continue;  // the bosses' are fixed
            const Integer level = strength.level;
            out.push_back(
                {std::string("hit points of the ") + row.name, [=, &row](Rig& r, long long) {
                     r.outfit(strong);
                     if (level != 1) {
                         r.toBoss();
                         r.win();
                     }
                     const std::string t = std::string("hit points, ") + row.name + " level " +
                                           std::to_string(r.s.intLevel);
                     for (long long i = 0; i < n && r.alive(); ++i) {
                         if (!r.meet(row.numbers[0])) continue;
                         r.count(t, 0, r.f.intMonMax);
                         r.win();
                     }
                 }});
        }
    for (Integer c = kMinChance; c <= kMaxChance; ++c) {
        out.push_back({"hero's hits, threshold " + std::to_string(c), [=](Rig& r, long long) {
                           const Hero h{
                               .att = attackFor(c),
                               .hp = static_cast<int>(std::min<long long>(30000, 4 * n + 100)),
                               .herbs = 0};
                           r.outfit(h);
                           for (long long i = 0; i < n && r.alive();) {
                               FightControls* fc = r.lizardFight();
                               if (!fc) continue;
                               if (!r.rt.click(fc->attack)) {
                                   r.rt.click(fc->skip);
                                   r.waitIdle();
                                   continue;
                               }
                               r.host.wait(1400);
                               while (fc->Timer1.enabled() || fc->Timer2.enabled())
                                   r.host.wait(1);
                               ++i;
                               const bool hit = r.f.intRoll <= r.f.intChance;
                               r.count("hero's hit chance", r.f.intChance, hit);
                               if (hit) r.count(heroDamageTable(h), 0, r.f.intDamage);
                               r.waitIdle();
                           }
                       }});
        out.push_back({"monster's hits, threshold " + std::to_string(c), [=](Rig& r, long long) {
                           const Hero h{
                               .def = defenseFor(c),
                               .hp = static_cast<int>(std::min<long long>(30000, 10 * n + 100)),
                               .herbs = 0};
                           r.outfit(h);
                           while (!r.fight() && r.alive())
                               r.meet(kindNamed("Demon Eagle").numbers[0]);
                           FightControls* fc = r.fight();
                           for (long long i = 0; i < n && fc && r.s.intMyCur > 20;) {
                               r.waitIdle();
                               r.rt.click(fc->skip);
                               r.host.wait(1320);
                               while (fc->Timer5.enabled())
                                   r.host.wait(1);
                               ++i;
                               const bool hit = r.f.intRoll <= r.f.intChance;
                               r.count("monster's hit chance", r.f.intChance, hit);
                               if (hit) r.count("monster's damage (Demon Eagle)", 0, r.f.intDamage);
                           }
                       }});
    }
    for (int boss = 1; boss <= 2; ++boss) {
        out.push_back(
            {boss == 1 ? "Hydra's moves" : "Captain Chaos's moves", [=](Rig& r, long long) {
                 r.outfit(Hero{.str = 200, .hp = 30000, .herbs = 0});
                 r.toBoss();
                 if (boss == 2) {
                     r.win();
                     r.toBoss();
                 }
                 FightControls* fc = r.fight();
                 for (long long i = 0; i < n && fc && r.s.intMyCur > 200 && r.alive();) {
                     r.waitIdle();
                     r.rt.click(fc->skip);
                     r.host.wait(1320);
                     while (fc->Timer5.enabled())
                         r.host.wait(1);
                     if (r.f.intRoll > r.f.intChance) continue;
                     ++i;
                     const int move = r.f.intBossMove;
                     if (boss == 1) {
                         r.count("Hydra's move", 0, move);
                         r.count("Hydra's damage", 0, r.f.intDamage);
                     } else {
                         r.count("Captain Chaos's move", 0, move);
                         if (move == kChaosHealMove)
                             r.count("Captain Chaos's heal", 0, r.f.intChaosHeal);
                         else if (move == kChaosFirestormMove)
                             r.count("Captain Chaos's Firestorm", 0, r.f.intDamage);
                         else
                             r.count("Captain Chaos's blows", 0, r.f.intDamage);
                     }
                 }
             }});
    }
    out.push_back({"herbs and kinga potions", [=](Rig& r, long long) {
                       const int supply = static_cast<int>(std::min<long long>(n, 30000));
                       r.outfit(
                           Hero{.hp = static_cast<int>(std::min<long long>(30000, 5 * n + 100)),
                                .herbs = supply,
                                .kinga = supply});
                       long long herbs = 0, kingas = 0;
                       while ((herbs < n || kingas < n) && r.alive() &&
                              (r.s.intHerbs > 0 || r.s.intKinga > 0)) {
                           FightControls* fc = r.lizardFight();
                           if (!fc) continue;
                           const bool herb = herbs <= kingas ? r.s.intHerbs > 0 : r.s.intKinga == 0;
                           Control& button = herb ? fc->herbbut : fc->kingabut;
                           if (!button.visible()) r.rt.click(fc->item);
                           if (!r.rt.click(button)) {
                               r.rt.click(fc->skip);
                               continue;
                           }
                           if (herb) {
                               ++herbs;
                               r.count("herb's gain", 0, r.f.intHerbHeal);
                           } else {
                               ++kingas;
                               r.count("kinga roll", 0, r.f.intKingaRoll);
                               r.count(r.f.intKingaRoll == kStrongKinga ? "kinga damage, strong"
                                                                        : "kinga damage, weak",
                                       0, r.f.intDamage);
                           }
                       }
                   }});
    return out;
}

void play(const Task& task, long long index, std::uint64_t seed, Counts& counts) {
    Rig rig(seed, counts);
    task.run(rig, index);
}

}  // namespace vandrosk::sim::odds
