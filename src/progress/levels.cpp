/*
 * Derives the set of valid level codes from the planet table and answers from it what a code's
 * number, planet, title, coin time and finish state are. The distinct planet factors are collected
 * once; both the full code list and levelNumber() run on them, so the two agree on what a level
 * is. readLevelCode() takes the stored code through the same test and corrects only the value it
 * returns.
 */
#include "progress/levels.h"

#include <algorithm>
#include <cstdint>

#include "progress/keys.h"
#include "progress/landers.h"
#include "progress/planets.h"
#include "progress/text_keys.h"

namespace orbitrek {

namespace {

// The distinct planet factors in ascending order: one block of codes each
// (Mars and Merkur share theirs).
constexpr int kBlockCount = (kLevelCodeCount - 1) / kLevelsPerPlanet;

std::array<int, kBlockCount> makeBlockFactors() {
  std::array<int, kBlockCount> factors{};
  int count = 0;
  for (int p = 0; p < kPlanetCount; ++p) {
    const int factor = planetFactor(p);
    // Searches only the filled part, as the rest still holds zeros, which would pass for Moon's
    // factor 0. From 900, 0, 100, 200, 200 the second 200 is dropped.
    if (std::find(factors.begin(), factors.begin() + count, factor) != factors.begin() + count)
      continue;
    if (count < kBlockCount) factors[count] = factor;
    ++count;
  }
  // Gives 0, 100, 200, 900, the ascending order that allLevelCodes() promises.
  std::sort(factors.begin(), factors.end());
  return factors;
}

const std::array<int, kBlockCount>& blockFactors() {
  static const std::array<int, kBlockCount> factors = makeBlockFactors();
  return factors;
}

std::array<int, kLevelCodeCount> makeAllLevelCodes() {
  std::array<int, kLevelCodeCount> codes{};
  int next = 0;
  codes[next++] = kTutorialCode;
  for (int factor : blockFactors()) {
    for (int number = 1; number <= kLevelsPerPlanet; ++number) codes[next++] = factor + number;
  }
  return codes;
}

std::string twoDigits(int number) {
  std::string text = std::to_string(number);
  if (number >= 0 && number < 10) text.insert(0, 1, '0');
  return text;
}

}  // namespace

bool isLevelCode(int code) { return code == kTutorialCode || levelNumber(code) != 0; }

const std::array<int, kLevelCodeCount>& allLevelCodes() {
  static const std::array<int, kLevelCodeCount> codes = makeAllLevelCodes();
  return codes;
}

int levelCode(int planet, int number) { return number + planetFactor(planet); }

// Tries the code against each block in turn: 118 lies 118 above factor 0 and fails, then 18 above
// factor 100 and fits. The blocks do not overlap, so at most one matches.
int levelNumber(int code) {
  for (int factor : blockFactors()) {
    // Widened: a code near the int32 limits is no level, and no overflow.
    const int64_t number = int64_t{code} - factor;
    if (number >= 1 && number <= kLevelsPerPlanet) return static_cast<int>(number);
  }
  return 0;
}

float builtInCoinTime(int planet, int code) {
  std::span<const float> times = builtInCoinTimes(planet);
  const auto number = static_cast<size_t>(levelNumber(code));
  // The size check also covers a planet without a coin timer, whose span is empty.
  return number < times.size() ? times[number] : 0;
}

bool isLevelOfPlanet(int code, int planet) {
  const int64_t number = int64_t{code} - planetFactor(planet);
  return code == kTutorialCode || (number >= 1 && number <= kLevelsPerPlanet);
}

int readLevelCode(const SettingsStore& store, int planet, Log& log) {
  const int32_t stored = store.getInt(keys::kLevel);
  if (isLevelCode(stored)) {
    // Another planet's level is played as it is, under the chosen planet:
    // its title, constants and coin time are that planet's.
    if (!isLevelOfPlanet(stored, planet))
      log.write("\"Level\" in the store is " + std::to_string(stored) +
                ", a level of another planet than " + "\"Planet\" " + std::to_string(planet) +
                ": playing it as level " + std::to_string(levelNumber(stored)) + " of planet " +
                std::to_string(planet) + ", without a coin timer");
    return stored;
  }
  // On Earth a stored 950 lies 50 above the factor 900, is clamped to 18 and plays as 918; a
  // stored 50 lies below it, is clamped to 1 and plays as 901.
  const int factor = planetFactor(planet);
  // Widened so that a stored value near the int32 limits cannot overflow.
  const int64_t number = std::clamp<int64_t>(int64_t{stored} - factor, 1, kLevelsPerPlanet);
  const int code = factor + static_cast<int>(number);
  log.write("\"Level\" in the store is " + std::to_string(stored) +
            ", not a level code: playing level code " + std::to_string(code));
  return code;
}

std::string levelButtonText(int number, const Texts& texts) {
  return texts.format(text_keys::kLevelButton, {std::to_string(number)});
}

std::string levelTitle(int planet, int code, const std::string& sceneTitle, const Texts& texts) {
  const PlanetInfo& info = planetInfo(planet);
  if (info.sceneTitle) {
    const std::string german(texts.find("de", info.titleKey));
    // An empty German prefix would match every title and put the new prefix before the whole of
    // it, so the scene's title stays. Searching back from position 0 tests the start alone:
    // "Merkur - 05" leaves "05" to follow the translated prefix.
    if (german.empty() || sceneTitle.rfind(german, 0) != 0) return sceneTitle;
    return texts.text(info.titleKey) + sceneTitle.substr(german.size());
  }
  if (code == kTutorialCode) return texts.text(text_keys::kTitleTutorial);
  return texts.text(info.titleKey) + twoDigits(levelNumber(code));
}

bool isLevelFinished(const SettingsStore& store, int code) {
  for (int lander = 1; lander <= kLanderCount; ++lander) {
    if (store.getInt(keys::levelgeschafft(lander, code)) != 0) return true;
  }
  return false;
}

int countFinishedLevels(const SettingsStore& store) {
  // Starts at the second entry because makeAllLevelCodes() puts the tutorial first.
  return static_cast<int>(std::count_if(allLevelCodes().begin() + 1, allLevelCodes().end(),
                                        [&](int code) { return isLevelFinished(store, code); }));
}

}  // namespace orbitrek
