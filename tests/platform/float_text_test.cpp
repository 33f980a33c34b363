/*
 * Checks two writers of shortest float text against a fixed table and against each other on random
 * bit patterns, then reads such text back as a double.
 */
#include "platform/float_text.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>
#include <random>

namespace orbitrek {
namespace {

TEST(FloatText, WritesTheShortestTextThatReadsBack) {
  struct Case {
    float value;
    const char* text;
  } cases[] = {
      {0.1f, "0.1"},
      {2.5f, "2.5"},
      {-3.0f, "-3"},
      {100.0f, "100"},
      {0.0f, "0"},
      {-0.0f, "-0"},
      {1e10f, "1e+10"},
      {1.5e-7f, "1.5e-07"},
      {123.456f, "123.456"},
      {16777216.0f, "16777216"},
      {0.0001f, "1e-04"},
      {0.001f, "0.001"},
      {3.4028235e38f, "3.4028235e+38"},
      {std::numeric_limits<float>::denorm_min(), "1e-45"},
  };
  // The exponent form appears only where it is shorter: 1e-04 beats 0.0001, but 0.001 ties with
  // 1e-03 and stays plain.
  for (const Case& c : cases) {
    EXPECT_EQ(shortestFloatText(c.value), c.text) << c.text;
    EXPECT_EQ(shortestFloatTextByPrintf(c.value), c.text) << c.text;
  }
}

// The browser build writes floats without to_chars: it must write the very
// text the desktop writes, or the two builds' stores and outputs differ.
TEST(FloatText, PrintfDigitsMatchToCharsOnRandomFloats) {
  std::mt19937 random(23);
  int compared = 0;
  for (int i = 0; i < 200000; ++i) {
    uint32_t bits = random();
    float value;
    std::memcpy(&value, &bits, sizeof value);
    // Infinities and NaNs are about one pattern in 256, some 780 of 200000, so the count below
    // stays well above 190000.
    if (!std::isfinite(value)) continue;
    ASSERT_EQ(shortestFloatTextByPrintf(value), shortestFloatText(value)) << "bits " << bits;
    ++compared;
  }
  EXPECT_GT(compared, 190000);
}

// Widening 0.1f directly would give 0.10000000149..., not 0.1; going through the text avoids that.
TEST(FloatText, ReadsItsTextBackAsTheNearestDouble) {
  EXPECT_EQ(readDecimal(shortestFloatText(0.1f)), 0.1);
  EXPECT_EQ(readDecimal("-2.5"), -2.5);
  EXPECT_EQ(readDecimal("1e+10"), 1e10);
}

}  // namespace
}  // namespace orbitrek
