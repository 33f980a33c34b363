// The grading rules on their own: landing gauges and stars, the level's
// best times, the lander's best runs, the place bonus and the time format.

#include "flight/level_results.h"

#include <gtest/gtest.h>
#include <limits>

namespace orbitrek {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

TEST(LandingGauges, ExampleApproachAndTheCeilings) {
  struct Case {
    float vx, vy, offset;
    int sink, drift, distance;
  };
  const Case cases[] = {
      {0.05f, -0.5f, 0.025f, 40, 15, 10},    // three stars: 65
      {0.05f, 0.8f, 0.025f, 0, 15, 10},      // climbing counts as no sink at all
      {0, -2.0f, 0, 100, 0, 0},              // 160 capped
      {-0.05f, -0.5f, -0.025f, 40, 15, 10},  // drift and miss to the left count the same
      {1, -0.01f, 3, 0, 100, 100},           // -0.8 truncates to 0
      // Readings with no int value grade as the ceiling, never as a landing.
      {kNaN, kNaN, kNaN, 100, 100, 100},
      {kInf, -kInf, kInf, 100, 100, 100},
      {-3e38f, -3e38f, 3e38f, 100, 100, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.vx << ", " << c.vy << ", " << c.offset);
    const LandingGauges g = gradeApproach(c.vx, c.vy, c.offset);
    EXPECT_EQ(g.sinkRate, c.sink);
    EXPECT_EQ(g.drift, c.drift);
    EXPECT_EQ(g.distance, c.distance);
  }
  EXPECT_EQ(starsForGaugeSum(gradeApproach(0.05f, -0.5f, 0.025f).sum()), 3);
}

TEST(LandingGauges, StarThresholds) {
  const std::pair<int, int> cases[] = {{0, 5},   {19, 5},  {20, 4},  {59, 4},  {60, 3},
                                       {109, 3}, {110, 2}, {179, 2}, {180, 1}, {300, 1}};
  for (auto [sum, stars] : cases) EXPECT_EQ(starsForGaugeSum(sum), stars) << sum;
}

TEST(TimeTable, Insertions) {
  struct Case {
    Table3 before;
    int zeit;
    Table3 after;
    int place;
  };
  const Case cases[] = {
      {{40, 55, 70}, 50, {40, 50, 55}, 2},
      {{40, 55, 70}, 70, {40, 55, 70}, 0},  // a tie does not displace
      {{40, 55, 70}, 80, {40, 55, 70}, 0},
      {{40, 55, 70}, 39, {39, 40, 55}, 1},
      {{40, 55, 70}, 60, {40, 55, 60}, 3},
      {{40, 55, 0}, 40, {40, 40, 55}, 2},  // an empty slot always takes the candidate
      {{0, 0, 0}, 95, {95, 0, 0}, 1},      // the first completion
      {{40, 55, 70}, 0, {40, 55, 70}, 0},  // coins were missing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.zeit);
    const TableResult r = insertTime(c.before, c.zeit);
    EXPECT_EQ(r.table, c.after);
    EXPECT_EQ(r.place, c.place);
  }
}

TEST(RunTable, Insertions) {
  struct Case {
    Table3 before;
    int coins;
    Table3 after;
    int place;
  };
  const Case cases[] = {
      {{50, 30, 10}, 40, {50, 40, 30}, 2}, {{50, 30, 10}, 60, {60, 50, 30}, 1},
      {{50, 30, 10}, 20, {50, 30, 20}, 3}, {{50, 30, 10}, 10, {50, 30, 10}, 0},
      {{50, 30, 10}, 0, {50, 30, 10}, 0},  {{0, 0, 0}, 5, {5, 0, 0}, 1},
      {{0, 0, 0}, 0, {0, 0, 0}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.coins);
    const TableResult r = insertRun(c.before, c.coins);
    EXPECT_EQ(r.table, c.after);
    EXPECT_EQ(r.place, c.place);
  }
}

TEST(PlaceBonus, TwoHundredFiftyTwentyFive) {
  EXPECT_EQ(placeBonus(0), 0);
  EXPECT_EQ(placeBonus(1), 200);
  EXPECT_EQ(placeBonus(2), 50);
  EXPECT_EQ(placeBonus(3), 25);
  EXPECT_EQ(placeBonus(4), 0);
}

TEST(TimeFormat, MinutesAndTwoDigitSeconds) {
  EXPECT_EQ(minutesAndSeconds(0), "0:00");
  EXPECT_EQ(minutesAndSeconds(9), "0:09");
  EXPECT_EQ(minutesAndSeconds(75), "1:15");
  EXPECT_EQ(minutesAndSeconds(95), "1:35");
  EXPECT_EQ(minutesAndSeconds(600), "10:00");
}

}  // namespace
}  // namespace orbitrek
