// The game's random numbers: one interface, three sources.
#pragma once

#include <cstdint>
#include <deque>

namespace ui {

class Random {
  public:
    virtual ~Random() = default;
    // A uniform draw, 0 <= r < 1.
    virtual double next() = 0;
    // Reseed "from the clock".
    virtual void reseed() = 0;
};

// A 64-bit generator (xoshiro256**) with a deterministic reseed: the same seed replays the same
// game, reseeds included.
class SeededRandom : public Random {
  public:
    explicit SeededRandom(std::uint64_t seed = 0) { seed_(seed); }
    void seed(std::uint64_t seed) { seed_(seed); }
    double next() override;
    void reseed() override;

  protected:
    void seed_(std::uint64_t seed);
    std::uint64_t s_[4]{};
    std::uint64_t reseeds_ = 0;
};

// The real game's generator: reseeding mixes the clock with a counter, so two reseeds within
// one clock reading still give different sequences.
class ClockRandom : public SeededRandom {
  public:
    ClockRandom();
    void reseed() override;
};

// For tests and scripts: yields queued values first, then falls back to a seeded generator.
// Reseeding reseeds the fallback and leaves the queue alone.
class ScriptedRandom : public Random {
  public:
    explicit ScriptedRandom(std::uint64_t seed = 0) : fallback_(seed) {}
    void queue(double value) { queue_.push_back(value); }
    void clear() { queue_.clear(); }
    std::size_t queued() const { return queue_.size(); }
    void seed(std::uint64_t seed) { fallback_.seed(seed); }
    double next() override;
    void reseed() override { fallback_.reseed(); }

  private:
    std::deque<double> queue_;
    SeededRandom fallback_;
};

}  // namespace ui
