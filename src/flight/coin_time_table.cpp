#include "flight/coin_time_table.h"

#include <array>

#include "progress/keys.h"
#include "progress/levels.h"
#include "progress/planets.h"

namespace orbitrek {

namespace {

using Table = std::array<float, kBuiltInCoinTimeEntries>;

constexpr Table kErde = {998, 200, 160, 130, 125, 90,  110, 110, 110, 120,
                         220, 120, 180, 130, 110, 130, 165, 110, 100};
constexpr Table kMond = {998, 130, 180, 220, 170, 150, 230, 210, 290, 250,
                         330, 260, 155, 220, 320, 300, 340, 400, 990};
constexpr Table kPluto = {998, 100, 130, 210, 160, 230, 220, 145, 280, 420,
                          390, 200, 140, 350, 160, 290, 320, 800, 999};
constexpr Table kMars = {999, 145, 170, 155, 150, 260, 220, 300, 120, 270,
                         165, 420, 300, 400, 140, 210, 270, 500, 999};

float entry(const std::vector<float>& table, int index) {
  return index >= 0 && index < static_cast<int>(table.size()) ? table[index] : 0.0f;
}

}  // namespace

std::span<const float> builtInCoinTimes(int planet) {
  switch (planet) {
    case kPlanetEarth: return kErde;
    case kPlanetMoon: return kMond;
    case kPlanetPluto: return kPluto;
    case kPlanetMars: return kMars;
    default: return {};
  }
}

bool coinTableNeedsRebuild(int planet, const std::vector<float>& table) {
  switch (planet) {
    case kPlanetEarth: return entry(table, 1) == 0;
    case kPlanetMoon: return entry(table, 17) == 0;
    case kPlanetPluto: return entry(table, 16) == 0 || entry(table, 16) == 999;
    case kPlanetMars: return entry(table, 17) == 0 || entry(table, 16) == 999;
    default: return false;
  }
}

std::optional<int> coinTimeIndex(int planet, int code) {
  if (code == kTutorialCode || builtInCoinTimes(planet).empty()) return std::nullopt;
  int index = code - planetFactor(planet);
  // Only the level numbers 1 to 18 have entries; index 0 is a placeholder.
  if (index < 1 || index > kLevelsPerPlanet) return std::nullopt;
  return index;
}

std::vector<float> loadCoinTimeTable(SettingsStore& store, int planet, int lander) {
  std::span<const float> builtIn = builtInCoinTimes(planet);
  if (builtIn.empty()) return {};
  const std::string_view prefix = planetInfo(planet).coinTimePrefix;
  std::vector<float> table(kCoinTimeEntries);
  for (int i = 0; i < kCoinTimeEntries; ++i)
    table[i] = store.getFloat(keys::timeCoin(prefix, lander, i));
  if (!coinTableNeedsRebuild(planet, table)) return table;
  table.assign(builtIn.begin(), builtIn.end());
  for (int i = 0; i < kBuiltInCoinTimeEntries; ++i)
    store.setFloat(keys::timeCoin(prefix, lander, i), table[i]);
  return table;
}

float coinTimeFor(const std::vector<float>& table, int planet, int code) {
  if (code == kTutorialCode) return kTutorialCoinTime;
  std::optional<int> index = coinTimeIndex(planet, code);
  return index ? entry(table, *index) : 0.0f;
}

}  // namespace orbitrek
