/*
 * Binds the names that scene data uses for components, fields and button handlers to C++ members
 * of the two menu classes. Each class is added to the registry under its type name, and its fields
 * and handlers are then chained onto that entry. The strings are the contract with the scenes:
 * renaming a C++ method is harmless as long as its string stays, while changing a string cuts off
 * the scene entries that use it.
 */
#include "menu/menu_components.h"

#include "menu/button_level.h"
#include "menu/button_menu.h"

namespace orbitrek {

void registerMenuComponents(ComponentRegistry& r) {
  using M = ButtonMenu;
  // LoginResult and ScoreSubmitted are public too but have no handler here, since no button is
  // meant to press them; the sign-in callback calls LoginResult directly.
  r.add<M>("ButtonMenu")
      .field("menuId",
             [](M& menu, const nlohmann::json& j) {
               // The enum is read by way of a plain int, so a scene value of 5 becomes the level
               // select's id.
               int id = 0;
               // An empty fault means the number was read. Otherwise menuId keeps its earlier
               // value, which is InLevel on a new menu.
               std::string fault = readField(j, id);
               // Any number is taken: one that names no menu gets only the
               // start-up every menu shares, as the in-level menu does.
               if (fault.empty()) menu.menuId = static_cast<MenuId>(id);
               return fault;
             })
      .reads("menuId", std::function<nlohmann::json(const M&)>(
                           [](const M& menu) { return static_cast<int>(menu.menuId); }))
      // Planets, level select, scene changes.
      .handler("Planet0", &M::Planet0)
      .handler("Planet1", &M::Planet1)
      .handler("Planet2", &M::Planet2)
      .handler("Planet3", &M::Planet3)
      .handler("Planet4", &M::Planet4)
      .handler("SetPlanet", &M::SetPlanet)
      .handler("Play", &M::Play)
      .handler("MainMenu", &M::MainMenu)
      .handler("ShipnMenu", &M::ShipnMenu)
      .handler("NextLevel", &M::NextLevel)
      .handler("NextLevelEnd", &M::NextLevelEnd)
      // Highscores.
      .handler("LoginGameService", &M::LoginGameService)
      .handler("ShowHighscore", &M::ShowHighscore)
      .handler("SetHighscore", &M::SetHighscore)
      // Hangar.
      .handler("Lander1", &M::Lander1)
      .handler("Lander2", &M::Lander2)
      .handler("Lander3", &M::Lander3)
      .handler("Lander4", &M::Lander4)
      .handler("LevelUpHealth", &M::LevelUpHealth)
      .handler("LevelUpFuel", &M::LevelUpFuel)
      .handler("LevelUpPower", &M::LevelUpPower)
      .handler("LevelUpSteuerung", &M::LevelUpSteuerung)
      .handler("LevelUpSchilder", &M::LevelUpSchilder)
      .handler("LevelUpTurbos", &M::LevelUpTurbos)
      .handler("LevelUpLeben", &M::LevelUpLeben)
      // Diamond exchange.
      .handler("WerbungAus", &M::WerbungAus)
      .handler("AntwortJa", &M::AntwortJa)
      .handler("AntwortNein", &M::AntwortNein)
      .handler("MarsDiamantenkauf", &M::MarsDiamantenkauf)
      .handler("ClosePanelMars", &M::ClosePanelMars)
      .handler("UpdateDiamanten", &M::UpdateDiamanten)
      // Settings and menu actions.
      .handler("ChangeSound", &M::ChangeSound)
      .handler("ChangeMusik", &M::ChangeMusik)
      .handler("ChangeLinksRechts", &M::ChangeLinksRechts)
      .handler("ChangeGhost", &M::ChangeGhost)
      .handler("ChangeKamera", &M::ChangeKamera)
      .handler("Info", &M::Info)
      .handler("Hilfe", &M::Hilfe)
      .handler("Einstellungen", &M::Einstellungen)
      .handler("Tutorial", &M::Tutorial)
      .handler("Quit", &M::Quit)
      .handler("Game1", &M::Game1)
      .handler("Datenschutzrichtlinie", &M::Datenschutzrichtlinie)
      .handler("Support", &M::Support)
      .handler("SupportLevel", &M::SupportLevel)
      .handler("Test", &M::Test)
      // In-level menu.
      .handler("Pause", &M::Pause)
      .handler("SchildOn", &M::SchildOn)
      .handler("TurboOn", &M::TurboOn)
      .handler("CloseHighscore", &M::CloseHighscore)
      .handler("CloseHighscoreLevel", &M::CloseHighscoreLevel)
      .handler("ShowAd", &M::ShowAd);

  // Only the level number comes from the scene; the planet, lander and planet factor are values of
  // the last press and stay unregistered. "Play" also exists on ButtonMenu, but each entry binds
  // its own class's method.
  r.add<ButtonLevel>("ButtonLevel")
      .field("level", &ButtonLevel::level)
      .handler("Play", &ButtonLevel::Play);
}

}  // namespace orbitrek
