#include "tools/sim/odds.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <ostream>

#include "combat/fight_tables.h"
#include "dungeon/encounter_table.h"
#include "outfit/shop_tables.h"
#include "session/script_driver.h"
#include "tools/sim/cli.h"
#include "tools/sim/play_bot.h"
#include "tools/sim/player.h"

namespace vandrosk::sim {

using namespace ui;

namespace {

// ---- Expected shares, from the game's tables ---------------------------------------------------

// The share of each value k of nearest(Rnd x span + base): the part of [base, base + span)
// that rounds to k (ties have no width).
std::map<int, double> roundedShares(double span, double base) {
    std::map<int, double> shares;
    if (span <= 0) {
        shares[nearest(base)] = 1;
        return shares;
    }
    for (int k = static_cast<int>(std::floor(base)) - 1;
         k <= static_cast<int>(std::ceil(base + span)) + 1; ++k) {
        const double lo = std::max(base, k - 0.5), hi = std::min(base + span, k + 0.5);
        if (hi > lo) shares[k] = (hi - lo) / span;
    }
    return shares;
}

// The chance that the hit roll (Rnd x span + base, not rounded) is at most the threshold.
double hitShare(Integer threshold) {
    return std::clamp((threshold - kHitRoll.base) / kHitRoll.span, 0.0, 1.0);
}

// ---- Tables ------------------------------------------------------------------------------------

// One bin of a table: the values it gathers and their expected share within its group.
struct Bin {
    std::string label;
    std::vector<int> values;
    double share = 0;
    long long count = 0;
};

// A group of bins whose shares add up to 1: a table of one roll has one group; the hit tables
// have one per threshold.
struct Group {
    int id = 0;
    std::string label;
    std::vector<Bin> bins;
    long long unexpected = 0;  // values in no bin
};

struct Table {
    std::string name;
    std::vector<Group> groups;
    bool showBins = true;
    // Results.
    long long draws = 0;
    double chi2 = 0, p = 1;
    int df = 0;
};

// Observations of a task: table name -> (group, value) -> count.
using Counts = std::map<std::string, std::map<std::pair<int, int>, long long>>;

Group groupOf(int id, std::string label, const std::map<int, double>& shares) {
    Group g{id, std::move(label), {}, 0};
    for (const auto& [k, share] : shares)
        g.bins.push_back({std::to_string(k), {k}, share, 0});
    return g;
}

Table rolled(std::string name, double span, double base) {
    return {std::move(name), {groupOf(0, "", roundedShares(span, base))}};
}

// Upper regularized incomplete gamma Q(a, x): the chi-square tail for a = df / 2, x = chi2 / 2.
double gammaQ(double a, double x) {
    if (x <= 0) return 1;
    const double lead = std::exp(-x + a * std::log(x) - std::lgamma(a));
    if (x < a + 1) {
        // The series of P(a, x).
        double sum = 1 / a, term = sum;
        for (int n = 1; n < 1000; ++n) {
            term *= x / (a + n);
            sum += term;
            if (std::fabs(term) < std::fabs(sum) * 1e-15) break;
        }
        return std::max(0.0, 1 - sum * lead);
    }
    // The continued fraction of Q(a, x) (Lentz).
    const double tiny = 1e-300;
    double b = x + 1 - a, c = 1 / tiny, d = 1 / b, h = d;
    for (int i = 1; i < 1000; ++i) {
        const double an = -i * (i - a);
        b += 2;
        d = an * d + b;
        if (std::fabs(d) < tiny) d = tiny;
        c = b + an / c;
        if (std::fabs(c) < tiny) c = tiny;
        d = 1 / d;
        const double delta = d * c;
        h *= delta;
        if (std::fabs(delta - 1) < 1e-15) break;
    }
    return std::min(1.0, lead * h);
}

// Pearson's chi-square over every group, neighbouring bins merged until each cell expects at
// least 5 draws; a draw outside every bin, or in a bin that expects none, makes the table off.
void test(Table& t) {
    t.chi2 = 0;
    t.df = 0;
    t.draws = 0;
    bool impossible = false;
    for (const Group& g : t.groups) {
        long long n = g.unexpected;
        for (const Bin& b : g.bins)
            n += b.count;
        t.draws += n;
        if (g.unexpected > 0) impossible = true;
        if (n == 0) continue;
        std::vector<std::pair<double, double>> cells;  // expected, observed
        double e = 0, o = 0;
        for (const Bin& b : g.bins) {
            if (b.share <= 0 && b.count > 0) impossible = true;
            e += b.share * n;
            o += b.count;
            if (e >= 5) {
                cells.emplace_back(e, o);
                e = o = 0;
            }
        }
        if (e > 0 || o > 0) {
            if (cells.empty())
                cells.emplace_back(e, o);
            else
                cells.back().first += e, cells.back().second += o;
        }
        for (const auto& [ce, co] : cells)
            if (ce > 0) t.chi2 += (co - ce) * (co - ce) / ce;
        t.df += static_cast<int>(cells.size()) - 1;
    }
    t.p = impossible ? 0 : t.df > 0 ? gammaQ(t.df / 2.0, t.chi2 / 2.0) : 1;
}

void add(Table& t, const std::map<std::pair<int, int>, long long>& counts) {
    for (const auto& [key, n] : counts) {
        Group* g = nullptr;
        for (Group& candidate : t.groups)
            if (candidate.id == key.first) g = &candidate;
        if (!g) {
            t.groups.push_back({key.first, "group " + std::to_string(key.first), {}, 0});
            g = &t.groups.back();
        }
        bool placed = false;
        for (Bin& b : g->bins)
            if (std::find(b.values.begin(), b.values.end(), key.second) != b.values.end()) {
                b.count += n;
                placed = true;
            }
        if (!placed) g->unexpected += n;
    }
}

// ---- The rig: a game driven through the player's inputs ---------------------------------------

struct Hero {
    int weapon = 1;
    int str = 5, att = 5, def = 5, hp = 15, herbs = 2, kinga = 0;
};

class Rig {
  public:
    Rig(std::uint64_t seed, Counts& counts)
        : driver_(sink_, sink_),
          g(driver_.game()),
          rt(g.runtime),
          host(driver_.host()),
          rnd(driver_.random()),
          s(g.state),
          f(g.fight),
          counts_(counts) {
        rnd.seed(seed);
    }

