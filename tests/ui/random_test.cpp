/*
 * Tests the random sources through next() and reseed(). A SeededRandom replays the same draws for
 * the same seed across reseeds, a ClockRandom gives a new sequence on each reseed, and a
 * ScriptedRandom hands out queued values before falling back to its seeded draws.
 */
#include "ui/random.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

// Collects n draws in order, so whole sequences can be compared or put into a set.
std::vector<double> draws(ui::Random& r, int n) {
    std::vector<double> out;
    for (int i = 0; i < n; ++i)
        out.push_back(r.next());
    return out;
}

TEST(SeededRandom, ASeedReplaysDrawsAndReseeds) {
    ui::SeededRandom a(42), b(42);
    for (int round = 0; round < 5; ++round) {
        EXPECT_EQ(draws(a, 10), draws(b, 10));
        a.reseed();
        b.reseed();
    }
    ui::SeededRandom c(43);
    EXPECT_NE(draws(a, 10), draws(c, 10));
}

TEST(SeededRandom, DrawsLieInTheUnitIntervalAndSpreadEvenly) {
    ui::SeededRandom r(7);
    int buckets[10] = {};
    for (int i = 0; i < 100000; ++i) {
        double u = r.next();
        ASSERT_GE(u, 0.0);
        ASSERT_LT(u, 1.0);
        // Since u is below 1, u * 10 truncates to a bucket from 0 to 9. Each bucket should hold
        // about 10000 of the 100000 draws.
        ++buckets[static_cast<int>(u * 10)];
    }
    for (int b : buckets)
        EXPECT_NEAR(b, 10000, 500);
}

TEST(ClockRandom, ReseedsWithinOneClockReadingNeverRepeatASequence) {
    // Many reseeds in a tight loop share clock readings; each must still start a new sequence.
    ui::ClockRandom r;
    std::set<std::vector<double>> seen;
    for (int i = 0; i < 2000; ++i) {
        r.reseed();
        EXPECT_TRUE(seen.insert(draws(r, 3)).second) << "sequence repeated at reseed " << i;
    }
}

TEST(ScriptedRandom, YieldsQueuedValuesThenTheSeededFallback) {
    ui::ScriptedRandom r(5);
    ui::SeededRandom reference(5);
    r.queue(0.25);
    r.queue(0.5);
    r.reseed();  // reseeding keeps the queue
    reference.reseed();
    EXPECT_EQ(r.next(), 0.25);
    EXPECT_EQ(r.next(), 0.5);
    // With the queue empty, the draw matches that of a SeededRandom of the same seed, reseeded at
    // the same point.
    EXPECT_EQ(r.next(), reference.next());
    r.queue(0.75);
    r.clear();
    // clear() dropped the queued 0.75, so this is the seeded fallback again.
    EXPECT_EQ(r.next(), reference.next());
}

}  // namespace
