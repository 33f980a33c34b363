#pragma once
// The names of the messages the game's code sends to objects, spelt once.
// A message calls the handler of that name on every component of the object
// that registered one (platform/component_registry.h); scripts and scene
// buttons use the same names.

#include <string_view>

namespace orbitrek::messages {

// To the lander (the object tagged "Player").
inline constexpr std::string_view kSchaden = "Schaden";      // damage, in hull points
inline constexpr std::string_view kHoehleHit = "HoehleHit";  // a cave wall was touched
inline constexpr std::string_view kSchildOn = "SchildOn";    // fire a shield from the stock
inline constexpr std::string_view kTurboOn = "TurboOn";      // fire a turbo from the stock
inline constexpr std::string_view kNextLevel = "NextLevel";
inline constexpr std::string_view kNextLevelEnd = "NextLevelEnd";
inline constexpr std::string_view kCloseHighscore = "CloseHighscore";  // the level-end panel
inline constexpr std::string_view kCloseHighscoreLander =
    "CloseHighscoreLander";  // the run-end one
inline constexpr std::string_view kShowAd = "ShowAd";

// To a mine.
inline constexpr std::string_view kExplode = "Explode";

// To a menu (the object tagged "Menue2", or the heads-up display's menu).
inline constexpr std::string_view kSetHighscore = "SetHighscore";
inline constexpr std::string_view kUpdateDiamanten = "UpdateDiamanten";

}  // namespace orbitrek::messages