    void count(const std::string& table, int group, int value) { ++counts_[table][{group, value}]; }

    bool click(Screen& sc, const char* name, int index = -1) {
        Control* c = sc.isOpen() ? sc.find(name, index) : nullptr;
        return c && rt.click(*c);
    }

    // The outfitting screen, by its buttons; the hidden bonus pays what the budget cannot.
    void outfit(const Hero& h) {
        click(g.Form5, "mnuNew");
        OutfitScreen& o = g.Form6;
        auto pay = [&](int price) {
            while (s.intCash < price && click(o, "Label7")) {
            }
        };
        auto adjust = [&](Integer& value, int target, const char* plus, const char* minus,
                          int price) {
            while (value < target) {
                pay(price);
                const Integer before = value;
                click(o, plus);
                if (value == before) return;
            }
            while (value > target) {
                const Integer before = value;
                click(o, minus);
                if (value == before) return;
            }
        };
        adjust(o.intShopStr, h.str, "plusstr", "minusstr", kStatPrice);
        adjust(o.intShopAtt, h.att, "plusatt", "minusatt", kStatPrice);
        adjust(o.intShopDef, h.def, "plusdef", "minusdef", kStatPrice);
        adjust(o.intShopHp, h.hp, "plushp", "minushp", kStatPrice);
        adjust(s.intHerbs, h.herbs, "plusherbs", "minusherbs", kHerbPrice);
        adjust(s.intKinga, h.kinga, "pluskingas", "minuskingas", kKingaPrice);
        if (h.weapon == 6) {
            click(o, "Label6");
            click(o, "opennew");
        }
        pay(weaponPrice(h.weapon));
        click(o, "Option1", h.weapon - 1);
        // Start Game takes the kinga potions from the label, which the screen's refresh keeps up.
        host.wait(2);
        click(o, "sendinginfo");
        host.wait(2);
    }

    FightControls* fight() { return g.Form3.visible() ? g.Form3.peek() : nullptr; }

    bool busy() {
        FightControls* c = g.Form3.peek();
        return c && player::anyoneActs(*c);
    }
    // Until neither side acts. A won fight counts as idle: a flinch that the kill left waiting
    // for the boss's idle frame may tick on for ever.
    void waitIdle() {
        while (g.Form3.visible() && busy() && !g.Form3.peek()->Command1.visible() && !rt.ended())
            host.wait(20);
    }

