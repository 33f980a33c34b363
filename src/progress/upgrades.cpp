/*
 * Names the settings key and the highest level of each upgrade, and reads a lander's level from
 * the store. Reading joins the other two: one gives the key, the other the ceiling to clamp to.
 */
#include "progress/upgrades.h"

#include <algorithm>

#include "progress/keys.h"

namespace orbitrek {

int upgradeMaxLevel(Upgrade upgrade) {
  switch (upgrade) {
    case Upgrade::Health:
    case Upgrade::Fuel:
    case Upgrade::Power:
    case Upgrade::Steuerung: return 20;
    case Upgrade::Schilde:
    case Upgrade::Turbos: return 9;
    case Upgrade::Leben: return 4;
  }
  // Reached only by a value that is none of the enumerators; readUpgradeLevel() then clamps to 0
  // to 0.
  return 0;
}

std::string upgradeKey(Upgrade upgrade, int lander) {
  switch (upgrade) {
    case Upgrade::Health: return keys::levelHealth(lander);
    case Upgrade::Fuel: return keys::levelFuel(lander);
    case Upgrade::Power: return keys::levelPower(lander);
    case Upgrade::Steuerung: return keys::levelSteuerung(lander);
    case Upgrade::Schilde: return keys::levelSchilde(lander);
    case Upgrade::Turbos: return keys::levelTurbos(lander);
    case Upgrade::Leben: return keys::levelLeben(lander);
  }
  return {};
}

int readUpgradeLevel(const SettingsStore& store, Upgrade upgrade, int lander, Log& log) {
  const std::string key = upgradeKey(upgrade, lander);
  const int32_t stored = store.getInt(key);
  const int highest = upgradeMaxLevel(upgrade);
  // A stored 25 for Fuel becomes 20 and -3 becomes 0. The store is not corrected, so the next read
  // logs it again.
  const int level = std::clamp<int>(stored, 0, highest);
  if (level != stored) {
    log.write("\"" + key + "\" in the store is " + std::to_string(stored) + ", outside 0 to " +
              std::to_string(highest) + ": using " + std::to_string(level));
  }
  return level;
}

}  // namespace orbitrek
