#include "platform/random.h"

#include <gtest/gtest.h>
#include <random>

namespace orbitrek {
namespace {

// Every build rolls the same numbers from the same seed. The mapping is
// libstdc++'s, so where the desktop is built with it the game's runs are
// the ones its standard distributions gave.
#ifdef __GLIBCXX__
TEST(Random, RollsWhatLibstdcxxDistributionsRoll) {
  struct Range {
    int min, maxExclusive;
  } intRanges[] = {{0, 2}, {0, 3}, {-5, 5}, {10, 11}, {0, 1000003}, {-2000000000, 2000000000}};
  for (uint32_t seed : {0u, 1u, 23u, 4000000000u}) {
    Random ours(seed);
    std::mt19937 theirs(seed);
    for (int i = 0; i < 5000; ++i) {
      const Range& r = intRanges[i % std::size(intRanges)];
      ASSERT_EQ(ours.range(r.min, r.maxExclusive),
                std::uniform_int_distribution<int>(r.min, r.maxExclusive - 1)(theirs))
          << "seed " << seed << " draw " << i;
      float lo = static_cast<float>(-i % 7), hi = lo + 0.5f + static_cast<float>(i % 11);
      ASSERT_EQ(ours.range(lo, hi), std::uniform_real_distribution<float>(lo, hi)(theirs))
          << "seed " << seed << " draw " << i;
    }
  }
}
#endif

TEST(Random, StaysInsideItsRanges) {
  Random random(7);
  for (int i = 0; i < 20000; ++i) {
    int n = random.range(-3, 4);
    ASSERT_GE(n, -3);
    ASSERT_LT(n, 4);
    float f = random.range(2.0f, 2.25f);
    ASSERT_GE(f, 2.0f);
    ASSERT_LE(f, 2.25f);
  }
  EXPECT_EQ(random.range(5, 5), 5);
  EXPECT_EQ(random.range(1.5f, 1.0f), 1.5f);
}

}  // namespace
}  // namespace orbitrek