    // A step down or up by the start point, far from the door, and its encounter check.
    void step(int ch = 0) {
        if (ch == 0) {
            ch = down_ ? 's' : 'w';
            down_ = !down_;
        }
        rt.keyPress(g.Form1, ch);
        host.wait(1);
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

    // Walks to the door, winning the fights on the way, until the boss's fight opens.
    void toBoss() {
        while (alive()) {
            step(player::keyTowardDoor(g));
            if (!afterNotice()) continue;
            if (s.intBoss != 0) return;
            win();
        }
    }

    // Whether the rig can go on: the program runs and the hero lives.
    bool alive() const { return !dead && !g.runtime.ended() && !g.Form8.visible(); }

    std::ostream sink_{nullptr};
    ScriptDriver driver_;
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

// ---- The tasks: each draws one kind of roll through the real handlers --------------------------

// A kind's strength on a level, by the kind's name.
const MonsterLevel& foeRow(const char* name, int level) {
    for (const MonsterKind& kind : kRoster)
        if (std::string(kind.name) == name)
            if (const MonsterLevel* l = levelOf(kind, Integer(level))) return *l;
    return kRoster[0].levels[0];
}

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

std::string heroDamageTable(const Hero& h) {
    return "hero's damage (dagger, strength " + std::to_string(h.str) + ")";
}

struct Task {
    std::string name;
    std::function<void(Rig&, long long)> run;
};

std::vector<Task> tasks(long long n) {
    std::vector<Task> out;
    const Hero strong{1, 200, 5, 5, 200, 0, 0};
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
                           const Hero h{1,
                                        5,
                                        attackFor(c),
                                        5,
                                        static_cast<int>(std::min<long long>(30000, 4 * n + 100)),
                                        0,
                                        0};
                           r.outfit(h);
                           for (long long i = 0; i < n && r.alive();) {
                               FightControls* fc = r.fight();
                               if (!fc) {
                                   r.meet(3);
                                   continue;
                               }
                               r.waitIdle();
                               if (fc->Command1.visible()) {
                                   r.rt.click(fc->Command1);
                                   continue;
                               }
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
                           const Hero h{1,
                                        5,
                                        5,
                                        defenseFor(c),
                                        static_cast<int>(std::min<long long>(30000, 10 * n + 100)),
                                        0,
                                        0};
                           r.outfit(h);
                           while (!r.fight() && r.alive())
                               r.meet(12);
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
                 r.outfit(Hero{1, 200, 5, 5, 30000, 0, 0});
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
                       r.outfit(Hero{1, 5, 5, 5,
                                     static_cast<int>(std::min<long long>(30000, 5 * n + 100)),
                                     supply, supply});
                       long long herbs = 0, kingas = 0;
                       while ((herbs < n || kingas < n) && r.alive() &&
                              (r.s.intHerbs > 0 || r.s.intKinga > 0)) {
                           FightControls* fc = r.fight();
                           if (!fc) {
                               r.meet(3);
                               continue;
                           }
                           r.waitIdle();
                           if (fc->Command1.visible()) {
                               r.rt.click(fc->Command1);
                               continue;
                           }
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

// The tables and their expected shares, from the game's tables.
std::vector<Table> tableSpecs() {
    std::vector<Table> t;
    for (int level = 1; level <= 2; ++level) {
        const Integer monFin = level == 1 ? kLevel1MonFin : kLevel2MonFin;
        const auto shares = roundedShares(monFin, kEncounterBase);
        // By what each number brings.
        Table outcomes{"encounter level " + std::to_string(level), {}};
        Group g{0, "", {}, 0};
        auto binOf = [&](const std::string& label) -> Bin& {
            for (Bin& b : g.bins)
                if (b.label == label) return b;
            g.bins.push_back({label, {}, 0, 0});
            return g.bins.back();
        };
        for (const auto& [v, share] : shares) {
            const auto n = static_cast<Integer>(v);
            std::string label = "nothing";
            if (const MonsterKind* m = monsterOfNumber(n, static_cast<Integer>(level)))
                label = m->noticeArt.store;
            else if (isFindNumber(n))
                label = "find roll";
            Bin& b = binOf(label);
            b.values.push_back(v);
            b.share += share;
        }
        outcomes.groups.push_back(g);
        t.push_back(outcomes);
        Table byValue = {"encounter level " + std::to_string(level) + " (each number)",
                         {groupOf(0, "", shares)}};
        byValue.showBins = false;
        byValue.name = outcomes.name;  // filled from the same counts; renamed below
        byValue.name += " (each number)";
        t.push_back(byValue);
    }
    {
        Table finds{"find roll", {}};
        Group g{0, "", {}, 0};
        for (const auto& [v, share] : roundedShares(kFindSpan, kFindBase)) {
            const FindRow* row = findOfRoll(static_cast<Integer>(v));
            const std::string label = !row         ? "nothing"
                                      : row->herbs ? "a herb"
                                                   : "$" + std::to_string(row->cash);
            Bin* bin = nullptr;
            for (Bin& b : g.bins)
                if (b.label == label) bin = &b;
            if (!bin) {
                g.bins.push_back({label, {}, 0, 0});
                bin = &g.bins.back();
            }
            bin->values.push_back(v);
            bin->share += share;
        }
        finds.groups.push_back(g);
        t.push_back(finds);
    }
    for (const MonsterKind& row : kRoster)
        for (const MonsterLevel& strength : row.levels) {
            if (strength.level == 0 || strength.span <= 0) continue;
            for (int level = 1; level <= 2; ++level) {
                if (strength.level != kAnyLevel && strength.level != level) continue;
                if (strength.level == kAnyLevel && level == 1) continue;  // rolled on level 2 only
                t.push_back(rolled(
                    std::string("hit points, ") + row.name + " level " + std::to_string(level),
                    strength.span, strength.base));
            }
        }
    t.push_back(rolled("reward of a kill", bossOf(0)->reward.span, bossOf(0)->reward.base));
    for (const char* who : {"hero's hit chance", "monster's hit chance"}) {
        Table hits{who, {}};
        for (Integer c = kMinChance; c <= kMaxChance; ++c) {
            const double p = hitShare(c);
            hits.groups.push_back({c,
                                   "threshold " + std::to_string(c),
                                   {{"miss", {0}, 1 - p, 0}, {"hit", {1}, p, 0}},
                                   0});
        }
        t.push_back(hits);
    }
    const Hero plain;
    t.push_back(rolled(heroDamageTable(plain),
                       plain.str * double(kWeapons[0].str) * kHeroDamage.factor, kHeroDamage.base));
    const MonsterLevel& eagle = foeRow("Demon Eagle", 1);
    t.push_back(rolled("monster's damage (Demon Eagle)", double(eagle.str) * kMonsterDamage.factor,
                       kMonsterDamage.base));
    t.push_back(rolled("Hydra's move", kHydraMove.span, kHydraMove.base));
    t.push_back(rolled("Hydra's damage", double(foeRow("Hydra", 1).str) * kHydraDamage.factor,
                       kHydraDamage.base));
    t.push_back(rolled("Captain Chaos's move", kChaosMove.span, kChaosMove.base));
    t.push_back(rolled("Captain Chaos's heal", kChaosHeal.span, kChaosHeal.base));
    const double chaosStr = foeRow("Captain Chaos", 2).str;
    t.push_back(rolled("Captain Chaos's blows", chaosStr * kChaosDamage.factor, kChaosDamage.base));
    t.push_back(rolled("Captain Chaos's Firestorm", chaosStr * kFirestorm.factor, kFirestorm.base));
    t.push_back(rolled("herb's gain", kHerbHeal.span, kHerbHeal.base));
    t.push_back(rolled("kinga roll", kKingaRoll.span, kKingaRoll.base));
    t.push_back(rolled("kinga damage, strong", kKingaStrong.span, kKingaStrong.base));
    t.push_back(rolled("kinga damage, weak", kKingaWeak.span, kKingaWeak.base));
    return t;
}

void usage(std::ostream& out) {
    out << "usage: vandrosk-sim odds [-n DRAWS] [--seed N] [-j THREADS] [--json]\n"
           "Draws every rolled table of the game through the real handlers, on games played by\n"
           "clicks and keys with a seeded generator: the encounter numbers of both levels, the\n"
           "finds, each monster's starting hit points, the hero's and the monsters' hit chances\n"
           "per threshold, the damage of each side, the kinga potion's rolls, the herb's gain,\n"
           "the bosses' moves and the rewards. Prints each table beside the chances the game's\n"
           "tables give, with a chi-square p-value; the exit status is 1 when a table is off\n"
           "(p < 0.001).\n"
           "  -n DRAWS    draws per task (default 2000)\n"
           "  --seed N    seed of the run (default 1)\n"
           "  -j THREADS  threads (default: the number of cores)\n"
           "  --json      one JSON object instead of text\n";
}

}  // namespace

int oddsMode(const std::vector<std::string>& args, std::ostream& out) {
    CommandLine cl(args,
                   {{"--help", false},
                    {"-h", false},
                    {"--seed", true},
                    {"-n", true},
                    {"-j", true},
                    {"--json", false}},
                   0);
    if (cl.has("--help") || cl.has("-h")) {
        usage(out);
        return 0;
    }
    const RunOptions o = runOptions(cl, 2000, 1'000'000);
    const std::vector<Task> all = tasks(o.n);
    std::vector<Counts> counts(all.size());
    Progress progress("odds", static_cast<long long>(all.size()));
    const auto t0 = std::chrono::steady_clock::now();
    runSpread(static_cast<long long>(all.size()), o.jobs, &progress, [&](long long i) {
        Rig rig(gameSeed(o.seed, 2, static_cast<std::uint64_t>(i)),
                counts[static_cast<std::size_t>(i)]);
        all[static_cast<std::size_t>(i)].run(rig, i);
    });
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();

    std::vector<Table> tables = tableSpecs();
    long long draws = 0;
    for (Table& t : tables) {
        std::string source = t.name;
        const std::string suffix = " (each number)";
        if (source.size() > suffix.size() && source.ends_with(suffix))
            source.resize(source.size() - suffix.size());
        for (const Counts& c : counts)
            if (auto it = c.find(source); it != c.end()) add(t, it->second);
        test(t);
        if (!t.name.ends_with(suffix)) draws += t.draws;
    }
    bool off = false;
    for (const Table& t : tables)
        off = off || t.p < 0.001 || t.draws == 0;

    char line[256];
    if (o.json) {
        std::snprintf(line, sizeof line,
                      "{\"mode\":\"odds\",\"seed\":%llu,\"draws_per_task\":%lld,\"threads\":%d,"
                      "\"seconds\":%.3f,\"draws\":%lld,\"draws_per_second\":%.0f,\"off\":%s,"
                      "\"tables\":[",
                      static_cast<unsigned long long>(o.seed), o.n, o.jobs, wall, draws,
                      wall > 0 ? draws / wall : 0.0, off ? "true" : "false");
        out << line;
        for (std::size_t i = 0; i < tables.size(); ++i) {
            const Table& t = tables[i];
            std::snprintf(line, sizeof line,
                          "%s{\"table\":%s,\"draws\":%lld,\"chi2\":%.4f,\"df\":%d,"
                          "\"p\":%.6g,\"bins\":[",
                          i ? "," : "", jsonText(t.name).c_str(), t.draws, t.chi2, t.df, t.p);
            out << line;
            bool first = true;
            for (const Group& g : t.groups)
                for (const Bin& b : g.bins) {
                    std::snprintf(
                        line, sizeof line,
                        "%s{\"group\":%s,\"bin\":%s,\"count\":%lld,\"expected_share\":%.6g}",
                        first ? "" : ",", jsonText(g.label).c_str(), jsonText(b.label).c_str(),
                        b.count, b.share);
                    out << line;
                    first = false;
                }
            out << "]}";
        }
        out << "]}\n";
        return off ? 1 : 0;
    }
    std::snprintf(line, sizeof line,
                  "odds: %lld draws per task, seed %llu, %d thread%s: %lld draws in %.2f s (%.0f "
                  "per second)\n",
                  o.n, static_cast<unsigned long long>(o.seed), o.jobs, o.jobs == 1 ? "" : "s",
                  draws, wall, wall > 0 ? draws / wall : 0.0);
    out << line;
    for (const Table& t : tables) {
        const bool bad = t.p < 0.001 || t.draws == 0;
        std::snprintf(line, sizeof line, "\n%-44s %8lld draws  chi2 %9.2f  df %3d  p %.4f  %s\n",
                      t.name.c_str(), t.draws, t.chi2, t.df, t.p, bad ? "OFF" : "ok");
        out << line;
        if (!t.showBins) continue;
        for (const Group& g : t.groups) {
            long long n = g.unexpected;
            for (const Bin& b : g.bins)
                n += b.count;
            for (const Bin& b : g.bins) {
                std::snprintf(line, sizeof line, "  %-14s %-14s %9.3f %%  expected %7.3f %%\n",
                              g.label.c_str(), b.label.c_str(), n ? 100.0 * b.count / n : 0.0,
                              100 * b.share);
                out << line;
            }
            if (g.unexpected > 0) {
                std::snprintf(line, sizeof line, "  %-14s %lld draws outside every bin\n",
                              g.label.c_str(), g.unexpected);
                out << line;
            }
        }
    }
    out << (off ? "\nsome table is off\n" : "\nevery table is within its chances\n");
    return off ? 1 : 0;
}

}  // namespace vandrosk::sim
