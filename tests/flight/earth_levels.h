#pragma once
// The checks every Earth level after the first goes through (the TEST_P
// cases of earth_levels_test.cpp). A file of levels adds its own table:
//
//   const EarthLevel kMine[] = {{907, 9, "Stoerung", {{4, 1}, ...}}};
//   INSTANTIATE_TEST_SUITE_P(Earth907, EarthLevels, testing::ValuesIn(kMine),
//                            [](const auto& info) { return sceneOf(info.param); });

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/vec.h"

namespace orbitrek::test {

struct EarthLevel {
  int code;
  int coins;
  const char* introduces;  // what the level brings in: a tag, or an object's name
  // A way through every coin that keeps clear of the ground and the hazards,
  // ending above the approach to the target platform.
  std::vector<Vec2> coinRun;
};

inline std::string sceneOf(const EarthLevel& l) { return "Level" + std::to_string(l.code); }
inline void PrintTo(const EarthLevel& l, std::ostream* os) { *os << sceneOf(l); }

class EarthLevels : public testing::TestWithParam<EarthLevel> {};

}  // namespace orbitrek::test
