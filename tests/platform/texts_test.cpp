// The game's texts: a language per file, the player's language on every
// keyed label after a scene load, the fallback for a missing text, the
// controls in use, and text files that cannot be read.

#include "platform/texts.h"

#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>

#include "game/content_folder.h"
#include "menu/menu_sim.h"
#include "platform/engine.h"
#include "platform/memory_store.h"
#include "platform/services/fakes/fake_services.h"
#include "platform/ui.h"
#include "sim/text_check.h"

namespace orbitrek {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

const std::string kFixture = std::string(ORBITREK_TEST_FIXTURES) + "/platform/texts";

class TextWorld {
 public:
  explicit TextWorld(const std::string& language) : fakes_(log_), engine_(setup()) {
    fakes_.appFacts().setLanguage(language);
  }
  Engine& engine() { return engine_; }
  Log& log() { return log_; }
  std::string label(const std::string& path) {
    GameObject* o = engine_.scene().findIncludingHidden(path);
    return o && o->get<Text>() ? o->get<Text>()->text : "(no label)";
  }

 private:
  EngineSetup setup() {
    EngineSetup s;
    s.content = Content(kFixture);
    s.store = &store_;
    s.log = &log_;
    s.services = &fakes_.services();
    return s;
  }
  MemoryStore store_;
  Log log_;
  FakeServices fakes_;
  Engine engine_;
};

TEST(Texts, EveryKeyedLabelShowsThePlayersLanguageAThirdLanguageIsOneMoreFile) {
  struct Case {
    const char* systemLanguage;
    const char* hello;
    const char* bye;  // hidden, and missing in French
  };
  const Case cases[] = {
      {"en", "Hello", "Goodbye"},
      {"de_DE", "Hallo", "Tschüss"},
      {"fr-CA", "Bonjour", "Goodbye"},  // French lacks it: English stands in
      {"pt_BR", "Hello", "Goodbye"},    // no Portuguese file: English
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.systemLanguage);
    TextWorld w(c.systemLanguage);
    ASSERT_TRUE(w.engine().loadSceneNow("Greeting"));
    EXPECT_EQ(w.label("Canvas/Hello"), c.hello);
    EXPECT_EQ(w.label("Canvas/Bye"), c.bye);
    EXPECT_EQ(w.label("Canvas/Count"), "12");  // no key: left as the scene has it
  }
}

TEST(Texts, AMissingTextFallsBackWithOneLogLineAndAKeyNoLanguageHasShowsItself) {
  TextWorld w("fr");
  ASSERT_TRUE(w.engine().loadSceneNow("Greeting"));
  ASSERT_TRUE(w.engine().loadSceneNow("Greeting"));  // the same gap again: no second line
  ASSERT_TRUE(w.engine().loadSceneNow("Gaps"));
  EXPECT_EQ(w.label("Canvas/Nowhere"), "greeting.nowhere");
  EXPECT_THAT(w.log().lines(),
              ElementsAre("texts: \"greeting.bye\" has no fr text; showing the en one",
                          "texts: \"greeting.nowhere\" has no fr text; no language has it, the "
                          "key is shown"));
}

TEST(Texts, LabelsFollowTheControlsThePlayerPicksUp) {
  TextWorld w("de");
  ASSERT_TRUE(w.engine().loadSceneNow("Greeting"));
  EXPECT_EQ(w.label("Canvas/Steer"), "Tippe auf den Bildschirm, um zu steuern");
  w.engine().setControls(Controls::Keys);
  EXPECT_EQ(w.label("Canvas/Steer"), "Drücke die Pfeiltasten, um zu steuern");
  EXPECT_EQ(w.label("Canvas/Hello"), "Hallo");  // no variant: the plain text
  w.engine().setControls(Controls::Pad);        // no pad variant: the touch text
  EXPECT_EQ(w.label("Canvas/Steer"), "Tippe auf den Bildschirm, um zu steuern");
  ASSERT_TRUE(w.engine().loadSceneNow("Greeting"));
  EXPECT_EQ(w.label("Canvas/Steer"), "Tippe auf den Bildschirm, um zu steuern");
}

TEST(Texts, ComposedTextsTakeTheirNumbersInOrder) {
  Texts texts;
  std::vector<std::string> faults;
  texts.loadFolder(builtInContentDir() + "/texts", faults);
  texts.setLanguage("de");
  EXPECT_EQ(texts.format("end.time_points", {"40", "3"}), "40 Zeitpunkte * 3 Sterne");
  texts.setLanguage("en");
  EXPECT_EQ(texts.format("exchange.missing_coins", {"200", "2"}),
            "You are missing 200 coins. Want to use 2 diamonds for the missing coins?");
  // An argument is put in as it is, even when it reads like a placeholder.
  EXPECT_EQ(texts.format("end.time_points", {"{1}", "3"}), "{1} Timepoints * 3 stars");
  EXPECT_EQ(texts.format("end.points", {}), "{0} Points");
}

TEST(Texts, AThirdLanguagePlaysThroughTheRunner) {
  test::MenuSim m({.scene = "Greeting", .lang = "fr", .content = kFixture});
  EXPECT_EQ(m.text("Canvas/Hello"), "Bonjour");
  EXPECT_EQ(m.text("Canvas/Bye"), "Goodbye");
}

TEST(Texts, AFaultyFileIsNamedWithItsPlaceAndNoneOfItsTextsIsTaken) {
  struct Case {
    const char* file;
    const char* content;
    const char* fault;
  };
  const Case cases[] = {
      {"en.json", "{\"a.b\": \"A\",", "en.json: not valid JSON"},
      {"en.json", "[\"A\"]", "en.json: (top): expected an object from text keys to texts"},
      {"en.json", "{\"a.b\": \"A\", \"a.c\": 3}", "en.json: a.c: expected a text (a JSON string)"},
      {"en.json", "{\"a.b\": \"\"}", "en.json: a.b: expected a text that is not empty"},
      {"en.json", "{\"a b\": \"A\"}", "expected a key of letters, digits"},
      {"English.json", "{\"a.b\": \"A\"}", "English.json: expected a file named after a language"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.content);
    const auto dir = std::filesystem::temp_directory_path() / "orbitrek_texts_fault";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::ofstream(dir / c.file) << c.content;
    Texts texts;
    std::vector<std::string> faults;
    texts.loadFolder(dir.string(), faults);
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_THAT(faults[0], HasSubstr(c.fault));
    EXPECT_TRUE(texts.empty());
    std::filesystem::remove_all(dir);
  }
}

TEST(ContentTexts, TheCheckListsEveryKeyALanguageLacks) {
  const std::vector<std::string> lines = checkContentTexts(kFixture);
  ASSERT_GE(lines.size(), 3u);
  EXPECT_THAT(
      std::vector<std::string>(lines.begin(), lines.begin() + 3),
      ElementsAre("fr lacks \"greeting.bye\" (de has it)", "fr lacks \"greeting.bye\" (en has it)",
                  "no language has \"greeting.nowhere\" (named by a label)"));
  // The fixture is not the game's content: the keys the game's code asks
  // for are missing there, each listed.
  for (size_t i = 3; i < lines.size(); ++i)
    EXPECT_THAT(lines[i], HasSubstr("asked for by the code"));
  EXPECT_THAT(checkContentTexts(builtInContentDir()), ::testing::IsEmpty());
}

}  // namespace
}  // namespace orbitrek
