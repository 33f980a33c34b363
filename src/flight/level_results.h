#pragma once
// The rules by which a level and a run are graded, apart from the scene:
// the landing gauges and their stars, the level's table of best times, the
// lander's table of best runs, the bonus for a place in either, and how the
// end panels write a time.

#include <array>
#include <string>

namespace orbitrek {

// A gauge reads 0 (perfect) to 100; the sum of the three decides the stars.
inline constexpr int kGaugeCeiling = 100;

struct LandingGauges {
  int sinkRate = 0;  // LandingY
  int drift = 0;     // LandingX
  int distance = 0;  // LandingPos
  int sum() const { return sinkRate + drift + distance; }
};

// The gauges of an approach at `velocity` (units per second) and `offset`
// units sideways from the target mark. Climbing scores a perfect sink rate.
LandingGauges gradeApproach(float velocityX, float velocityY, float offset);

// 5 stars up to a gauge sum of 19, 4 up to 59, 3 up to 109, 2 up to 179, else 1.
int starsForGaugeSum(int sum);

// A table of three entries, place 1 first; 0 is an empty slot.
using Table3 = std::array<int, 3>;

struct TableResult {
  Table3 table{};
  int place = 0;  // 1 to 3 where the new entry went; 0 none
};

// Best level times, smaller is better. An empty slot always takes the
// candidate, a tie does not displace, and `zeit` below 1 changes nothing.
TableResult insertTime(Table3 table, int zeit);

// Best runs in coins, bigger is better; a tie does not displace.
TableResult insertRun(Table3 table, int coins);

// Coins paid for reaching place 1, 2 or 3 of either table; 0 otherwise.
int placeBonus(int place);

// Minutes, ":" and two-digit seconds: 75 reads "1:15", 0 reads "0:00".
std::string minutesAndSeconds(int seconds);

}  // namespace orbitrek
