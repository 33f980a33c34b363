#pragma once
// Mars' levels are Merkur's as well: Merkur plays the same scenes with its own
// gravity, drag and thrust and without a coin timer. A file of Mars levels
// runs its table through the shared checks twice, once as it is and once
// with the planet switched to Merkur:
//
//   INSTANTIATE_TEST_SUITE_P(Mars201To206, PlanetLevels, testing::ValuesIn(kLevels), ...);
//   INSTANTIATE_TEST_SUITE_P(Merkur201To206, PlanetLevels, testing::ValuesIn(onMerkur(kLevels)),
//   ...);

#include <span>
#include <vector>

#include "planet_levels.h"

namespace orbitrek::test {

inline std::vector<PlanetLevel> onMerkur(std::span<const PlanetLevel> marsLevels) {
  std::vector<PlanetLevel> levels(marsLevels.begin(), marsLevels.end());
  for (PlanetLevel& l : levels) l.planet = kPlanetMerkur;
  return levels;
}

}  // namespace orbitrek::test
