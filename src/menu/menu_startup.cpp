// The menu's constructor, what it does when its scene starts (a prologue
// every menu shares, then one branch per menu) and the back key.

#include "menu/button_menu.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/scene.h"
#include "platform/services/services.h"
#include "platform/ui.h"
#include "progress/camera_distance.h"
#include "progress/counters.h"
#include "progress/keys.h"
#include "progress/landers.h"
#include "progress/levels.h"
#include "progress/planets.h"
#include "progress/scenes.h"

namespace orbitrek {

namespace {

// The green of a price the player can pay.
constexpr Color kAffordable{0, 149, 10, 255};

// The Moon's old coin price; the Moon is open from the start and never sold.
constexpr int32_t kKostenMond = 3000;

constexpr int kHangarHintDeaths = 10;  // more losses than this: the hint is cleared
constexpr int kRateButtonDeaths = 10;  // from this many losses on: the rate button shows

void keepCanvasesLandscape(GameObject& object) {
  if (auto* canvas = object.get<Canvas>()) canvas->keepLandscape = true;
  for (size_t i = 0; i < object.childCount(); ++i) keepCanvasesLandscape(*object.child(i));
}

}  // namespace

ButtonMenu::ButtonMenu() : alive_(std::make_shared<ButtonMenu*>(this)) {
  kostenMond = kKostenMond;
  kostenMars = kKostenMars;
  kostenLander2 = kKostenLander2;
  kostenLander3 = kKostenLander3;
  kostenLander4 = kKostenLander4;
  levelpreise = kLevelpreise;
  levels.fill(0);
}

ButtonMenu::~ButtonMenu() = default;

void ButtonMenu::start() {
  prologue();
  // A menu is laid out for a landscape screen: in a portrait or narrow
  // window it keeps that frame, letterboxed, rather than spreading its
  // buttons to the window's top and bottom.
  if (menuId != MenuId::InLevel) keepCanvasesLandscape(gameObject().scene().root());
  switch (menuId) {
    case MenuId::MainMenu: startMainMenu(); break;
    case MenuId::ShipMenu: startHangar(); break;
    case MenuId::Info:
    case MenuId::Hilfe: break;  // info and help show the scene's texts
    case MenuId::Levels: startLevelSelect(); break;
    case MenuId::Einstellungen: startSettings(); break;
    default: return;  // the in-level menu has only the prologue
  }
}

void ButtonMenu::prologue() {
  SettingsStore& store = engine().store();
  kamera = readCameraDistance(store, engine().log());
  if (kamera == 0) {
    // Only the very first menu of a fresh store gets here.
    engine().services().analytics().firstInteraction("0");
    kamera = keys::kKameraentfernungDefault;
    store.setInt(keys::kKameraentfernung, kamera);
  }
  planet = readPlanet(store, engine().log());
  lander = readLander(store, engine().log());
  diamanten = store.getInt(keys::kDiamanten);
  coins = readBalance(store, keys::kCoins, engine().log());
  isNotGerman = !isGermanLanguage(engine().services().appFacts().systemLanguage());
}

void ButtonMenu::purseStep() {
  showCoins();
  diamanten = engine().store().getInt(keys::kDiamanten);
  showDiamanten();
}

void ButtonMenu::showCoins() { setText("PanelStart/Coins/TextCoins", std::to_string(coins)); }

void ButtonMenu::showDiamanten() {
  setText("PanelStart/ButtonDiamanten/Text", std::to_string(diamanten));
}

void ButtonMenu::startMainMenu() {
  SettingsStore& store = engine().store();
  GameServices& gameServices = engine().services().gameServices();
  if (!gameServices.isSignedIn()) {
    if (store.getInt(keys::kGameServiceLogin) == keys::kLoginSucceeded) signIn();
  } else {
    hide("ButtonGameService");
  }

  purseStep();
  setText("TextVersion", "V " + engine().services().appFacts().versionString());

  if (store.getInt(keys::kTod) < kRateButtonDeaths || store.getInt(keys::kBewertet) != 0)
    hide("PanelStart/RateApp");

  engine().setFocus(object("ButtonPlanet" + std::to_string(planet)));

  for (int p = 0; p < kPlanetCount; ++p) {
    const std::string_view key = planetInfo(p).unlockKey;
    if (int32_t* open = availability(p)) *open = key.empty() ? keys::kUnlocked : store.getInt(key);
  }

  hide("Panel/ButtonPlanet1/TextKosten");
  hide("Panel/ButtonPlanet2/TextKosten");
  if (mars != 0)
    hide("Panel/ButtonPlanet3/TextKosten");
  else if (coins >= kostenMars)
    setTextColor("Panel/ButtonPlanet3/TextKosten", kAffordable);
  if (merkur != 0) hide("Panel/ButtonPlanet4/TextKosten");

  SetPlanet();
}

void ButtonMenu::startHangar() {
  SettingsStore& store = engine().store();
  // The hint is the scene's text, in the player's language.
  if (store.getInt(keys::kTod) > kHangarHintDeaths) setText("TextHilfe", "");

  purseStep();
  lander2 = store.getInt(keys::kLander2);
  lander3 = store.getInt(keys::kLander3);
  lander4 = store.getInt(keys::kLander4);

  std::string_view image = planetInfo(planet).menuImage;
  if (!image.empty()) setImage("PanelStart/ButtonMain", image);

  settleLander();
  // The tutorial lets the player try lander 3 without owning it.
  if (lander == 3 && lander3 == 0) {
    lander = 1;
    store.setInt(keys::kLander, 1);
  }
  SetLevel();
}

void ButtonMenu::settleLander() {
  // The prologue read the lander through readLander(), which already turned
  // a 0 or a damaged value into lander 1.
  SettingsStore& store = engine().store();
  if (store.getInt(keys::kLander) != lander) store.setInt(keys::kLander, lander);
}

void ButtonMenu::startSettings() {
  SettingsStore& store = engine().store();
  auto setToggle = [&](std::string_view name, bool on) {
    GameObject* o = object(name);
    if (!o) return;
    if (auto* toggle = o->get<Toggle>()) toggle->isOn = on;
  };
  setToggle("ToggleSound", store.getInt(keys::kSoundAus) == 0);
  setToggle("ToggleMusik", store.getInt(keys::kMusikAus) == 0);
  setToggle("ToggleLinksRechts", store.getInt(keys::kLinksRechts) == keys::kSwitchOn);
  setToggle("ToggleGhost", store.getInt(keys::kGhostsOff) != keys::kSwitchOn);
  if (GameObject* o = object("SliderKamera"))
    if (auto* slider = o->get<Slider>()) slider->value = static_cast<float>(11 - kamera);
}

void ButtonMenu::update() {
  if (engine().input().keyDown(Key::Escape)) escapeKey();
}

void ButtonMenu::escapeKey() {
  if (panelfrage) {
    AntwortNein();
    return;
  }
  if (panelMars) {
    ClosePanelMars();
    return;
  }
  switch (menuId) {
    case MenuId::InLevel:
      // The clock is the engine's, not the scene's: a pause or the tutorial's
      // slow motion must not follow the player out of the level.
      engine().time().timeScale = 1;
      load(engine().store().getInt(keys::kLevel) > 0 ? kLevelsScene : kMainMenuScene);
      break;
    case MenuId::MainMenu:
      if (panelGames)
        leaveGame();
      else if (otherGamesDue())
        SetPanelGames();
      else
        leaveGame();
      break;
    case MenuId::Levels: load(kShipMenuScene); break;
    default: load(kMainMenuScene); break;
  }
}

}  // namespace orbitrek
