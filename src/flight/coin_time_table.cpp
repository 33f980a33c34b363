/*
 * Works out how many seconds a level allows for its coins. loadCoinTimeTable reads the stored
 * entries one at a time, puts built-in values in place of unusable ones, and only then lets
 * coinTableNeedsRebuild decide whether the whole table is replaced. coinTimeFor later looks a
 * level code up in that table through coinTimeIndex.
 */
#include "flight/coin_time_table.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <string>

#include "progress/keys.h"
#include "progress/levels.h"
#include "progress/planets.h"

namespace orbitrek {

namespace {

// "nan", "inf", "3.4e+38", "250": as short as the value allows.
std::string floatText(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
  return text;
}

// Reads 0 outside the table, so a table too short for an unset mark's index matches a mark whose
// value is 0.
float entry(const std::vector<float>& table, int index) {
  return index >= 0 && index < static_cast<int>(table.size()) ? table[index] : 0.0f;
}

}  // namespace

bool coinTableNeedsRebuild(int planet, const std::vector<float>& table) {
  if (builtInCoinTimes(planet).empty()) return false;
  for (const UnsetMark& mark : planetInfo(planet).coinTimesUnset)
    if (mark.index >= 0 && entry(table, mark.index) == mark.value) return true;
  return false;
}

std::optional<int> coinTimeIndex(int planet, int code) {
  if (code == kTutorialCode || builtInCoinTimes(planet).empty()) return std::nullopt;
  // A level code is the planet's factor plus the level number: factor + 7 gives index 7.
  int index = code - planetFactor(planet);
  // Only the level numbers 1 to 18 have entries; index 0 is a placeholder.
  if (index < 1 || index > kLevelsPerPlanet) return std::nullopt;
  return index;
}

std::vector<float> loadCoinTimeTable(SettingsStore& store, int planet, int lander, Log& log) {
  std::span<const float> builtIn = builtInCoinTimes(planet);
  if (builtIn.empty()) return {};
  const std::string_view prefix = planetInfo(planet).coinTimePrefix;
  std::vector<float> table(kCoinTimeEntries);
  for (int i = 0; i < kCoinTimeEntries; ++i) {
    const std::string key = keys::timeCoin(prefix, lander, i);
    const float stored = store.getFloat(key);
    if (std::isfinite(stored) && std::fabs(stored) <= kMostCoinTime) {
      table[i] = stored;
      continue;
    }
    // Replaced in memory only: the store keeps the bad value, which is logged again on the next
    // load unless the rebuild below overwrites it.
    table[i] = i < static_cast<int>(builtIn.size()) ? builtIn[i] : 0.0f;
    log.write("\"" + key + "\" in the store is " + floatText(stored) + ", not a coin time: using " +
              floatText(table[i]));
  }
  // Judged after the replacements, so a damaged entry counts with its built-in value.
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
