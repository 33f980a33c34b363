#pragma once
// The game's random numbers, seeded once so that a run can be repeated.
//
// The ranges are mapped from the generator here rather than by the standard
// distributions, whose algorithms each C++ library chooses for itself: with
// them the browser build (libc++) rolled other numbers than the desktop
// (libstdc++) from the same seed. These are libstdc++'s mappings, written
// out, so the desktop's runs stay what they were and every build agrees.

#include <cmath>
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
    // Lemire's multiply-and-shift with rejection of the few biased draws.
    const uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    uint64_t product = uint64_t{engine_()} * span;
    uint32_t low = static_cast<uint32_t>(product);
    if (low < span) {
      const uint32_t threshold = (0u - span) % span;
      while (low < threshold) {
        product = uint64_t{engine_()} * span;
        low = static_cast<uint32_t>(product);
      }
    }
    return static_cast<int>(static_cast<int64_t>(minInclusive) +
                            static_cast<int64_t>(product >> 32));
  }
  // A float from minInclusive to maxInclusive.
  float range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    drawn_ = true;
    // One draw scaled to [0, 1), then to the range.
    float unit = static_cast<float>(engine_()) / 4294967296.0f;
    if (unit >= 1.0f) unit = std::nextafter(1.0f, 0.0f);
    return unit * (maxInclusive - minInclusive) + minInclusive;
  }

 private:
  std::mt19937 engine_;
  uint32_t seed_;
  bool drawn_ = false;
};

}  // namespace orbitrek
