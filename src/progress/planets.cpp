#include "progress/planets.h"

#include <array>
#include <string>

#include "progress/keys.h"

namespace orbitrek {

namespace {

constexpr std::array<PlanetInfo, kPlanetCount> kPlanets = {{
    {kPlanetEarth, "Erde", "Earth", 900, "erde", "Easy", "", 0, "Erde - ", "Earth - ",
     keys::kPunkteEarth, LeaderboardNames::Earth, keys::kTimeCoinErde},
    {kPlanetMoon, "Mond", "Moon", 0, "mond", "Normal", "", 0, "Mond - ", "Moon - ",
     keys::kPunkteMoon, LeaderboardNames::Moon, keys::kTimeCoinMoon},
    {kPlanetPluto, "Pluto", "", 100, "pluto", "Hard", "", 0, "Pluto - ", "Pluto - ",
     keys::kPunktePluto, LeaderboardNames::Pluto, keys::kTimeCoinPluto},
    {kPlanetMars, "Mars", "", 200, "mars", "Additional", keys::kMars, 50, "Mars - ", "Mars - ",
     keys::kPunkteMars, LeaderboardNames::Mars, keys::kTimeCoinMars},
    {kPlanetMerkur, "Merkur", "", 200, "", "", keys::kMerkur, 100, "", "", "", std::nullopt, ""},
}};

}  // namespace

bool isPlanet(int planet) { return planet >= 0 && planet < kPlanetCount; }

const PlanetInfo& planetInfo(int planet) {
  return kPlanets[isPlanet(planet) ? planet : kPlanetEarth];
}

int planetFactor(int planet) { return planetInfo(planet).factor; }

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
  return key.empty() || store.getInt(key) == keys::kUnlocked;
}

}  // namespace orbitrek
