#pragma once
// The five planets, one row each. A planet is an index 0 to 4, stored under
// "Planet". Each has its own block of eighteen level codes (level number +
// planet factor); Merkur has no levels of its own and flies the Mars scenes
// with its own flight constants.
//
// Everything the game knows about a planet is in its row of kPlanets
// (planets.cpp): flight constants, coin time table, captions, images,
// unlock price and boards. How a planet looks on screen is the row of the
// same index in the desktop's look table (desktop/planet_look.cpp).

#include <array>
#include <cstdint>
#include <optional>
#include <span>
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

struct Thrust {
  float powery = 0;  // upward force of the main engine
  float powerx = 0;  // sideways force of the steering thrust
};

// How a lander flies on the planet.
struct PlanetFlight {
  float gravityScale;
  float drag;
  std::array<Thrust, 4> baseThrust;  // landers 1 to 4
};

// The built-in coin time tables have index 0 to 18 (index 0 is a placeholder).
inline constexpr int kBuiltInCoinTimeEntries = 19;
using CoinTimes = std::array<float, kBuiltInCoinTimeEntries>;

// A stored coin time table reads as unset when its entry `index` holds
// `value`. Index -1 marks an unused check.
struct UnsetMark {
  int index = -1;
  float value = 0;
};

// How the main menu offers a planet that is still locked: Mars on a panel of
// its own, any other with the diamond question.
enum class LockedOffer { Question, Panel };

// An empty text means the planet has no such thing, or that the scene's own
// image stays. The captions of the planet buttons are the main menu's texts
// (content/texts).
struct PlanetInfo {
  int index;
  std::string_view germanName;  // the planet's name in the game
  int factor;                   // level code = level number + factor
  std::string_view menuImage;   // resource name; empty: the scene's image stays
  std::string_view unlockKey;   // holds -1 once unlocked; empty: open from the start
  int32_t diamondPrice;         // diamonds the unlock costs; 0 when always open
  std::string_view titleKey;    // text key of the in-level title's prefix (progress/text_keys.h)
  bool sceneTitle;              // the scenes carry their own title (Merkur)
  std::string_view totalKey;    // best planet total; empty: none
  std::optional<LeaderboardNames> leaderboard;
  std::string_view coinTimePrefix;  // coin time table key prefix; empty: no coin timer
  PlanetFlight flight;
  // The coin time table, used when coinTimePrefix is set; a stored table
  // that matches any of the marks is replaced by it.
  CoinTimes coinTimes;
  std::array<UnsetMark, 2> coinTimesUnset;
  // Collecting every coin in time shortens the level's limit for the next
  // attempt.
  bool coinTimesShrink;
  // The main menu: how it offers the planet while locked, and whether its
  // button is lit while the planet is the chosen one.
  LockedOffer lockedOffer = LockedOffer::Question;
  bool litWhenChosen = true;
};

bool isPlanet(int planet);

// The planet's entry. An index outside 0 to 4 gets Earth's, the same rule as
// readPlanet() but without its log line: take store values through
// readPlanet() so that a correction is logged.
const PlanetInfo& planetInfo(int planet);
int planetFactor(int planet);

// The planet's built-in coin time table, or empty for a planet without a
// coin timer.
std::span<const float> builtInCoinTimes(int planet);

// "Planet" from the store; a value outside 0 to 4 plays as Earth and is
// logged. The store is not rewritten: the next menu choice does that.
int readPlanet(const SettingsStore& store, Log& log);

// Earth, Moon and Pluto always; Mars and Merkur once their key holds -1.
bool isPlanetOpen(const SettingsStore& store, int planet);

// The planet a scene is played on: a level's own planet by its code
// (Merkur when the stored planet is Merkur, which flies the Mars codes);
// the stored planet for the tutorial, the menus and anything without a level
// code; Earth for a stored value outside 0 to 4.
int planetOfLevelCode(std::optional<int> code, int storedPlanet);

}  // namespace orbitrek
