#pragma once
// The five planets. A planet is an index 0 to 4, stored under "Planet". Each
// has its own block of eighteen level codes (level number + planet factor);
// Merkur has no levels of its own and flies the Mars scenes with its own
// flight constants.

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/log.h"
#include "platform/settings_store.h"
#include "progress/leaderboards.h"

namespace orbitrek {

inline constexpr int kPlanetEarth = 0;
inline constexpr int kPlanetMoon = 1;
inline constexpr int kPlanetPluto = 2;
inline constexpr int kPlanetMars = 3;
inline constexpr int kPlanetMerkur = 4;
inline constexpr int kPlanetCount = 5;

// An empty text means the planet has no such thing, or that the scene's own
// text or image stays.
struct PlanetInfo {
  int index;
  std::string_view germanName;         // the caption the menu scene carries
  std::string_view englishCaption;     // set by the code; empty: the scene's caption stays
  int factor;                          // level code = level number + factor
  std::string_view menuImage;          // resource name; empty: the scene's image stays
  std::string_view difficultyEnglish;  // empty: the scene's label stays
  std::string_view unlockKey;          // holds -1 once unlocked; empty: open from the start
  int32_t diamondPrice;                // diamonds the unlock costs; 0 when always open
  std::string_view titlePrefixGerman;  // in-level title; empty: the scene's title stays
  std::string_view titlePrefixEnglish;
  std::string_view totalKey;  // best planet total; empty: none
  std::optional<LeaderboardNames> leaderboard;
  std::string_view coinTimePrefix;  // coin time table key prefix; empty: no coin timer
};

bool isPlanet(int planet);

// The planet's entry. An index outside 0 to 4 gets Earth's, the same rule as
// readPlanet() but without its log line: take store values through
// readPlanet() so that a correction is logged.
const PlanetInfo& planetInfo(int planet);
int planetFactor(int planet);

// "Planet" from the store; a value outside 0 to 4 plays as Earth and is
// logged. The store is not rewritten: the next menu choice does that.
int readPlanet(const SettingsStore& store, Log& log);

// Earth, Moon and Pluto always; Mars and Merkur once their key holds -1.
bool isPlanetOpen(const SettingsStore& store, int planet);

}  // namespace orbitrek
