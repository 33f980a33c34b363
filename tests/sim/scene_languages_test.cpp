// Every scene of the content folder in both languages: after its start-up,
// with its end panels and dialogs opened, no label shows a word that only
// the other language's texts use, whatever device the player steers with.
// Words both languages share ("Tutorial", "Highscore", "Bonus") pass. New
// scenes are walked as soon as they land.

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

#include "flight/player.h"
#include "game/content_folder.h"
#include "menu/menu_sim.h"
#include "platform/content.h"
#include "platform/texts.h"
#include "progress/keys.h"
#include "progress/levels.h"
#include "progress/planets.h"
#include "progress/scenes.h"

namespace orbitrek::test {
namespace {

std::vector<std::string> wordsOf(const std::string& text) {
  std::vector<std::string> words;
  std::string word;
  auto flush = [&] {
    if (word.size() >= 2) words.push_back(word);
    word.clear();
  };
  for (size_t i = 0; i < text.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (c >= 'A' && c <= 'Z')
      word += static_cast<char>(c - 'A' + 'a');
    else if ((c >= 'a' && c <= 'z') || c >= 0x80)
      word += static_cast<char>(c);  // umlauts stay
    else
      flush();
  }
  flush();
  return words;
}

struct Vocabulary {
  std::set<std::string> en, de;
};

const Vocabulary& vocabulary() {
  static const Vocabulary v = [] {
    Texts texts;
    std::vector<std::string> faults;
    texts.loadFolder(builtInContentDir() + "/texts", faults);
    Vocabulary out;
    for (const auto& [key, text] : *texts.table("en"))
      for (auto& w : wordsOf(text)) out.en.insert(w);
    for (const auto& [key, text] : *texts.table("de"))
      for (auto& w : wordsOf(text)) out.de.insert(w);
    return out;
  }();
  return v;
}

// Words of the label that only the other language uses.
std::vector<std::string> foreignWords(const std::string& text, const std::string& language) {
  const Vocabulary& v = vocabulary();
  const std::set<std::string>& own = language == "en" ? v.en : v.de;
  const std::set<std::string>& other = language == "en" ? v.de : v.en;
  std::vector<std::string> foreign;
  for (const std::string& w : wordsOf(text))
    if (other.count(w) && !own.count(w)) foreign.push_back(w);
  return foreign;
}

void checkLabels(GameObject& o, const std::string& language, const std::string& when) {
  for (Text* label : o.getAll<Text>()) {
    const std::vector<std::string> foreign = foreignWords(label->text, language);
    EXPECT_TRUE(foreign.empty()) << o.path() << " (" << when << ") reads \"" << label->text
                                 << "\": \"" << foreign.front() << "\" is not " << language;
  }
  for (size_t i = 0; i < o.childCount(); ++i) checkLabels(*o.child(i), language, when);
}

std::vector<std::string> contentScenes() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(builtInContentDir() + "/scenes"))
    if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
  std::sort(names.begin(), names.end());
  return names;
}

// The planets a scene is played on: Mars' scenes are Merkur's too.
std::vector<int> planetsOf(const std::string& scene) {
  std::optional<int> code = levelCodeOfScene(scene);
  if (!code || *code == kTutorialCode) return {kPlanetEarth};
  const int planet = planetOfScene(scene, kPlanetEarth);
  if (planet == kPlanetMars) return {kPlanetMars, kPlanetMerkur};
  return {planet};
}

void walk(const std::string& scene, int planet, const std::string& language) {
  SCOPED_TRACE(scene + " on planet " + std::to_string(planet) + " in " + language);
  const std::optional<int> code = levelCodeOfScene(scene);
  MenuSim m({.scene = scene,
             .ints = {{std::string(keys::kPlanet), planet},
                      {std::string(keys::kLevel), code.value_or(0)},
                      {std::string(keys::kTod), 12}},  // the rate button and run-end offers
             .lang = language});
  m.run(3);
  checkLabels(m.scene().root(), language, "after start-up");
  // The desktop's hints for keyboard and game pad, then back to touch.
  m.engine().setControls(Controls::Keys);
  checkLabels(m.scene().root(), language, "keyboard hints");
  m.engine().setControls(Controls::Pad);
  checkLabels(m.scene().root(), language, "game pad hints");
  m.engine().setControls(Controls::Touch);

  if (GameObject* lander = m.scene().findWithTag("Player"); lander && code && *code != 0) {
    Player* player = lander->get<Player>();
    ASSERT_NE(player, nullptr);
    player->Ende(42);
    checkLabels(m.scene().root(), language, "level-end panel");
    player->LanderHighscore();
    checkLabels(m.scene().root(), language, "run-end panel");
  }
  if (GameObject* menu = m.scene().find("Canvas")) {
    // The diamond question: an upgrade the player cannot pay for.
    if (scene == kShipMenuScene) {
      m.click("PanelLevel/ButtonHealth");
      checkLabels(m.scene().root(), language, "diamond question");
    }
    if (scene == kMainMenuScene) {
      m.click("Panel/ButtonPlanet3");  // the Mars panel
      checkLabels(*menu, language, "Mars panel");
    }
  }
}

TEST(SceneLanguages, NoLabelOfAnySceneShowsTheOtherLanguage) {
  const std::vector<std::string> scenes = contentScenes();
  ASSERT_GT(scenes.size(), 8u);
  for (const std::string& scene : scenes)
    for (int planet : planetsOf(scene))
      for (const char* language : {"en", "de"}) walk(scene, planet, language);
}

TEST(SceneLanguages, TheCheckTellsTheLanguagesApart) {
  EXPECT_EQ(foreignWords("Hülle", "en"), std::vector<std::string>{"hülle"});
  EXPECT_EQ(foreignWords("Health", "de"), std::vector<std::string>{"health"});
  EXPECT_TRUE(foreignWords("Bonus 50 Münzen", "de").empty());
  EXPECT_EQ(foreignWords("0 Zeitpunkte * 0 Sterne", "en"),
            (std::vector<std::string>{"zeitpunkte", "sterne"}));
  EXPECT_TRUE(foreignWords("Tutorial", "en").empty());
}

}  // namespace
}  // namespace orbitrek::test
