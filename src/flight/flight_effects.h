#pragma once
// What happened to the lander that the picture should show: a hit, the loss
// of the lander, a touchdown, a coin collected. The flight code notes each
// as it happens; whoever draws the level reads them once a frame.
//
// The notes are kept in a ring of the last few, numbered from 0 as they
// come, so that a reader that remembers the last number it saw meets each
// note once, a level without a reader (the headless runner) keeps nothing
// growing, and noting one allocates nothing.

#include <array>
#include <cstdint>

#include "platform/vec.h"

namespace orbitrek {

enum class FlightEffectKind {
  Hit,        // the hull took damage; strength: the hull points lost
  Loss,       // the lander is lost (its hull gave out, or its tank stayed empty)
  Touchdown,  // it set down on a platform; strength: its speed, units per second
  Coin,       // a coin was collected, where the coin was
};

struct FlightEffect {
  FlightEffectKind kind = FlightEffectKind::Hit;
  Vec2 at;  // world position
  float strength = 0;
  double time = 0;  // game clock (scaled seconds) when it happened
};

class FlightEffects {
 public:
  static constexpr uint64_t kKept = 32;

  void note(FlightEffectKind kind, Vec2 at, float strength, double time) {
    ring_[count_ % kKept] = FlightEffect{kind, at, strength, time};
    ++count_;
  }
  // How many have been noted since the level started.
  uint64_t count() const { return count_; }
  // Note number `n`, or null once newer ones have pushed it out of the ring.
  const FlightEffect* find(uint64_t n) const {
    if (n >= count_ || count_ - n > kKept) return nullptr;
    return &ring_[n % kKept];
  }

 private:
  std::array<FlightEffect, kKept> ring_{};
  uint64_t count_ = 0;
};

}  // namespace orbitrek
