#include "progress/levels.h"

#include <algorithm>
#include <cstdint>

#include "progress/keys.h"
#include "progress/landers.h"
#include "progress/planets.h"

namespace orbitrek {

namespace {

// Planet factors of the four blocks of codes, in ascending order of code.
constexpr std::array<int, 4> kBlockFactors = {0, 100, 200, 900};

constexpr std::array<int, kLevelCodeCount> makeAllLevelCodes() {
  std::array<int, kLevelCodeCount> codes{};
  int next = 0;
  codes[next++] = kTutorialCode;
  for (int factor : kBlockFactors) {
    for (int number = 1; number <= kLevelsPerPlanet; ++number) codes[next++] = factor + number;
  }
  return codes;
}

constexpr std::array<int, kLevelCodeCount> kAllLevelCodes = makeAllLevelCodes();

std::string twoDigits(int number) {
  std::string text = std::to_string(number);
  if (number >= 0 && number < 10) text.insert(0, 1, '0');
  return text;
}

}  // namespace

bool isLevelCode(int code) { return code == kTutorialCode || levelNumber(code) != 0; }

const std::array<int, kLevelCodeCount>& allLevelCodes() { return kAllLevelCodes; }

int levelCode(int planet, int number) { return number + planetFactor(planet); }

int levelNumber(int code) {
  for (int factor : kBlockFactors) {
    const int number = code - factor;
    if (number >= 1 && number <= kLevelsPerPlanet) return number;
  }
  return 0;
}

int readLevelCode(const SettingsStore& store, int planet, Log& log) {
  const int32_t stored = store.getInt(keys::kLevel);
  if (isLevelCode(stored)) return stored;
  const int factor = planetFactor(planet);
  // Widened so that a stored value near the int32 limits cannot overflow.
  const int64_t number = std::clamp<int64_t>(int64_t{stored} - factor, 1, kLevelsPerPlanet);
  const int code = factor + static_cast<int>(number);
  log.write("\"Level\" in the store is " + std::to_string(stored) +
            ", not a level code: playing level code " + std::to_string(code));
  return code;
}

std::string levelButtonText(int number) { return "Level " + std::to_string(number); }

std::optional<std::string> levelTitle(int planet, int code, bool isNotGerman) {
  const PlanetInfo& info = planetInfo(planet);
  const std::string_view prefix = isNotGerman ? info.titlePrefixEnglish : info.titlePrefixGerman;
  if (prefix.empty()) return std::nullopt;
  if (code == kTutorialCode) return "Tutorial";
  return std::string(prefix) + twoDigits(levelNumber(code));
}

bool isLevelFinished(const SettingsStore& store, int code) {
  for (int lander = 1; lander <= kLanderCount; ++lander) {
    if (store.getInt(keys::levelgeschafft(lander, code)) != 0) return true;
  }
  return false;
}

int countFinishedLevels(const SettingsStore& store) {
  return static_cast<int>(std::count_if(kAllLevelCodes.begin() + 1, kAllLevelCodes.end(),
                                        [&](int code) { return isLevelFinished(store, code); }));
}

}  // namespace orbitrek
