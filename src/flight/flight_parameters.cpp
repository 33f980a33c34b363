#include "flight/flight_parameters.h"

#include <cmath>

namespace orbitrek {

namespace {

// Per lander: tank per fuel level and hull per health level.
struct CapacityStep {
  int fuelPerLevel;
  int healthPerLevel;
};
constexpr std::array<CapacityStep, 4> kCapacitySteps = {{{4, 8}, {6, 10}, {8, 12}, {10, 14}}};

constexpr int kBaseTank = 100;
constexpr int kBaseHull = 50;
constexpr int kTopEngineLevel = 20;

int landerSlot(int lander) { return lander >= 1 && lander <= 4 ? lander - 1 : 0; }

}  // namespace

const PlanetFlight& planetFlight(int planet) { return planetInfo(planet).flight; }

Thrust baseThrust(int planet, int id) { return planetFlight(planet).baseThrust[landerSlot(id)]; }

float engineForce(float base, int levelPower) {
  // Single precision throughout, step by step as the game has always
  // computed it, so that the forces match to the last bit.
  float perLevel = (base * 0.25f) / 20.0f;
  return base - perLevel * static_cast<float>(kTopEngineLevel - levelPower);
}

float tankCapacity(int lander, int levelFuel) {
  const int perLevel = kCapacitySteps[landerSlot(lander)].fuelPerLevel;
  return static_cast<float>(kBaseTank + perLevel * levelFuel);
}

int hullCapacity(int lander, int levelHealth) {
  return kBaseHull + kCapacitySteps[landerSlot(lander)].healthPerLevel * levelHealth;
}

int coinBonus(int coinCount) {
  int bonus = (coinCount / 10) * 100;
  return bonus == 0 ? 50 : bonus;
}

int barPercent(float value, float max) {
  // The percentage is taken in floating point: a hull of 50 would otherwise
  // divide by 50 / 100 = 0.
  float onePercent = max / 100.0f;
  if (!(onePercent > 0)) return 0;
  return static_cast<int>(std::trunc(value / onePercent));
}

}  // namespace orbitrek
