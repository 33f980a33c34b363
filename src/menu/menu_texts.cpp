// English captions of the labels the menu scenes carry besides those the
// start-up names: the scenes hold the German texts, and an English player
// should read no German on any button.

#include <string_view>
#include <utility>

#include "menu/button_menu.h"

namespace orbitrek {

namespace {

using Caption = std::pair<std::string_view, std::string_view>;

constexpr Caption kMainMenu[] = {
    {"Panel/ButtonPlanet4/Text", "Mercury"},
    {"Panel/ButtonPlanet4/TextSchwierigkeit", "Extreme"},
    {"ButtonEinstellungen/Text", "Settings"},
    {"ButtonHilfe/Text", "Help"},
    {"ButtonTutorial/Text", "Tutorial"},
    {"ButtonHighscore/Text", "Leaderboard"},
    {"ButtonGameService/Text", "Sign in"},
    {"ButtonQuit/Text", "Quit"},
    {"PanelGames/ButtonGame1/Text", "Show game"},
    {"PanelGames/ButtonBeenden/Text", "Quit"},
};
constexpr Caption kHangar[] = {
    {"ButtonZurueck/Text", "Back"},
    {"PanelLevel/ButtonLeben/TextTitel", "Lives"},
};
constexpr Caption kInfo[] = {
    {"ButtonZurueck/Text", "Back"},
    {"TextInfo", "Orbitrek - fly your lander safely to its landing platform."},
    {"TextDaten", "Your progress stays on this device."},
};
constexpr Caption kHilfe[] = {
    {"ButtonZurueck/Text", "Back"},
    {"TextTitel", "Help"},
};
constexpr Caption kBackOnly[] = {
    {"ButtonZurueck/Text", "Back"},
};

}  // namespace

void ButtonMenu::writeSceneEnglish() {
  if (!isNotGerman) return;
  auto write = [this](auto& captions) {
    for (const auto& [path, text] : captions) setText(path, std::string(text));
  };
  switch (menuId) {
    case MenuId::MainMenu: write(kMainMenu); break;
    case MenuId::ShipMenu: write(kHangar); break;
    case MenuId::Info: write(kInfo); break;
    case MenuId::Hilfe: write(kHilfe); break;
    case MenuId::Levels:
    case MenuId::Einstellungen: write(kBackOnly); break;
    default: break;
  }
}

}  // namespace orbitrek
