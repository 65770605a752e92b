#include "tools/sim/encounter_bench.h"

#include <chrono>
#include <cstdio>
#include <ostream>
#include <string>

#include "dungeon/encounter_table.h"
#include "shell/game.h"
#include "shell/version.h"
#include "ui/headless/headless_host.h"
#include "ui/random.h"
#include "ui/runtime.h"

namespace vandrosk {

namespace {

constexpr Outcome kOutcomes[] = {
    Outcome::LizardKind,    Outcome::EagleKind, Outcome::Slug,     Outcome::PoisonedLizard,
    Outcome::InfestedBeast, Outcome::Boss,      Outcome::FindRoll, Outcome::Cash30,
    Outcome::Cash50,        Outcome::Cash100,   Outcome::Cash500,  Outcome::Herb,
    Outcome::NoNotice,
};

// The monster kind a notice's picture shows.
Outcome monsterShown(const std::string& store) {
    if (store == "lizard1" || store == "darklizard") return Outcome::LizardKind;
    if (store == "eagle1" || store == "grayeagle") return Outcome::EagleKind;
    if (store == "slug") return Outcome::Slug;
    if (store == "lizard2") return Outcome::PoisonedLizard;
    if (store == "infestedbeast") return Outcome::InfestedBeast;
    return Outcome::Boss;
}

// The find a find notice brought, by what it added.
Outcome findMade(int cash, int herbs) {
    if (herbs == 1) return Outcome::Herb;
    switch (cash) {
        case 30:
            return Outcome::Cash30;
        case 50:
            return Outcome::Cash50;
        case 100:
            return Outcome::Cash100;
        default:
            return Outcome::Cash500;
    }
}

std::string percent(double share) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%8.4f %%", share * 100);
    return buf;
}

}  // namespace

const char* outcomeName(Outcome o) {
    switch (o) {
        case Outcome::LizardKind:
            return "lizard kind";
        case Outcome::EagleKind:
            return "eagle kind";
        case Outcome::Slug:
            return "Giant Slug";
        case Outcome::PoisonedLizard:
            return "Poisoned Lizard";
        case Outcome::InfestedBeast:
            return "Infested Beast";
        case Outcome::Boss:
            return "boss";
        case Outcome::FindRoll:
            return "find roll made";
        case Outcome::Cash30:
            return "find $30";
        case Outcome::Cash50:
            return "find $50";
        case Outcome::Cash100:
            return "find $100";
        case Outcome::Cash500:
            return "find $500";
        case Outcome::Herb:
            return "find herb";
        case Outcome::NoNotice:
            return "no notice";
    }
    return "?";
}

double expectedShare(Outcome o, int level) {
    // Each roll value from 3 to intMonFin + 1 comes up once in intMonFin checks (the two end
    // values half as often, and none of them means anything); each find roll from 3 to 151
    // once in 150.
    const double m = level == 2 ? kLevel2MonFin : kLevel1MonFin;
    const double findRoll = 7 / m;
    const double monsters = (level == 2 ? 10 : 8) / m;
    switch (o) {
        case Outcome::LizardKind:
            return 3 / m;
        case Outcome::EagleKind:
            return 2 / m;
        case Outcome::Slug:
            return 2 / m;
        case Outcome::PoisonedLizard:
            return 1 / m;
        case Outcome::InfestedBeast:
            return level == 2 ? 2 / m : 0;
        case Outcome::Boss:
            return 0;  // the hero never reaches the door here
        case Outcome::FindRoll:
            return findRoll;
        case Outcome::Cash30:
            return findRoll * 8 / 150;
        case Outcome::Cash50:
            return findRoll * 6 / 150;
        case Outcome::Cash100:
            return findRoll * 4 / 150;
        case Outcome::Cash500:
            return findRoll * 1 / 150;
        case Outcome::Herb:
            return findRoll * 3 / 150;
        case Outcome::NoNotice:
            return 1 - monsters - findRoll * 22 / 150;
    }
    return 0;
}

EncounterTally countEncounters(int level, long checks, std::uint64_t seed) {
    ui::SeededRandom random(seed);
    ui::Runtime runtime(random);
    ui::HeadlessHost host(runtime);
    Game game(runtime);
    GameState& s = game.state;
    // The hero as Start Game leaves it with the dagger bought.
    s.intVersion = kVersion;
    s.intStr = s.intAtt = s.intDef = 5;
    s.intMyMax = 15;
    s.intHerbs = 2;
    s.intCash = 1200;
    s.intSwords = 1;
    runtime.dispatch([&] {
        game.Form1.show();
        if (level == 2) game.Form1.hydraKilled();
    });

    EncounterTally tally;
    tally.checks = checks;
    tally.rolls.assign(kLevel2MonFin + 3, 0);
    const auto start = std::chrono::steady_clock::now();
    for (long i = 0; i < checks; ++i) {
        // Finds would saturate the counts after some 100,000 checks: start them afresh.
        if (s.intCash > 30000) s.intCash = 0;
        if (s.intHerbs > 30000) s.intHerbs = 0;
        const int cash = s.intCash, herbs = s.intHerbs;

        // Down and up again: the hero stays by the start point, far from the door.
        runtime.keyPress(game.Form1, i % 2 == 0 ? 's' : 'w');
        host.wait(1);  // the door watch, then the encounter check

        if (s.intFighter >= 0 && s.intFighter < static_cast<int>(tally.rolls.size()))
            ++tally.rolls[s.intFighter];
        if (isFindNumber(s.intFighter)) ++tally.counts[int(Outcome::FindRoll)];
        EncounterNotice& notice = game.Form2;
        if (!notice.isOpen()) {
            ++tally.counts[int(Outcome::NoNotice)];
            continue;
        }
        if (s.intCheck1 == 1)
            ++tally.counts[int(findMade(s.intCash - cash, s.intHerbs - herbs))];
        else
            ++tally.counts[int(monsterShown(notice.peek()->monsterpic.picture()->origin))];

        // The notice's own end, without waiting out its 1500 ms of virtual time.
        runtime.dispatch([&] { notice.Timer1Tick(); });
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

int encounterBench(std::ostream& out, long checks, std::uint64_t seed) {
    const long first = checks / 2;
    const EncounterTally tallies[2] = {countEncounters(1, first, seed),
                                       countEncounters(2, checks - first, seed + 1)};
    const double seconds = tallies[0].seconds + tallies[1].seconds;
    const double rate = seconds > 0 ? checks / seconds : 0;
    char line[160];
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
        for (Outcome o : kOutcomes) {
            std::snprintf(line, sizeof line, "  %-18s %s   %s\n", outcomeName(o),
                          percent(t.counts[int(o)] / n).c_str(),
                          percent(expectedShare(o, level)).c_str());
            out << line;
        }
        // The rounded roll: its two end values come up half as often as the others.
        long inner = 0;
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
