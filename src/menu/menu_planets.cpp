// How the player gets from the main menu to a flight level: the planet
// buttons, the hangar's and the level select's start buttons, the level
// select's start-up and the buttons between the menu scenes.

#include <algorithm>
#include <cstdint>
#include <limits>

#include "menu/button_menu.h"
#include "platform/engine.h"
#include "platform/scene.h"
#include "platform/services/services.h"
#include "progress/counters.h"
#include "progress/keys.h"
#include "progress/landers.h"
#include "progress/levels.h"
#include "progress/planets.h"
#include "progress/scenes.h"
#include "progress/text_keys.h"
#include "progress/upgrades.h"

namespace orbitrek {

namespace {

constexpr Color kChosen{255, 255, 255, 255};
constexpr Color kNotChosen{255, 255, 255, 110};
constexpr Color kLitStar{255, 255, 255, 255};

// A finished level with no points yet gets 20 to 34 per star.
constexpr int kFillInBase = 20;
constexpr int kFillInSpread = 15;

bool tutorialStarted(const SettingsStore& store) {
  return store.getInt(keys::kTutorialStarted) != 0;
}

}  // namespace

void ButtonMenu::choosePlanetAfterTutorial(int p) {
  SettingsStore& store = engine().store();
  planet = p;
  store.setInt(keys::kPlanet, planet);
  if (tutorialStarted(store)) {
    load(kShipMenuScene);
    return;
  }
  // The tutorial belongs to no planet; the player comes back to Earth.
  planet = kPlanetEarth;
  store.setInt(keys::kPlanet, planet);
  store.setInt(keys::kLevel, kTutorialCode);
  load(kTutorialScene);
}

int32_t* ButtonMenu::availability(int p) {
  switch (p) {
    case kPlanetMoon: return &mond;
    case kPlanetPluto: return &pluto;
    case kPlanetMars: return &mars;
    case kPlanetMerkur: return &merkur;
    default: return nullptr;
  }
}

void ButtonMenu::choosePlanet(int p) {
  const PlanetInfo& info = planetInfo(p);
  if (info.unlockKey.empty()) {
    choosePlanetAfterTutorial(p);
  } else if (*availability(p) == keys::kUnlocked) {
    planet = p;
    engine().store().setInt(keys::kPlanet, planet);
    load(kShipMenuScene);
  } else {
    ausgleichId = p;
    kostenDiamanten = info.diamondPrice;
    if (info.lockedOffer == LockedOffer::Panel) {
      if (GameObject* panel = canvasChild("PanelMars")) panel->setActive(true);
      panelMars = true;  // the back key now closes the panel
    } else {
      DiamantenZahlen();
    }
  }
  // Earth's button leaves the buttons' colours as they are.
  if (p != kPlanetEarth) SetPlanet();
}

// The main menu's planet buttons, bound by the scene.
void ButtonMenu::Planet0() { choosePlanet(kPlanetEarth); }
void ButtonMenu::Planet1() { choosePlanet(kPlanetMoon); }
void ButtonMenu::Planet2() { choosePlanet(kPlanetPluto); }
void ButtonMenu::Planet3() { choosePlanet(kPlanetMars); }
void ButtonMenu::Planet4() { choosePlanet(kPlanetMerkur); }

void ButtonMenu::SetPlanet() {
  for (int p = 0; p < kPlanetCount; ++p) {
    if (!planetInfo(p).litWhenChosen) continue;
    const int32_t* open = availability(p);
    const bool lit = (!open || *open == keys::kUnlocked) && planet == p;
    setImageColor("ButtonPlanet" + std::to_string(p), lit ? kChosen : kNotChosen);
  }
}

void ButtonMenu::Play() {
  SettingsStore& store = engine().store();
  if (menuId == MenuId::ShipMenu) {
    int l = readLander(store, engine().log());
    // The run's lives are the lander's lives upgrade.
    store.setInt(keys::kLeben, readUpgradeLevel(store, Upgrade::Leben, l, engine().log()));
    store.setInt(keys::kCoinsGesammelt, 0);
    if (!tutorialStarted(store)) {
      store.setInt(keys::kLevel, kTutorialCode);
      load(kTutorialScene);
    } else {
      load(kLevelsScene);
    }
  } else if (menuId == MenuId::Levels) {
    store.setInt(keys::kLevel, levelstart);
    load(levelSceneName(levelstart));
  }
}

void ButtonMenu::MainMenu() { load(kMainMenuScene); }
void ButtonMenu::ShipnMenu() { load(kShipMenuScene); }

void ButtonMenu::startLevelSelect() {
  std::string_view image = planetInfo(planet).menuImage;
  if (!image.empty()) setImage("PanelStart/ButtonMain", image);
  settleLander();
  setImage("PanelStart/ButtonShip", landerInfo(lander).imageName);

  planetlevelfaktor = planetFactor(planet);
  levelstart = planetlevelfaktor + 1;

  setInteractable("PanelLevel/ButtonLevel1", true);
  punkteGesamt = 0;
  for (int n = 1; n <= kLevelsPerPlanet; ++n) showLevelButton(n);
  showPlanetTotal();
}

void ButtonMenu::showLevelButton(int n) {
  SettingsStore& store = engine().store();
  const int code = planetlevelfaktor + n;
  const std::string button = "PanelLevel/ButtonLevel" + std::to_string(n);
  setText(button + "/TextTitel", levelButtonText(n, engine().texts()));
  if (!isLevelFinished(store, code)) return;

  if (n < kLevelsPerPlanet) {
    setInteractable("PanelLevel/ButtonLevel" + std::to_string(n + 1), true);
    levelstart = code + 1;
  }

  // Lander 1's record holds the best landing of every lander; a level only
  // passed through the finish zone still shows one star.
  const int stars = std::clamp(store.getInt(keys::starRecord(code)), 1, 5);
  for (int s = 1; s <= stars; ++s)
    setImageColor(button + "/ImageStar" + std::to_string(s), kLitStar);

  setText(button + "/TextZeit", std::to_string(store.getInt(keys::high(1, code))) + " s");

  int32_t points = store.getInt(keys::punkte(code));
  if (points == 0) {
    points = stars * (kFillInBase + engine().random().range(0, kFillInSpread));
    store.setInt(keys::punkte(code), points);
  }
  punkteGesamt = saturatingAdd(punkteGesamt, points);
  setText(button + "/TextPunkte", std::to_string(points) + " Pt");
}

void ButtonMenu::showPlanetTotal() {
  SettingsStore& store = engine().store();
  const int32_t total = punkteGesamt;
  std::string shown = std::to_string(total);
  std::string_view totalKey = planetInfo(planet).totalKey;
  if (!totalKey.empty()) {
    int32_t best = store.getInt(totalKey);
    if (best == std::numeric_limits<int32_t>::min()) {
      // No sum of level points comes out at the lowest int32 (the sum stops
      // there only by saturating); the record is damaged and counts as none.
      engine().log().write("\"" + std::string(totalKey) + "\" in the store is " +
                           std::to_string(best) + ", not a planet total: taking it as 0");
      best = 0;
    }
    if (best < total) {
      // The gain may be beyond 32 bits when the record is far below 0.
      const int64_t gain = int64_t{total} - best;
      shown += " (+" + std::to_string(gain) + ")";
      store.setInt(totalKey, total);
      SetHighscore(total);
    }
  }
  setText("PanelStart/TextZeiten", engine().texts().format(text_keys::kPoints, {shown}));
}

}  // namespace orbitrek
