/*
 * Measures the dungeon's encounter check by stepping a seeded hero on the headless host, counting
 * what each check brings, and sets those counts beside shares computed from the roster and the
 * find table. Outcomes is built once, on first use, through outcomes(). It lays out one index per
 * non-boss family, then the boss, the find roll, one index per find row, and last "no notice";
 * every counter and lookup below relies on that layout. countEncounters plays one level into an
 * EncounterTally, and encounterBench runs both levels and prints text or one JSON object, taking
 * the expected column from expectedShare.
 */
#include "tools/sim/encounter_bench.h"

#include <chrono>
#include <cstdio>
#include <ostream>
#include <string>

#include "dungeon/encounter_table.h"
#include "session/game_session.h"
#include "shell/roster.h"
#include "shell/version.h"
#include "tools/sim/cli.h"
#include "tools/sim/player.h"

namespace vandrosk {

namespace {

// The outcomes' names, and where each roster family and find stands among them.
struct Outcomes {
    std::vector<std::string> names;
    std::vector<const char*> families;  // the roster's families, in order (bosses apart)
    // Indices into names; the families take indices 0 to families.size() - 1, and these follow
    // them.
    int boss = 0, findRoll = 0, firstFind = 0, noNotice = 0;

    Outcomes() {
        // Boss kinds are left out. Families are merged by sameName and kept in the order of their
        // first appearance in the roster.
        for (const MonsterKind& kind : kRoster) {
            if (kind.boss != 0) continue;
            bool known = false;
            for (const char* f : families)
                known = known || sameName(f, kind.family);
            if (!known) families.push_back(kind.family);
        }
        for (const char* f : families)
            names.push_back(f);
        boss = add("boss");
        findRoll = add("find roll made");
        // The find rows take consecutive indices from firstFind up to noNotice - 1; expectedShare
        // relies on that run.
        firstFind = int(names.size());
        for (const FindRow& find : kFindRows)
            names.push_back(find.herbs != 0 ? "find herb" : "find $" + std::to_string(find.cash));
        noNotice = add("no notice");
    }
    int add(const std::string& name) {
        names.push_back(name);
        return int(names.size()) - 1;
    }
    // A kind whose family is not in the list is counted under the boss index.
    int familyOf(const MonsterKind& kind) const {
        for (std::size_t i = 0; i < families.size(); ++i)
            if (sameName(families[i], kind.family)) return int(i);
        return boss;
    }
};

const Outcomes& outcomes() {
    // A function-local static is built once, on the first call, and that first build is
    // thread-safe under the language's rules.
    static const Outcomes o;
    return o;
}

// The family (or the boss) whose notice shows a picture store.
int monsterShown(const std::string& store) {
    // A picture that matches no non-boss kind is counted as the boss.
    for (const MonsterKind& kind : kRoster)
        if (kind.boss == 0 && store == kind.noticeArt.store) return outcomes().familyOf(kind);
    return outcomes().boss;
}

// The find a find notice brought, by what it added.
int findMade(int cash, int herbs) {
    // Matches on the exact cash and herbs gained; a gain that matches no row is counted as the
    // first find.
    for (std::size_t i = 0; i < std::size(kFindRows); ++i)
        if (kFindRows[i].cash == cash && kFindRows[i].herbs == herbs)
            return outcomes().firstFind + int(i);
    return outcomes().firstFind;
}

// The chance of a rounded roll nearest(U x span + base) to bring any of `values`, in halves of
// one value's chance: the two end values come up half as often as those between them.
template <std::size_t N>
double chanceOf(const std::array<Integer, N>& values, int span, int base) {
    // Worked case: span 10, base 2, values {2, 5, 0}. The 2 is an end and adds 1 half, the 5 lies
    // inside and adds 2, and the 0 is skipped, giving 3 / 20 = 0.15. Values outside base to base +
    // span add nothing.
    int halves = 0;
    for (Integer v : values) {
        if (v == 0) continue;
        if (v == base || v == base + span)
            halves += 1;
        else if (v > base && v < base + span)
            halves += 2;
    }
    return halves / (2.0 * span);
}

std::string percent(double share) {
    char buf[32];
    // Eight columns with four decimals: 0.1234 prints as " 12.3400 %".
    std::snprintf(buf, sizeof buf, "%8.4f %%", share * 100);
    return buf;
}

}  // namespace

int outcomeCount() {
    return int(outcomes().names.size());
}
const std::string& outcomeName(int outcome) {
    return outcomes().names.at(outcome);
}
int bossOutcome() {
    return outcomes().boss;
}
int findRollOutcome() {
    return outcomes().findRoll;
}
int noNoticeOutcome() {
    return outcomes().noNotice;
}

double expectedShare(int outcome, int level) {
    const Outcomes& o = outcomes();
    // Any level other than 2 uses level 1's span.
    const int m = level == 2 ? kLevel2MonFin : kLevel1MonFin;
    const auto roll = [&](const auto& values) { return chanceOf(values, m, int(kEncounterBase)); };
    const double findRoll = roll(kFindNumbers);
    const auto find = [&](int i) {
        // A find's share is the chance of making the find roll times the chance that the find's
        // own roll lands on one of its row's values.
        return findRoll * chanceOf(kFindRows[i].rolls, int(kFindSpan), int(kFindBase));
    };
    if (outcome < int(o.families.size())) {
        double share = 0;
        for (const MonsterKind& kind : kRoster)
            if (kind.boss == 0 && onLevel(kind, Integer(level)) &&
                sameName(kind.family, o.families[outcome]))
                share += roll(kind.numbers);
        return share;
    }
    if (outcome == o.boss) return 0;  // the hero never reaches the door here
    if (outcome == o.findRoll) return findRoll;
    if (outcome >= o.firstFind && outcome < o.noNotice) return find(outcome - o.firstFind);
    // Starts from 1 and subtracts every other share except the find roll, because the find roll
    // overlaps the find rows it covers. The recursion only asks for indices below noNotice, so it
    // ends.
    if (outcome == o.noNotice) {
        double share = 1;
        for (int i = 0; i < o.noNotice; ++i)
            if (i != o.findRoll) share -= expectedShare(i, level);
        return share;
    }
    // Any index past the layout has a share of 0.
    return 0;
}

EncounterTally countEncounters(int level, long checks, std::uint64_t seed) {
    GameSession session(seed);
    sim::Player player(session);
    ui::Runtime& runtime = session.runtime;
    Game& game = session.game;
    GameState& s = game.state;
    // The hero as Start Game leaves it with the dagger bought.
    s.intVersion = kVersion;
    player.newHero(1);
    s.intCash = 1200;
    runtime.dispatch([&] {
        game.Form1.show();
        if (level == 2) game.Form1.bossKilled(level);  // as the Hydra's kill opens it
    });

    EncounterTally tally;
    tally.checks = checks;
    // The vector is sized for level 2's larger span so either level fits; rolled numbers outside
    // it are dropped by the check below.
    tally.rolls.assign(kLevel2MonFin + 3, 0);
    tally.counts.assign(outcomeCount(), 0);
    const auto start = std::chrono::steady_clock::now();
    for (long i = 0; i < checks; ++i) {
        // Finds would saturate the counts after some 100,000 checks: start them afresh.
        if (s.intCash > 30000) s.intCash = 0;
        if (s.intHerbs > 30000) s.intHerbs = 0;
        // Read after the resets above, so a reset never shows up as a negative find.
        const int cash = s.intCash, herbs = s.intHerbs;

        // Down and up again: the hero stays by the start point, far from the door.
        player.step(i % 2 == 0 ? 's' : 'w');  // the door watch, then the encounter check

        if (s.intFighter >= 0 && s.intFighter < static_cast<int>(tally.rolls.size()))
            ++tally.rolls[s.intFighter];
        // The find roll is counted on its own, so a check that makes the roll is also counted
        // under its find or under "no notice".
        if (isFindNumber(s.intFighter)) ++tally.counts[findRollOutcome()];
        EncounterNotice& notice = game.Form2;
        if (!notice.isOpen()) {
            ++tally.counts[noNoticeOutcome()];
            continue;
        }
        // intCheck1 == 1 marks a find notice; the gain in cash and herbs since the step tells
        // which find it was.
        if (s.intCheck1 == 1)
            ++tally.counts[findMade(s.intCash - cash, s.intHerbs - herbs)];
        else
            ++tally.counts[monsterShown(notice.peek()->monsterpic.picture()->origin)];

        // The notice's own end, without waiting out its 1500 ms of virtual time.
        runtime.dispatch([&] { notice.Timer1Tick(); });
        // A monster notice opened the fight screen. Clearing intFighter and intBoss afterwards
        // keeps the next check from starting with a fight in progress.
        if (game.Form3.isOpen()) {
            // The fight is won at once: what "Close Window" does.
            runtime.dispatch([&] {
                game.Form3.close();
                game.Form1.show();
                game.Form1.setEnabled(true);
            });
            s.intFighter = 0;
            s.intBoss = 0;
        }
    }
    tally.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return tally;
}

int encounterBench(std::ostream& out, long checks, std::uint64_t seed, bool json) {
    // Odd counts give level 2 the extra check: 7 checks become 3 and 4. Level 2 runs with seed +
    // 1.
    const long first = checks / 2;
    const EncounterTally tallies[2] = {countEncounters(1, first, seed),
                                       countEncounters(2, checks - first, seed + 1)};
    const double seconds = tallies[0].seconds + tallies[1].seconds;
    // The rate uses only the time spent in the two check loops, not the setup of each session.
    const double rate = seconds > 0 ? checks / seconds : 0;
    char line[200];
    if (json) {
        std::snprintf(line, sizeof line,
                      "{\"mode\":\"encounters\",\"seed\":%llu,\"checks\":%ld,\"seconds\":%.3f,"
                      "\"checks_per_second\":%.0f,\"levels\":[",
                      static_cast<unsigned long long>(seed), checks, seconds, rate);
        out << line;
        for (int level = 1; level <= 2; ++level) {
            const EncounterTally& t = tallies[level - 1];
            const int monFin = level == 2 ? kLevel2MonFin : kLevel1MonFin;
            // A level that got no checks (for example checks = 1) divides by 1 instead of 0.
            const double n = t.checks > 0 ? double(t.checks) : 1.0;
            out << (level > 1 ? "," : "") << "{\"level\":" << level << ",\"intMonFin\":" << monFin
                << ",\"checks\":" << t.checks << ",\"outcomes\":[";
            for (int o = 0; o < outcomeCount(); ++o) {
                std::snprintf(line, sizeof line,
                              "%s{\"outcome\":%s,\"count\":%ld,\"share\":%.6g,\"expected\":%.6g}",
                              o ? "," : "", sim::jsonText(outcomeName(o)).c_str(), t.counts[o],
                              t.counts[o] / n, expectedShare(o, level));
                out << line;
            }
            long inner = 0;
            // The end rolls are read at 2 and monFin + 2, and the values between them are summed:
            // with monFin 10, values 3 to 11 make nine, which is monFin - 1.
            for (int v = 3; v <= monFin + 1; ++v)
                inner += t.rolls[v];
            std::snprintf(line, sizeof line,
                          "],\"roll_low\":%ld,\"roll_high\":%ld,\"rolls_inner\":%ld}", t.rolls[2],
                          t.rolls[monFin + 2], inner);
            out << line;
        }
        out << "]}\n";
        return 0;
    }
    std::snprintf(line, sizeof line,
                  "%ld encounter checks (seed %llu) in %.3f s of wall time: %.0f checks per "
                  "second (target 200000: %s)\n",
                  checks, static_cast<unsigned long long>(seed), seconds, rate,
                  rate >= 200000 ? "met" : "NOT met");
    out << line;
    for (int level = 1; level <= 2; ++level) {
        const EncounterTally& t = tallies[level - 1];
        const int monFin = level == 2 ? kLevel2MonFin : kLevel1MonFin;
        const double n = t.checks > 0 ? double(t.checks) : 1.0;
        out << "\nlevel " << level << " (intMonFin " << monFin << "), " << t.checks << " checks, "
            << static_cast<long>(t.checks / (t.seconds > 0 ? t.seconds : 1)) << " per second\n";
        out << "  outcome                measured     expected\n";
        for (int o = 0; o < outcomeCount(); ++o) {
            std::snprintf(line, sizeof line, "  %-18s %s   %s\n", outcomeName(o).c_str(),
                          percent(t.counts[o] / n).c_str(),
                          percent(expectedShare(o, level)).c_str());
            out << line;
        }
        // The rounded roll: its two end values come up half as often as the others.
        long inner = 0;
        // The inner total is split evenly over its monFin - 1 values, and it is compared with 1 /
        // monFin inside and 0.5 / monFin at each end.
        for (int v = 3; v <= monFin + 1; ++v)
            inner += t.rolls[v];
        std::snprintf(line, sizeof line,
                      "  roll %d: %s, roll %d: %s, each inner value: %s (expected %s at the "
                      "ends, %s inside)\n",
                      2, percent(t.rolls[2] / n).c_str(), monFin + 2,
                      percent(t.rolls[monFin + 2] / n).c_str(),
                      percent(inner / n / (monFin - 1)).c_str(), percent(0.5 / monFin).c_str(),
                      percent(1.0 / monFin).c_str());
        out << line;
    }
    return 0;
}

}  // namespace vandrosk
