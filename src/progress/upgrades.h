#pragma once
// The seven per-lander upgrades. Each lander keeps its own level of each
// under "LevelHealth" + lander and the like; the value is the upgrade id the
// hangar uses for its buttons.

#include <array>
#include <string>
#include <string_view>

#include "platform/log.h"
#include "platform/settings_store.h"

namespace orbitrek {

enum class Upgrade {
  Health = 1,     // hull
  Fuel = 2,       // tank
  Power = 3,      // engine thrust
  Steuerung = 4,  // brake thrust
  Schilde = 5,    // shield stock
  Turbos = 6,     // turbo stock
  Leben = 7,      // extra lives of a run
};

inline constexpr std::array<Upgrade, 7> kUpgrades = {
    Upgrade::Health,  Upgrade::Fuel,   Upgrade::Power, Upgrade::Steuerung,
    Upgrade::Schilde, Upgrade::Turbos, Upgrade::Leben,
};

// The highest level: 20 for hull, tank, engine and brake, 9 for shields and
// turbos, 4 for lives.
int upgradeMaxLevel(Upgrade upgrade);

// "LevelHealth" + lander and the like.
std::string upgradeKey(Upgrade upgrade, int lander);

// The lander's level of the upgrade, 0 to upgradeMaxLevel(). A stored value
// outside that range is clamped to it, so that it never indexes past a price
// or capacity table, and the correction is logged.
int readUpgradeLevel(const SettingsStore& store, Upgrade upgrade, int lander, Log& log);

}  // namespace orbitrek
