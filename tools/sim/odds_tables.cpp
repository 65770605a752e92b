/*
 * Builds the expected side of the odds check and scores the observed counts against it. tableSpecs
 * turns the game's tables into Tables of groups of bins with expected shares, most of them through
 * roundedShares for values drawn as nearest(Rnd × span + base). add places a task's counts, keyed
 * by group id and value, into those bins, and test computes Pearson's chi-square and its p through
 * gammaQ. They are used in that order: the specs, then add for each task, then test.
 */
#include "tools/sim/odds_tables.h"

#include <algorithm>
#include <cmath>

#include "combat/fight_tables.h"
#include "dungeon/encounter_table.h"
#include "shell/armoury.h"

namespace vandrosk::sim::odds {

using namespace ui;

namespace {

// ---- Expected shares, from the game's tables ---------------------------------------------------

// The share of each value k of nearest(Rnd x span + base): the part of [base, base + span)
// that rounds to k (ties have no width).
std::map<int, double> roundedShares(double span, double base) {
    // For example, span 6 and base 1 cover [1, 7): 1 and 7 get 0.5/6 each, and 2 to 6 get 1/6
    // each. The loop runs one past floor and ceil so that the edge values are covered. With no
    // span, the single value nearest(base) takes everything.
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
    // For example, a threshold at base + span/4 gives 0.25. A threshold below base gives 0, and
    // one above base + span gives 1.
    return std::clamp((threshold - kHitRoll.base) / kHitRoll.span, 0.0, 1.0);
}

Group groupOf(int id, std::string label, const std::map<int, double>& shares) {
    // One bin per value, labelled with the number, with counts starting at 0.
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
    // lead is e^-x x^a / Γ(a), computed through logs so that large a or x do not overflow.
    const double lead = std::exp(-x + a * std::log(x) - std::lgamma(a));
    // The series is used where it converges fast, x < a + 1, and the continued fraction otherwise.
    // For example, df 2 and chi2 4 give a = 1 and x = 2, which takes the fraction; Q = e^-2 ≈
    // 0.135.
    if (x < a + 1) {
        // The series of P(a, x).
        double sum = 1 / a, term = sum;
        for (int n = 1; n < 1000; ++n) {
            term *= x / (a + n);
            sum += term;
            if (std::fabs(term) < std::fabs(sum) * 1e-15) break;
        }
        // Clamped at 0, since rounding in 1 - sum × lead can dip below it.
        return std::max(0.0, 1 - sum * lead);
    }
    // The continued fraction of Q(a, x) (Lentz).
    const double tiny = 1e-300;
    // Modified Lentz method: tiny stands in for any denominator that reaches zero.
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

}  // namespace

// Pearson's chi-square over every group, neighbouring bins merged until each cell expects at
// least 5 draws; a draw outside every bin, or in a bin that expects none, makes the table off.
void test(Table& t) {
    // For example, bins expecting 2, 2, 3, 10 and 1 draws become cells of 7 and 10. The trailing 1
    // is merged into the last cell, giving 11, so that group adds 1 degree of freedom.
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
            // Draws in a bin that expects none make the table impossible, which forces p to 0.
            if (b.share <= 0 && b.count > 0) impossible = true;
            e += b.share * n;
            o += b.count;
            if (e >= 5) {
                cells.emplace_back(e, o);
                e = o = 0;
            }
        }
        // A remainder under 5 joins the last cell. A group that expects fewer than 5 draws in all
        // becomes a single cell and adds no degree of freedom.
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
    // With no degrees of freedom, p is 1 unless some draw was impossible.
    t.p = impossible ? 0 : t.df > 0 ? gammaQ(t.df / 2.0, t.chi2 / 2.0) : 1;
}

void add(Table& t, const std::map<std::pair<int, int>, long long>& counts) {
    // key.first is the group id and key.second the drawn value. An unknown id gets a new group
    // labelled "group N" with no bins, so all its draws are unexpected and the table is off. A
    // value listed in several bins is counted in each.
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

const MonsterKind& kindNamed(const char* name) {
    for (const MonsterKind& kind : kRoster)
        if (std::string(kind.name) == name) return kind;
    // Falls back to the first roster entry when no kind has the name.
    return kRoster[0];
}

const MonsterLevel& foeRow(const char* name, int level) {
    // Falls back to the first level of the first roster entry when levelOf finds no row.
    if (const MonsterLevel* l = levelOf(kindNamed(name), Integer(level))) return *l;
    return kRoster[0].levels[0];
}

std::string heroDamageTable(const Hero& h) {
    // The name includes the first weapon's tool and the hero's strength. oddsMode finds counts for
    // a table only by this exact name.
    return std::string("hero's damage (") + kWeapons[0].tool + ", strength " +
           std::to_string(h.str) + ")";
}

// The tables and their expected shares, from the game's tables.
std::vector<Table> tableSpecs() {
    std::vector<Table> t;
    for (int level = 1; level <= 2; ++level) {
        const Integer monFin = level == 1 ? kLevel1MonFin : kLevel2MonFin;
        // These are the shares of each encounter number, drawn from kEncounterBase over a span of
        // that level's monFin.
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
            // Each number is labelled by the monster's notice picture store, "find roll", or
            // "nothing". Numbers with the same label share one bin, whose share is the sum of
            // theirs.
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
        // The same shares, with one bin per number, so a single number off its chance shows even
        // when the grouped bins balance.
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
        // Find bins are grouped by outcome: nothing, a herb, or a cash amount. Rolls with the same
        // outcome are merged into one bin.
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
            // Levels numbered 0, or with no span, get no table.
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
        // One group per threshold, with the threshold as group id. Counts keyed (threshold, 0) or
        // (threshold, 1) land in the miss or hit bin.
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
    // The span is the plain Hero's strength × the first weapon's strength × the damage factor.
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
    // Taken from Captain Chaos's level-2 row, and used for both the blows and the Firestorm.
    const double chaosStr = foeRow("Captain Chaos", 2).str;
    t.push_back(rolled("Captain Chaos's blows", chaosStr * kChaosDamage.factor, kChaosDamage.base));
    t.push_back(rolled("Captain Chaos's Firestorm", chaosStr * kFirestorm.factor, kFirestorm.base));
    t.push_back(rolled("herb's gain", kHerbHeal.span, kHerbHeal.base));
    t.push_back(rolled("kinga roll", kKingaRoll.span, kKingaRoll.base));
    t.push_back(rolled("kinga damage, strong", kKingaStrong.span, kKingaStrong.base));
    t.push_back(rolled("kinga damage, weak", kKingaWeak.span, kKingaWeak.base));
    return t;
}

}  // namespace vandrosk::sim::odds
