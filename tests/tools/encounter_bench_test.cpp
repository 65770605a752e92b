// Many seeded encounter checks of the real dungeon screen: each outcome comes up as often as
// the chance of its roll values says, and the ends of the rounded roll half as often as the
// values between them.
#include <gtest/gtest.h>

#include <cmath>

#include "dungeon/encounter_table.h"
#include "shell/roster.h"
#include "tools/sim/encounter_bench.h"

namespace {

constexpr long kChecks = 200'000;

// Within five standard deviations of a binomial share.
void expectShare(long count, long n, double p, const std::string& what) {
    const double measured = double(count) / n;
    if (p == 0) {
        EXPECT_EQ(count, 0) << what;
        return;
    }
    const double sigma = std::sqrt(p * (1 - p) / n);
    EXPECT_NEAR(measured, p, 5 * sigma) << what;
}

void checkLevel(int level, std::uint64_t seed) {
    const int monFin = level == 2 ? 260 : 225;
    const vandrosk::EncounterTally t = vandrosk::countEncounters(level, kChecks, seed);
    ASSERT_EQ(t.checks, kChecks);

    long notices = 0;
    for (int o = 0; o < vandrosk::outcomeCount(); ++o) {
        expectShare(t.counts[o], kChecks, vandrosk::expectedShare(o, level),
                    vandrosk::outcomeName(o));
        if (o != vandrosk::findRollOutcome() && o != vandrosk::noNoticeOutcome())
            notices += t.counts[o];
    }
    EXPECT_EQ(notices + t.counts[vandrosk::noNoticeOutcome()], kChecks);

    // The roll never leaves 2 to intMonFin + 2; its ends have half the chance of the others.
    long rolled = 0, inner = 0;
    for (std::size_t v = 0; v < t.rolls.size(); ++v) {
        rolled += t.rolls[v];
        if (v < 2 || v > std::size_t(monFin + 2)) {
            EXPECT_EQ(t.rolls[v], 0) << "roll " << v;
        }
        if (v >= 3 && v <= std::size_t(monFin + 1)) inner += t.rolls[v];
    }
    EXPECT_EQ(rolled, kChecks);
    expectShare(t.rolls[2], kChecks, 0.5 / monFin, "roll 2");
    expectShare(t.rolls[monFin + 2], kChecks, 0.5 / monFin, "top roll");
    expectShare(inner, kChecks, (monFin - 1.0) / monFin, "inner rolls");
}

TEST(EncounterChances, LevelOne) {
    checkLevel(1, 20240611);
}

TEST(EncounterChances, LevelTwo) {
    checkLevel(2, 987654321);
}

// The chance table itself: the outcomes of one check add up to one, and each monster family's
// share is its encounter numbers on the level over intMonFin (none of them is an end value).
TEST(EncounterChances, TableAddsUp) {
    for (int level : {1, 2}) {
        const double m = level == 2 ? vandrosk::kLevel2MonFin : vandrosk::kLevel1MonFin;
        double sum = 0;
        for (int o = 0; o < vandrosk::outcomeCount(); ++o) {
            if (o == vandrosk::findRollOutcome()) continue;
            sum += vandrosk::expectedShare(o, level);
            int numbers = 0;
            for (const vandrosk::MonsterKind& kind : vandrosk::kRoster)
                if (kind.boss == 0 && vandrosk::onLevel(kind, ui::Integer(level)) &&
                    vandrosk::outcomeName(o) == kind.family)
                    for (ui::Integer n : kind.numbers)
                        numbers += n > 2 && n < m + 2 ? 1 : 0;
            if (o < vandrosk::bossOutcome()) {
                EXPECT_NEAR(vandrosk::expectedShare(o, level), numbers / m, 1e-15)
                    << vandrosk::outcomeName(o) << " level " << level;
            }
        }
        EXPECT_NEAR(sum, 1.0, 1e-12) << level;
    }
    // A find: the find roll's share times the find's values among the 150 find rolls.
    const int herb = vandrosk::noNoticeOutcome() - 1;
    ASSERT_EQ(vandrosk::outcomeName(herb), "find herb");
    EXPECT_NEAR(vandrosk::expectedShare(herb, 1),
                vandrosk::expectedShare(vandrosk::findRollOutcome(), 1) * 3 / 150, 1e-15);
}

}  // namespace
