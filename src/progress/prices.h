#pragma once
// The coin prices the menus charge. The diamond prices of the planet unlocks
// are in the planet table (PlanetInfo::diamondPrice).

#include <array>
#include <cstdint>

namespace orbitrek {

// Coins that light the Mars price label green in the main menu.
inline constexpr int32_t kKostenMars = 20000;

inline constexpr int32_t kKostenLander2 = 3000;
inline constexpr int32_t kKostenLander3 = 6000;
inline constexpr int32_t kKostenLander4 = 10000;

// Upgrade prices: entry i is 100 * (i + 1) for i = 0 to 19, and entry 20 is a
// price no balance reaches, read by the attributes that stop at level 20.
inline constexpr int kLevelpreiseCount = 21;
inline constexpr std::array<int32_t, kLevelpreiseCount> kLevelpreise = {
    100,  200,  300,  400,  500,  600,  700,  800,  900,  1000,    1100,
    1200, 1300, 1400, 1500, 1600, 1700, 1800, 1900, 2000, 9999999,
};

// kLevelpreise[index], with an index outside the table moved to its nearest
// end, so an upgrade level beyond its range reads the unreachable price.
int32_t levelpreis(int index);

}  // namespace orbitrek
