// The settings scene's controls, the scene changes to the info, help and
// settings pages, the tutorial start, quitting with the other-games panel,
// and the links to the privacy policy, the feedback forms and the other game.
// Every address comes from the configuration and goes through the URL opener,
// which opens http and https only.

#include "menu/button_menu.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/services/services.h"
#include "platform/ui.h"
#include "progress/counters.h"
#include "progress/keys.h"
#include "progress/levels.h"
#include "progress/planets.h"
#include "progress/scenes.h"

namespace orbitrek {

namespace {

constexpr int kFeedbackBonus = 3;  // diamonds, paid once
// In a level the feedback is offered by the run-end panel's rating
// sub-panel. The level-end panel has a button of the same bare name (the
// prefilled form), so the one pressed is named by its whole path.
constexpr std::string_view kRatingFeedbackButton =
    "PanelHighscoreLander/PanelBewerten/ButtonFeedback";

}  // namespace

bool ButtonMenu::toggleIsOn(std::string_view name) {
  GameObject* o = object(name);
  if (!o) return false;
  auto* toggle = o->get<Toggle>();
  return toggle && toggle->isOn;
}

void ButtonMenu::ChangeSound() {
  if (!object("ToggleSound")) return;
  engine().store().setInt(keys::kSoundAus, toggleIsOn("ToggleSound") ? 0 : keys::kSwitchOn);
}

void ButtonMenu::ChangeMusik() {
  if (!object("ToggleMusik")) return;
  engine().store().setInt(keys::kMusikAus, toggleIsOn("ToggleMusik") ? 0 : keys::kSwitchOn);
}

void ButtonMenu::ChangeLinksRechts() {
  if (!object("ToggleLinksRechts")) return;
  engine().store().setInt(keys::kLinksRechts,
                          toggleIsOn("ToggleLinksRechts") ? keys::kSwitchOn : 0);
}

// The ghost of the best flight beside the player (game/ghost_flight.h).
void ButtonMenu::ChangeGhost() {
  if (!object("ToggleGhost")) return;
  engine().store().setInt(keys::kGhostsOff, toggleIsOn("ToggleGhost") ? 0 : keys::kSwitchOn);
}

void ButtonMenu::ChangeKamera() {
  GameObject* o = object("SliderKamera");
  auto* slider = o ? o->get<Slider>() : nullptr;
  if (!slider) return;
  // Truncated: 4.7 on the slider is a camera distance of 11 - 4 = 7.
  kamera = 11 - static_cast<int32_t>(slider->value);
  engine().store().setInt(keys::kKameraentfernung, kamera);
}

void ButtonMenu::Info() { load(kInfoScene); }
void ButtonMenu::Hilfe() { load(kHilfeScene); }
void ButtonMenu::Einstellungen() { load(kEinstellungenScene); }

void ButtonMenu::Tutorial() {
  SettingsStore& store = engine().store();
  store.setInt(keys::kLander, 1);
  store.setInt(keys::kAufgabe, 0);
  store.setInt(keys::kPlanet, kPlanetEarth);
  store.setInt(keys::kLevel, kTutorialCode);
  load(kTutorialScene);
}

void ButtonMenu::Quit() {
  if (menuId == MenuId::Info || menuId == MenuId::Hilfe) {
    load(kMainMenuScene);
    return;
  }
  if (panelGames)
    leaveGame();
  else if (otherGamesDue())
    SetPanelGames();
  else
    leaveGame();
}

bool ButtonMenu::otherGamesDue() const {
  const SettingsStore& store = engine().store();
  const int32_t c = store.getInt(keys::kLevelsFinished);
  const int32_t g = store.getInt(keys::kGamesAngeschaut);
  return c <= 1 || (c >= 13 && g <= 2) || (c >= 25 && g <= 3) || (c >= 37 && g <= 4);
}

void ButtonMenu::SetPanelGames() {
  SettingsStore& store = engine().store();
  addToStoredCounter(store, keys::kGamesAngeschaut, 1);
  if (GameObject* panel = canvasChild("PanelGames")) panel->setActive(true);
  panelGames = true;
}

void ButtonMenu::leaveGame() { engine().services().appFacts().requestQuit(); }

void ButtonMenu::Game1() {
  engine().store().setInt(keys::kGamesAngeschaut, keys::kGamesAngeschautOpened);
  const Config& config = engine().services().config();
  engine().services().urlOpener().open(config.storeLink(config.otherGameId));
}

void ButtonMenu::Datenschutzrichtlinie() {
  engine().services().urlOpener().open(engine().services().config().privacyPolicyUrl);
}

void ButtonMenu::Support() {
  engine().services().urlOpener().open(engine().services().config().feedbackForm(isNotGerman));
  if (menuId != MenuId::InLevel) return;
  SettingsStore& store = engine().store();
  if (store.getInt(keys::kBewertet) == 0)
    addToStoredCounter(store, keys::kDiamanten, kFeedbackBonus);
  store.setInt(keys::kBewertet, keys::kFlagSet);
  setInteractable(kRatingFeedbackButton, false);
}

void ButtonMenu::SupportLevel() {
  Text* levelLabel = label("TextLevel");
  if (!levelLabel) return;
  // The label is encoded into the form's level field, so that no text can
  // change where the address leads.
  engine().services().urlOpener().open(
      engine().services().config().prefilledFeedback(isNotGerman, levelLabel->text));
}

}  // namespace orbitrek
