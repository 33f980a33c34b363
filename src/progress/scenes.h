#pragma once
// Scene names. The engine loads one scene at a time by name: six menu scenes,
// each with one ButtonMenu whose menuId tells them apart, and one level scene
// per level code, "Level" + code ("Level0" is the tutorial).

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace orbitrek {

inline constexpr std::string_view kMainMenuScene = "MainMenu";
inline constexpr std::string_view kShipMenuScene = "ShipMenu";
inline constexpr std::string_view kInfoScene = "Info";
inline constexpr std::string_view kHilfeScene = "Hilfe";
inline constexpr std::string_view kLevelsScene = "Levels";
inline constexpr std::string_view kEinstellungenScene = "Einstellungen";
inline constexpr std::string_view kTutorialScene = "Level0";

// The menuId of the ButtonMenu in every level scene (the in-level menu).
inline constexpr int kInLevelMenuId = 0;

struct MenuScene {
  std::string_view name;
  int menuId;
};

inline constexpr std::array<MenuScene, 6> kMenuScenes = {{
    {kMainMenuScene, 1},
    {kShipMenuScene, 2},
    {kInfoScene, 3},
    {kHilfeScene, 4},
    {kLevelsScene, 5},
    {kEinstellungenScene, 6},
}};

// "Level" + the code in plain decimal: "Level0", "Level5", "Level905".
std::string levelSceneName(int code);

// The level code a scene name stands for; none for a menu scene ("Levels"
// included), for a code that is not a level code, and for any other spelling
// of a number ("Level05", "Level+5").
std::optional<int> levelCodeOfScene(std::string_view sceneName);

}  // namespace orbitrek
