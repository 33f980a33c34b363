#include "flight/level_results.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace orbitrek {

namespace {

constexpr float kSinkRateFactor = 80;
constexpr float kDriftFactor = 300;
constexpr float kDistanceFactor = 400;

constexpr std::array<int, 4> kStarLimits = {19, 59, 109, 179};  // five down to two stars
constexpr std::array<int, 3> kPlaceBonus = {200, 50, 25};

// A gauge from a reading of 0 or more, truncated as the game always did. A
// reading the physics can still produce after a broken frame (NaN, infinity,
// far beyond an int) has no int value and reads as the ceiling: the worst.
int gaugeFrom(float reading) {
  if (!(reading < static_cast<float>(kGaugeCeiling))) return kGaugeCeiling;
  return static_cast<int>(reading);
}

}  // namespace

LandingGauges gradeApproach(float velocityX, float velocityY, float offset) {
  LandingGauges g;
  // Climbing counts as no sink at all.
  g.sinkRate = velocityY >= 0 ? 0 : gaugeFrom(-velocityY * kSinkRateFactor);
  g.drift = gaugeFrom(std::fabs(velocityX * kDriftFactor));
  g.distance = gaugeFrom(std::fabs(offset) * kDistanceFactor);
  return g;
}

int starsForGaugeSum(int sum) {
  int stars = 5;
  for (int limit : kStarLimits) {
    if (sum <= limit) return stars;
    --stars;
  }
  return stars;
}

TableResult insertTime(Table3 table, int zeit) {
  TableResult r{table, 0};
  if (zeit < 1) return r;
  auto beats = [](int slot, int candidate) { return slot == 0 || candidate < slot; };
  // The candidate works its way up from the third place; whatever it passes
  // moves one place down.
  int c = table[2];
  if (beats(table[2], zeit)) {
    c = zeit;
    r.place = 3;
  }
  if (beats(table[1], c)) {
    r.table[2] = table[1];
    r.place = 2;
  } else {
    r.table[2] = c;
    c = table[1];
  }
  if (beats(table[0], c)) {
    r.table[1] = table[0];
    r.table[0] = c;
    r.place = 1;
  } else {
    r.table[1] = c;
  }
  return r;
}

TableResult insertRun(Table3 table, int coins) {
  TableResult r{table, 0};
  int c = table[2];
  if (coins > table[2]) {
    r.table[2] = coins;
    r.place = 3;
    c = coins;
  }
  if (c > table[1]) {
    r.table[2] = table[1];
    r.table[1] = c;
    r.place = 2;
  } else {
    c = table[1];
  }
  if (c > table[0]) {
    r.table[0] = c;
    r.table[1] = table[0];
    r.place = 1;
  }
  return r;
}

int placeBonus(int place) {
  return place >= 1 && place <= 3 ? kPlaceBonus[static_cast<size_t>(place - 1)] : 0;
}

std::string minutesAndSeconds(int seconds) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%d:%02d", seconds / 60, std::abs(seconds % 60));
  return buffer;
}

}  // namespace orbitrek
