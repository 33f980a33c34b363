#pragma once
// The game's random numbers, seeded once so that a run can be repeated.

#include <cstdint>
#include <random>

namespace orbitrek {

class Random {
 public:
  explicit Random(uint32_t seed = 0) : engine_(seed), seed_(seed) {}
  void seed(uint32_t seed) {
    engine_.seed(seed);
    seed_ = seed;
    drawn_ = false;
  }
  // The last seed, and whether any number was drawn since: a recording can
  // name the numbers to come by their seed alone while none was.
  uint32_t lastSeed() const { return seed_; }
  bool drawnSinceSeeded() const { return drawn_; }
  // An integer from minInclusive up to but not including maxExclusive;
  // minInclusive when the range is empty.
  int range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    drawn_ = true;
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(engine_);
  }
  // A float from minInclusive to maxInclusive.
  float range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    drawn_ = true;
    return std::uniform_real_distribution<float>(minInclusive, maxInclusive)(engine_);
  }

 private:
  std::mt19937 engine_;
  uint32_t seed_;
  bool drawn_ = false;
};

}  // namespace orbitrek
