#pragma once
// Scene names. The engine loads one scene at a time by name: six menu scenes,
// each with one ButtonMenu whose menuId tells them apart, and one level scene
// per level code, "Level" + code ("Level0" is the tutorial).

#include <array>
#include <cstdint>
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

// Which menu a scene's ButtonMenu serves, as its "menuId" field holds it.
// Every level scene carries the in-level menu.
enum class MenuId : int32_t {
  InLevel = 0,
  MainMenu = 1,
  ShipMenu = 2,
  Info = 3,
  Hilfe = 4,
  Levels = 5,
  Einstellungen = 6,
};

struct MenuScene {
  std::string_view name;
  MenuId menuId;
};

inline constexpr std::array<MenuScene, 6> kMenuScenes = {{
    {kMainMenuScene, MenuId::MainMenu},
    {kShipMenuScene, MenuId::ShipMenu},
    {kInfoScene, MenuId::Info},
    {kHilfeScene, MenuId::Hilfe},
    {kLevelsScene, MenuId::Levels},
    {kEinstellungenScene, MenuId::Einstellungen},
}};

// "Level" + the code in plain decimal: "Level0", "Level5", "Level905".
std::string levelSceneName(int code);

// The level code a scene name stands for; none for a menu scene ("Levels"
// included), for a code that is not a level code, and for any other spelling
// of a number ("Level05", "Level+5").
std::optional<int> levelCodeOfScene(std::string_view sceneName);

// The planet a scene is played on: a level's planet by its code (Merkur when
// the stored planet is Merkur, which flies the Mars levels), the stored
// planet for the tutorial and the menus, Earth for a stored value outside 0
// to 4.
int planetOfScene(std::string_view sceneName, int storedPlanet);

}  // namespace orbitrek
