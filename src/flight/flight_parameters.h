#pragma once
// What a lander's upgrades and the planet make of its flight: tank and hull
// capacity, the body's gravity scale and drag, and the engine forces. Each
// planet has its own constants, and each lander model its own base thrust.

#include "progress/planets.h"

namespace orbitrek {

// The constants of planet 0 to 4 (their row in progress/planets.cpp); any
// other index gets Earth's.
const PlanetFlight& planetFlight(int planet);
// The base thrust of lander model `id` on the planet; an id outside 1 to 4
// gets lander 1's.
Thrust baseThrust(int planet, int id);

// The engine upgrade takes 1.25 % of the base force for every level below
// 20, down to 75 % at level 0.
float engineForce(float base, int levelPower);

// Tank and hull capacities of a lander at its upgrade levels; a lander
// outside 1 to 4 gets lander 1's.
float tankCapacity(int lander, int levelFuel);
int hullCapacity(int lander, int levelHealth);

// Coins paid for collecting every coin in time: 100 for every ten coins of
// the level, 50 when it has fewer than ten.
int coinBonus(int coinCount);

// The value a 0-to-100 bar shows for `value` of `max`, truncated toward 0.
// A bar of no capacity shows 0.
int barPercent(float value, float max);

}  // namespace orbitrek
