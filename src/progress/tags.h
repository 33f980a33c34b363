#pragma once
// The tags the game's code looks for, spelt once. A scene file gives an
// object its tag; the game, the renderer and the autopilot find objects and
// tell contacts apart by these.

#include <string_view>

namespace orbitrek::tags {

inline constexpr std::string_view kPlayer = "Player";  // the lander flown
inline constexpr std::string_view kMenue2 = "Menue2";  // the object with the scene's ButtonMenu

// Pickups.
inline constexpr std::string_view kCoin = "Coin";
inline constexpr std::string_view kFuel = "Fuel";
inline constexpr std::string_view kHealth = "Health";  // a repair kit
inline constexpr std::string_view kSchild = "Schild";  // a shield for the stock
inline constexpr std::string_view kTurbo = "Turbo";    // a turbo for the stock

// Level objects and zones.
inline constexpr std::string_view kMine = "Mine";
inline constexpr std::string_view kLaser = "Laser";
inline constexpr std::string_view kSchaden = "Schaden";  // a damage zone
inline constexpr std::string_view kStoerung =
    "Stoerung";                                          // a disturbance zone: the controls flicker
inline constexpr std::string_view kGravity = "Gravity";  // a drift zone
inline constexpr std::string_view kChest = "Chest";      // the approach zone over the target
inline constexpr std::string_view kNextLevel = "NextLevel";          // the finish zone
inline constexpr std::string_view kPlattform = "Plattform";          // a platform to rest on
inline constexpr std::string_view kZielPlattform = "ZielPlattform";  // the target platform

}  // namespace orbitrek::tags
