#pragma once
// The controller of every menu scene and of the small menu inside each level
// scene. One ButtonMenu per scene; its menuId, set in the scene, tells which
// menu it serves (MenuId of progress/scenes.h): 0 the in-level menu,
// 1 "MainMenu", 2 "ShipMenu", 3 "Info", 4 "Hilfe", 5 "Levels",
// 6 "Einstellungen".
//
// Its operations are split by concern: menu_startup.cpp (constructor,
// start-up, the back key), menu_objects.cpp (finding and changing the scene's
// labels and images), menu_planets.cpp (planet choice, level select, scene
// changes), menu_hangar.cpp (landers and upgrades), menu_exchange.cpp (the
// diamond question and the Mars panel), menu_settings.cpp (settings, quit,
// links), menu_in_level.cpp (pause and the buttons that forward to the lander)
// and menu_highscores.cpp (sign-in and leaderboards).
//
// The public operations keep their German names: they are the method names
// the scenes' buttons are bound to.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/component.h"
#include "platform/services/game_services.h"
#include "platform/vec.h"
#include "progress/leaderboards.h"
#include "progress/prices.h"
#include "progress/scenes.h"
#include "progress/upgrades.h"

namespace orbitrek {

class GameObject;
class Scene;
class Text;

class ButtonMenu : public Component {
 public:
  ButtonMenu();
  ~ButtonMenu() override;

  // --- The record, in its declared order. ---
  int32_t lander = 0;   // chosen lander 1 to 4
  int32_t lander2 = 0;  // ownership of landers 2 to 4: -1 owned
  int32_t lander3 = 0;
  int32_t lander4 = 0;
  int32_t mond = 0;  // availability of the planets: -1 available
  int32_t pluto = 0;
  int32_t mars = 0;
  int32_t merkur = 0;
  int32_t kostenMond = 0;  // never charged: the Moon is open from the start
  int32_t kostenMars = 0;  // coins at which the Mars price label turns green
  int32_t kostenLander2 = 0;
  int32_t kostenLander3 = 0;
  int32_t kostenLander4 = 0;
  int32_t planetlevelfaktor = 0;  // planet factor of the chosen planet
  int32_t levelstart = 0;         // the level the level select's start button plays
  bool panelfrage = false;        // the diamond question is open
  int32_t kamera = 0;             // camera distance
  bool isPause = false;
  int32_t punkteGesamt = 0;  // planet total summed by the level select
  int32_t planet = 0;
  int32_t coins = 0;
  int32_t diamanten = 0;
  int32_t kostenDiamanten = 0;      // the pending exchange: its diamond price,
  int32_t fehlendeCoins = 0;        // the coins it makes up for
  int32_t ausgleichId = 0;          // and what it buys
  MenuId menuId = MenuId::InLevel;  // scene
  bool isNotGerman = true;
  std::array<int32_t, kLevelpreiseCount> levelpreise{};
  std::array<int32_t, 20> levels{};  // upgrade levels of the chosen lander, by Upgrade id
  bool panelGames = false;           // the other-games panel has been shown in this scene
  bool panelMars = false;            // the main menu's Mars panel is open: the back key closes it

  // --- Engine calls ---
  void start() override;
  void update() override;

  // --- Planets, level select and scene changes ---
  void Planet0();
  void Planet1();
  void Planet2();
  void Planet3();
  void Planet4();
  void SetPlanet();
  void Play();
  void MainMenu();
  void ShipnMenu();
  void NextLevel();
  void NextLevelEnd();

  // --- Highscores ---
  void LoginGameService();
  void ShowHighscore();
  void SetHighscore(int punkte);
  void LoginResult(bool success);
  void ScoreSubmitted(bool success, GameServicesError error);

  // --- Hangar ---
  void Lander1();
  void Lander2();
  void Lander3();
  void Lander4();
  void LevelUpHealth();
  void LevelUpFuel();
  void LevelUpPower();
  void LevelUpSteuerung();
  void LevelUpSchilder();
  void LevelUpTurbos();
  void LevelUpLeben();

  // --- Diamond exchange ---
  void WerbungAus();
  void AntwortJa();
  void AntwortNein();
  void MarsDiamantenkauf();
  void ClosePanelMars();
  void UpdateDiamanten();

  // --- Settings and menu actions ---
  void ChangeSound();
  void ChangeMusik();
  void ChangeLinksRechts();
  void ChangeGhost();
  void ChangeKamera();
  void Info();
  void Hilfe();
  void Einstellungen();
  void Tutorial();
  void Quit();
  void Game1();
  void Datenschutzrichtlinie();
  void Support();
  void SupportLevel();
  void Test() {}

  // --- In-level menu ---
  void Pause();
  void SchildOn();
  void TurboOn();
  void CloseHighscore();
  void CloseHighscoreLevel();
  void ShowAd();

 private:
  // Start-up.
  void prologue();
  void purseStep();
  void startMainMenu();
  void startHangar();
  void startLevelSelect();
  void startSettings();
  void escapeKey();
  // The lander the hangar and the level select work with: a never-chosen or
  // unknown one becomes lander 1 and is written back.
  void settleLander();

  // Planets: a planet open from the start sends the player to the tutorial
  // first; a locked one is offered as its row says (progress/planets.h).
  void choosePlanet(int p);
  void choosePlanetAfterTutorial(int p);
  // The record's availability field of the planet (mond, pluto, mars,
  // merkur; -1 available), or none for Earth, which needs none.
  int32_t* availability(int p);

  // Level select.
  void showLevelButton(int number);
  void showPlanetTotal();

  // Hangar.
  void SetLevel();
  void levelUp(Upgrade upgrade);
  void landerButton(int which);
  int32_t& ownership(int which);
  void showLanderPrice(int which);

  // Diamond exchange.
  void AusgleichDiamanten();
  void AusgleichDiamanten(const std::string& text);
  void DiamantenZahlen();
  void showQuestion(const std::string& text);
  bool isMissingCoinsExchange() const;
  void buy(int id);
  void showDiamanten();
  void showCoins();

  // Settings and quit.
  bool otherGamesDue() const;
  void SetPanelGames();
  void leaveGame();
  bool toggleIsOn(std::string_view name);

  // Highscores.
  std::optional<LeaderboardNames> leaderboard() const;
  void signIn();

  // Scene objects, found from the scene's root with hidden ones included; a
  // missing one is logged once per lookup and the step is skipped.
  GameObject* object(std::string_view path);
  GameObject* canvasChild(std::string_view path);
  Text* label(std::string_view path);
  void setText(std::string_view path, const std::string& text);
  void hide(std::string_view path);
  void setImage(std::string_view path, std::string_view sprite);
  void setImageColor(std::string_view path, Color color);
  void setTextColor(std::string_view path, Color color);
  void setInteractable(std::string_view path, bool interactable);
  void load(std::string_view scene);

  // Game-service completions arrive later and may outlive this scene; they
  // hold this token and reach the menu only while it is alive.
  std::shared_ptr<ButtonMenu*> alive_;
};

// The window lost focus or was minimised: a level in play pauses as its
// pause button would, and stays paused until the player presses that button
// again. False when there is nothing to pause: a menu scene, a level paused
// already, or one whose pause button is not there to resume with.
bool pauseLevelOnFocusLoss(Scene& scene);

}  // namespace orbitrek
