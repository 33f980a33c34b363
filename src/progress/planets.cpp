/*
 * Holds the constant planet table and answers questions about planets from it. Lookups by index
 * fall back to Earth in planetInfo() and planetFactor(), while builtInCoinTimes() and
 * isPlanetOpen() treat an unknown index as having no table and being closed. planetOfLevelCode()
 * goes the other way, from a code to a planet, with the help of the level functions, which
 * themselves build their blocks from planetFactor().
 */
#include "progress/planets.h"

#include <string>

#include "progress/keys.h"
#include "progress/levels.h"
#include "progress/text_keys.h"

namespace orbitrek {

namespace {

// Gravity scale, drag, then powery / powerx of landers 1 to 4.
constexpr PlanetFlight kEarthFlight = {
    0.12f, 0.2f, {{{2000, 900}, {1200, 600}, {250, 200}, {150, 120}}}};
constexpr PlanetFlight kMoonFlight = {
    0.14f, 0.1f, {{{2000, 900}, {1200, 600}, {250, 200}, {150, 120}}}};
constexpr PlanetFlight kPlutoFlight = {
    0.1f, 0.1f, {{{1700, 1000}, {700, 350}, {250, 200}, {80, 75}}}};
constexpr PlanetFlight kMarsFlight = {
    0.2f, 0.7f, {{{3800, 900}, {1400, 400}, {350, 160}, {190, 100}}}};
constexpr PlanetFlight kMerkurFlight = {
    0.35f, 1.0f, {{{3700, 1200}, {1500, 400}, {400, 120}, {220, 75}}}};

// Seconds for all coins of levels 1 to 18 (index 0 is a placeholder).
constexpr CoinTimes kErdeCoinTimes = {998, 200, 160, 130, 125, 90,  110, 110, 110, 120,
                                      220, 120, 180, 130, 110, 130, 165, 110, 100};
constexpr CoinTimes kMondCoinTimes = {998, 130, 180, 220, 170, 150, 230, 210, 290, 250,
                                      330, 260, 155, 220, 320, 300, 340, 400, 990};
constexpr CoinTimes kPlutoCoinTimes = {998, 100, 130, 210, 160, 230, 220, 145, 280, 420,
                                       390, 200, 140, 350, 160, 290, 320, 800, 999};
constexpr CoinTimes kMarsCoinTimes = {999, 145, 170, 155, 150, 260, 220, 300, 120, 270,
                                      165, 420, 300, 400, 140, 210, 270, 500, 999};

// A row's position must equal its index field: planetInfo() looks up by position,
// planetOfLevelCode() returns the field. Values are matched to PlanetInfo by order, so a new field
// in the middle shifts those after it. Fields left off the end take their defaults, and a single
// unset mark leaves the second at index -1, unused.
constexpr std::array<PlanetInfo, kPlanetCount> kPlanets = {{
    {kPlanetEarth,
     "Erde",
     900,
     "erde",
     "",
     0,
     text_keys::kTitleEarth,
     false,
     keys::kPunkteEarth,
     LeaderboardNames::Earth,
     keys::kTimeCoinErde,
     kEarthFlight,
     kErdeCoinTimes,
     {{{1, 0}}},
     false},
    {kPlanetMoon,
     "Mond",
     0,
     "mond",
     "",
     0,
     text_keys::kTitleMoon,
     false,
     keys::kPunkteMoon,
     LeaderboardNames::Moon,
     keys::kTimeCoinMoon,
     kMoonFlight,
     kMondCoinTimes,
     {{{17, 0}}},
     true},
    {kPlanetPluto,
     "Pluto",
     100,
     "pluto",
     "",
     0,
     text_keys::kTitlePluto,
     false,
     keys::kPunktePluto,
     LeaderboardNames::Pluto,
     keys::kTimeCoinPluto,
     kPlutoFlight,
     kPlutoCoinTimes,
     {{{16, 0}, {16, 999}}},
     true},
    {kPlanetMars,
     "Mars",
     200,
     "mars",
     keys::kMars,
     50,
     text_keys::kTitleMars,
     false,
     keys::kPunkteMars,
     LeaderboardNames::Mars,
     keys::kTimeCoinMars,
     kMarsFlight,
     kMarsCoinTimes,
     {{{17, 0}, {16, 999}}},
     true,
     LockedOffer::Panel},
    {kPlanetMerkur,
     "Merkur",
     200,
     "",
     keys::kMerkur,
     100,
     text_keys::kTitleMerkur,
     true,
     "",
     std::nullopt,
     "",
     kMerkurFlight,
     {},
     {},
     false,
     LockedOffer::Question,
     false},
}};

}  // namespace

bool isPlanet(int planet) { return planet >= 0 && planet < kPlanetCount; }

const PlanetInfo& planetInfo(int planet) {
  // The reference points into the constant table, so it stays valid for the whole run.
  return kPlanets[isPlanet(planet) ? planet : kPlanetEarth];
}

int planetFactor(int planet) { return planetInfo(planet).factor; }

std::span<const float> builtInCoinTimes(int planet) {
  if (!isPlanet(planet)) return {};
  const PlanetInfo& info = kPlanets[planet];
  // Merkur's row has an all-zero table; going by the prefix keeps those zeros from being taken for
  // time limits.
  if (info.coinTimePrefix.empty()) return {};
  return info.coinTimes;
}

int readPlanet(const SettingsStore& store, Log& log) {
  const int32_t stored = store.getInt(keys::kPlanet);
  if (isPlanet(stored)) return stored;
  log.write("\"Planet\" in the store is " + std::to_string(stored) +
            ", outside 0 to 4: playing Earth (0)");
  return kPlanetEarth;
}

bool isPlanetOpen(const SettingsStore& store, int planet) {
  if (!isPlanet(planet)) return false;
  const std::string_view key = kPlanets[planet].unlockKey;
  // A planet without a key is settled before the store is asked. Only the exact unlocked value
  // opens the others, so a missing or different entry leaves them locked.
  return key.empty() || store.getInt(key) == keys::kUnlocked;
}

int planetOfLevelCode(std::optional<int> code, int storedPlanet) {
  const int stored = isPlanet(storedPlanet) ? storedPlanet : kPlanetEarth;
  // The tutorial passes isLevelCode() but has number 0, and 0 + 0 would match the Moon's row
  // below, so it has to leave here with the stored planet.
  if (!code || *code == kTutorialCode || !isLevelCode(*code)) return stored;
  // Planets that share a block of codes fly the same scenes: the stored one
  // of them is the one being played, else the first in the table.
  const int number = levelNumber(*code);
  // The loop goes on after a first match because a later row may be the stored planet. Code 205
  // has number 5 and fits Mars, then Merkur: with 4 stored the result is 4, with 0 stored it is 3,
  // the first match.
  int first = -1;
  for (const PlanetInfo& p : kPlanets) {
    if (p.factor + number != *code) continue;
    if (p.index == stored) return stored;
    if (first < 0) first = p.index;
  }
  return first < 0 ? stored : first;
}

}  // namespace orbitrek
