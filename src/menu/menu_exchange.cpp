// The diamond exchange: a yes/no question that turns a pending purchase into
// a diamond payment (missing coins of an upgrade or a lander, extra lives,
// Merkur, advertising off), and the Mars panel, which is confirmed here.
//
// A pending offer is ausgleichId (what it buys), kostenDiamanten (its price)
// and fehlendeCoins (the coins it makes up for); the next offer replaces it.

#include "menu/button_menu.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/services/services.h"
#include "progress/keys.h"
#include "progress/landers.h"
#include "progress/planets.h"
#include "progress/text_keys.h"
#include "progress/upgrades.h"

namespace orbitrek {

namespace {

constexpr int kIdMars = 3;
constexpr int kIdMerkur = 4;
constexpr int kIdWerbungAus = 9;
constexpr int kIdFirstUpgrade = 11;  // 11 to 16: hull to turbos, 17: lives
constexpr int kIdLeben = 17;
constexpr int kIdFirstLander = 22;  // 22 to 24: landers 2 to 4
constexpr int kIdLastLander = 24;
constexpr int32_t kWerbungAusPrice = 25;

}  // namespace

// The buttons' captions are the scene's, in the player's language.
void ButtonMenu::showQuestion(const std::string& text) {
  if (kostenDiamanten == 0) kostenDiamanten = 1;  // an offer never costs nothing
  if (GameObject* panel = canvasChild("PanelFrage")) panel->setActive(true);
  panelfrage = true;
  setText("PanelFrage/Panel/TextFrage", text);
}

void ButtonMenu::AusgleichDiamanten() {
  // The texts are composed after the price has been raised to at least 1.
  if (kostenDiamanten == 0) kostenDiamanten = 1;
  const std::string k = std::to_string(kostenDiamanten);
  const std::string m = std::to_string(fehlendeCoins);
  showQuestion(engine().texts().format(text_keys::kExchangeMissingCoins, {m, k}));
}

void ButtonMenu::DiamantenZahlen() {
  if (kostenDiamanten == 0) kostenDiamanten = 1;
  const std::string k = std::to_string(kostenDiamanten);
  showQuestion(engine().texts().format(text_keys::kExchangePayDiamonds, {k}));
}

void ButtonMenu::AusgleichDiamanten(const std::string& text) { showQuestion(text); }

void ButtonMenu::WerbungAus() {
  ausgleichId = kIdWerbungAus;
  kostenDiamanten = kWerbungAusPrice;
  AusgleichDiamanten(engine().texts().text(text_keys::kExchangeAdvertsOff));
}

bool ButtonMenu::isMissingCoinsExchange() const {
  if (ausgleichId >= kIdFirstUpgrade && ausgleichId < kIdLeben) return true;
  if (ausgleichId >= kIdFirstLander && ausgleichId <= kIdLastLander) return true;
  return ausgleichId == kIdLeben && levels[static_cast<int>(Upgrade::Leben)] == 0;
}

void ButtonMenu::AntwortJa() {
  if (GameObject* panel = canvasChild("PanelFrage")) panel->setActive(false);
  panelfrage = false;
  if (diamanten < kostenDiamanten) return;

  SettingsStore& store = engine().store();
  diamanten -= kostenDiamanten;
  store.setInt(keys::kDiamanten, diamanten);
  showDiamanten();
  // The coins the player had went into the purchase with the diamonds.
  if (isMissingCoinsExchange()) coins = 0;
  store.setInt(keys::kCoins, coins);
  showCoins();
  buy(ausgleichId);
}

void ButtonMenu::AntwortNein() {
  if (GameObject* panel = canvasChild("PanelFrage")) panel->setActive(false);
  panelfrage = false;
}

void ButtonMenu::buy(int id) {
  SettingsStore& store = engine().store();
  Analytics& analytics = engine().services().analytics();
  if (id == kIdMars) {
    mars = keys::kUnlocked;
    store.setInt(planetInfo(kPlanetMars).unlockKey, keys::kUnlocked);
    hide("Panel/ButtonPlanet3/TextKosten");
    analytics.customEvent("Mars");
  } else if (id == kIdMerkur) {
    merkur = keys::kUnlocked;
    store.setInt(planetInfo(kPlanetMerkur).unlockKey, keys::kUnlocked);
    hide("Panel/ButtonPlanet4/TextKosten");
  } else if (id == kIdWerbungAus) {
    store.setInt(keys::kWerbungAus, keys::kFlagSet);
  } else if (id >= kIdFirstUpgrade && id <= kIdLeben) {
    const auto upgrade = static_cast<Upgrade>(id - 10);
    int& level = levels[static_cast<size_t>(id - 10)];
    // The question is only offered below the highest level; a level is
    // never raised past it.
    if (level < upgradeMaxLevel(upgrade)) {
      ++level;
      store.setInt(upgradeKey(upgrade, lander), level);
    }
    SetLevel();
  } else if (id >= kIdFirstLander && id <= kIdLastLander) {
    const int which = id - 20;
    ownership(which) = keys::kUnlocked;
    store.setInt(landerInfo(which).ownedKey, keys::kUnlocked);
    SetLevel();
    analytics.customEvent(std::string(landerInfo(which).ownedKey));
  }
}

void ButtonMenu::MarsDiamantenkauf() {
  if (GameObject* panel = canvasChild("PanelMars")) panel->setActive(false);
  panelMars = false;
  if (diamanten < kostenDiamanten) return;
  diamanten -= kostenDiamanten;
  engine().store().setInt(keys::kDiamanten, diamanten);
  showDiamanten();
  if (ausgleichId == kIdMars) buy(kIdMars);
}

void ButtonMenu::ClosePanelMars() {
  if (GameObject* panel = canvasChild("PanelMars")) panel->setActive(false);
  panelMars = false;
}

void ButtonMenu::UpdateDiamanten() {
  diamanten = engine().store().getInt(keys::kDiamanten);
  showDiamanten();
}

}  // namespace orbitrek
