/*
 * Makes numbers in [0, 1) three ways. SeededRandom steps a four-word state, filled from one 64-bit
 * seed through splitmix, and turns each step's output into a double. ClockRandom reseeds that
 * state from the steady clock. ScriptedRandom hands out queued values first, then its fallback's.
 */
#include "ui/random.h"

#include <chrono>

namespace ui {
namespace {

std::uint64_t splitmix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

std::uint64_t rotl(std::uint64_t x, int k) {
    // k must stay within 1..63, since a shift by 64 is undefined; the callers pass 7, 21, 32 and
    // 45.
    return (x << k) | (x >> (64 - k));
}

}  // namespace

void SeededRandom::seed_(std::uint64_t seed) {
    std::uint64_t x = seed;
    for (auto& s : s_)
        s = splitmix(x);
    reseeds_ = 0;
}

double SeededRandom::next() {
    // The output is taken from s_[1] before the state advances.
    const std::uint64_t result = rotl(s_[1] * 5, 7) * 9;
    const std::uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 45);
    // 53 random bits give a double in [0, 1).
    return static_cast<double>(result >> 11) * 0x1.0p-53;
}

void SeededRandom::reseed() {
    // Deterministic: the next state follows from the current one and the reseed count.
    std::uint64_t x = s_[0] ^ rotl(s_[3], 21) ^ (++reseeds_ * 0x2545f4914f6cdd1dULL);
    for (auto& s : s_)
        s = splitmix(x);
}

ClockRandom::ClockRandom() : SeededRandom(0) {
    reseed();
}

void ClockRandom::reseed() {
    const auto ticks =
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    // The counter and s_[2] are mixed in so two reseeds within one clock tick still differ.
    std::uint64_t x = ticks ^ rotl(++reseeds_, 32) ^ s_[2];
    for (auto& s : s_)
        s = splitmix(x);
}

double ScriptedRandom::next() {
    // The fallback advances only once the queue is empty.
    if (queue_.empty()) return fallback_.next();
    double value = queue_.front();
    queue_.pop_front();
    return value;
}

}  // namespace ui
