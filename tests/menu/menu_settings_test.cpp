// The settings controls, the page buttons, the tutorial start, quitting with
// the other-games panel, the outside links, and the in-level menu's pause and
// feedback buttons.

#include <gtest/gtest.h>

#include "flight/player.h"
#include "menu_sim.h"
#include "platform/services/config.h"
#include "platform/services/web_address.h"

namespace orbitrek::test {
namespace {

// The first click must move a key away from its starting value and the second must bring it back,
// so a handler that writes a constant fails one of the two checks. click() runs no frame of its
// own, so the key is read straight after the handler.
TEST(SettingsControls, TogglesWriteTheirSwitches) {
  struct Case {
    const char* toggle;
    const char* key;
    int afterFirstTap, afterSecondTap;
  };
  for (Case c :
       {Case{"ToggleSound", "SoundAus", -1, 0}, Case{"ToggleMusik", "MusikAus", -1, 0},
        Case{"ToggleLinksRechts", "LinksRechts", 0, -1}, Case{"ToggleGhost", "GhostsOff", -1, 0}}) {
    SCOPED_TRACE(c.toggle);
    // LinksRechts starts at -1, so its row runs the other way round: 0 after the first tap, then
    // -1 again. The other three keys are left unset and go to -1 first.
    MenuSim m({.scene = "Einstellungen", .ints = {{"LinksRechts", -1}}});
    m.click(c.toggle);
    EXPECT_EQ(m.get(c.key), c.afterFirstTap);
    m.click(c.toggle);
    EXPECT_EQ(m.get(c.key), c.afterSecondTap);
  }
}

// The stored distance is 11 minus the slider's value with the fraction cut off. 4.7 counts as 4
// and gives 7; rounding it to 5 would give 6 and fail.
TEST(SettingsControls, ZoomSliderSetsElevenMinusItsWholeValue) {
  struct Case {
    float value;
    int kamera;
  };
  for (Case c : {Case{1, 10}, Case{4.7f, 7}, Case{6, 5}, Case{8, 3}}) {
    SCOPED_TRACE(c.value);
    MenuSim m({.scene = "Einstellungen"});
    ASSERT_TRUE(m.engine().slide(m.at("SliderKamera"), c.value));
    EXPECT_EQ(m.get("Kameraentfernung"), c.kamera);
    // The menu keeps its own copy of the distance in kamera, and it has to change together with
    // the stored key.
    EXPECT_EQ(m.menu().kamera, c.kamera);
  }
}

// The table covers plain scene changes and needs tap(), because the frame it runs after the click
// is what carries out the load. The tutorial button is checked apart, as it also rewrites stored
// keys.
TEST(MenuActions, PageButtonsAndTheTutorial) {
  struct Case {
    const char* scene;
    const char* button;
    const char* to;
  };
  for (Case c : {Case{"MainMenu", "ButtonInfo", "Info"}, Case{"MainMenu", "ButtonHilfe", "Hilfe"},
                 Case{"MainMenu", "ButtonEinstellungen", "Einstellungen"},
                 Case{"Einstellungen", "ButtonZurueck", "MainMenu"},
                 Case{"Levels", "ButtonZurueck", "ShipMenu"},
                 Case{"Levels", "PanelStart/ButtonMain", "MainMenu"}}) {
    SCOPED_TRACE(c.button);
    MenuSim m({.scene = c.scene});
    m.tap(c.button);
    EXPECT_EQ(m.sceneName(), c.to);
  }
  // The four keys start at values that differ from the ones expected below, so a key the button
  // leaves alone shows up as a failure.
  MenuSim m({.scene = "MainMenu",
             .ints = {{"Lander", 3}, {"Aufgabe", 4}, {"Planet", 2}, {"Level", 105}}});
  m.tap("ButtonTutorial");
  // lastLoadAsked() also reports a load that was refused because the content has no such scene, so
  // this line holds whether or not Level0 exists there.
  EXPECT_EQ(m.lastLoadAsked(), "Level0");
  EXPECT_EQ(m.get("Lander"), 1);
  EXPECT_EQ(m.get("Aufgabe"), 0);
  EXPECT_EQ(m.get("Planet"), 0);
  EXPECT_EQ(m.get("Level"), 0);
}

TEST(MenuQuit, InfoAndHelpGoBackToTheMainMenuAndNeverLeave) {
  for (const char* scene : {"Info", "Hilfe"}) {
    MenuSim m({.scene = scene});
    m.tap("ButtonZurueck");
    EXPECT_EQ(m.sceneName(), "MainMenu");
    EXPECT_FALSE(m.fakes().appFacts().quitRequested());
  }
}

// With 0 or 1 levels finished the panel still opens after 5 or 50 viewings, while at 2 finished it
// stays shut even with none. Later the limit on viewings grows with progress: at 13 finished, 2
// seen opens it and 3 does not; at 37, 4 opens it and 5 does not.
TEST(MenuQuit, OtherGamesRule) {
  struct Case {
    int finished, seen;
    bool panel;
  };
  for (Case c : {Case{0, 5, true}, Case{1, 50, true}, Case{2, 0, false}, Case{13, 2, true},
                 Case{13, 3, false}, Case{25, 3, true}, Case{37, 4, true}, Case{37, 5, false},
                 Case{40, 99, false}}) {
    SCOPED_TRACE(testing::Message() << "finished " << c.finished << " seen " << c.seen);
    MenuSim m({.scene = "MainMenu",
               .ints = {{"Levelgeschafft", c.finished}, {"GamesAngeschaut", c.seen}}});
    m.tap("ButtonQuit");
    EXPECT_EQ(m.shown("Canvas/PanelGames"), c.panel);
    // In these cases the quit button either opens the panel or asks to leave, not both.
    EXPECT_EQ(m.fakes().appFacts().quitRequested(), !c.panel);
    // A viewing is counted when the panel opens. The row with 13 finished goes from 2 seen to 3,
    // the count at which the next row keeps the panel shut.
    EXPECT_EQ(m.get("GamesAngeschaut"), c.seen + (c.panel ? 1 : 0));
    if (c.panel) {
      EXPECT_EQ(m.text("PanelGames/GamesTitel"), "Try our other games");
      EXPECT_EQ(m.text("PanelGames/GamesBeschreibung"), "New way to puzzle");
      m.tap("PanelGames/ButtonBeenden");
      EXPECT_TRUE(m.fakes().appFacts().quitRequested());
    }
  }
}

TEST(MenuLinks, OpenTheConfiguredAddresses) {
  Config config = Config::defaults();
  {
    MenuSim m({.scene = "MainMenu"});
    // The store is empty, so no level is finished and the quit button opens the panel that holds
    // the game button.
    m.tap("ButtonQuit");
    m.click("PanelGames/ButtonGame1");
    // Following the link sets the count to 99 outright; opening the panel alone would have left it
    // at 1.
    EXPECT_EQ(m.get("GamesAngeschaut"), 99);
    ASSERT_EQ(m.fakes().urlOpener().opened().size(), 1u);
    EXPECT_EQ(m.fakes().urlOpener().opened()[0], config.storeLink(config.otherGameId));
    // The check above builds its expected link with the same storeLink(), so this one pins part of
    // the address independently.
    EXPECT_NE(m.fakes().urlOpener().opened()[0].find("/store/apps/details?id="), std::string::npos);
  }
  {
    // German is set so that the support button has to choose feedbackGerman over the English form.
    MenuSim m({.scene = "Info", .lang = "de"});
    m.click("Button");
    m.click("ButtonSupport");
    ASSERT_EQ(m.fakes().urlOpener().opened().size(), 2u);
    EXPECT_EQ(m.fakes().urlOpener().opened()[0], config.privacyPolicyUrl);
    EXPECT_EQ(m.fakes().urlOpener().opened()[1], config.feedbackGerman);
    // Outside a level the feedback pays nothing.
    EXPECT_EQ(m.get("Bewertet"), 0);
    EXPECT_EQ(m.get("Diamanten"), 0);
  }
}

// Both cases start with 2 diamonds. Unrated, the bonus of 3 makes 5 and sets Bewertet to 1;
// already rated, the purse stays at 2. The form opens once either way.
TEST(InLevelMenu, FeedbackPaysItsBonusOnce) {
  struct Case {
    int bewertet, diamonds;
  };
  for (Case c : {Case{0, 5}, Case{1, 2}}) {
    SCOPED_TRACE(c.bewertet);
    MenuSim m({.scene = "Level5",
               .ints = {{"Bewertet", c.bewertet}, {"Diamanten", 2}},
               .content = menuFixtures()});
    // The run-end panel's rating offer; the hidden level-end panel has a
    // button of the same name, which must keep its state.
    m.click("PanelHighscoreLander/PanelBewerten/ButtonFeedback");
    EXPECT_EQ(m.get("Diamanten"), c.diamonds);
    EXPECT_EQ(m.get("Bewertet"), 1);
    // The button is switched off in the already rated case too, where nothing was paid.
    EXPECT_FALSE(m.interactable("PanelHighscoreLander/PanelBewerten/ButtonFeedback"));
    EXPECT_TRUE(m.interactable("PanelHighscore/ButtonFeedback"));
    EXPECT_EQ(m.fakes().urlOpener().opened(),
              std::vector<std::string>{Config::defaults().feedbackEnglish});
  }
}

// The fixture's label, "Mond - 05 & Co", holds spaces and an ampersand. Left raw, the ampersand
// would end the query value and cut the label short.
TEST(InLevelMenu, LevelFeedbackEncodesTheLevelLabel) {
  MenuSim m({.scene = "Level5", .content = menuFixtures()});
  m.click("ButtonLevelFeedback");
  ASSERT_EQ(m.fakes().urlOpener().opened().size(), 1u);
  const std::string& url = m.fakes().urlOpener().opened()[0];
  EXPECT_EQ(
      url, Config::defaults().feedbackEnglishPrefilled + percentEncodeQueryValue("Mond - 05 & Co"));
  EXPECT_EQ(url.find(' '), std::string::npos);
  // The search starts behind the configured prefix, so an ampersand there does not count and just
  // the encoded label is tested.
  EXPECT_EQ(url.find('&', Config::defaults().feedbackEnglishPrefilled.size()), std::string::npos);
}

// Pause() is a toggle: the same call stops the clock and starts it again. No frame runs in
// between, so the labels and the time scale must change within the call itself.
TEST(InLevelMenu, PauseStopsTheClockAndShowsTheBigMessage) {
  MenuSim m({.scene = "Level901",
             .ints = {{"Planet", 0}, {"Level", 901}, {"Lander", 1}, {"Kameraentfernung", 5}},
             .content = menuFixtures()});
  ButtonMenu& menu = *m.at("Menue").get<ButtonMenu>();
  menu.Pause();
  EXPECT_TRUE(menu.isPause);
  EXPECT_EQ(m.engine().time().timeScale, 0);
  EXPECT_EQ(m.text("ButtonPause/Text"), ">");
  EXPECT_TRUE(m.shown("BigInfo"));
  EXPECT_EQ(m.text("BigInfo"), "Break");
  menu.Pause();
  EXPECT_FALSE(menu.isPause);
  EXPECT_EQ(m.engine().time().timeScale, 1);
  EXPECT_EQ(m.text("ButtonPause/Text"), "||");
  EXPECT_EQ(m.text("BigInfo"), "");
}

// Handlers are called through member pointers, without their buttons, and the messages they send
// are read back from the log. ShowAd must send CloseHighscore before its own message.
TEST(InLevelMenu, ButtonsForwardTheirMessagesToTheLander) {
  struct Case {
    void (ButtonMenu::*handler)();
    std::vector<std::string> sent;
  };
  const Case cases[] = {
      {&ButtonMenu::SchildOn, {"SchildOn"}},
      {&ButtonMenu::TurboOn, {"TurboOn"}},
      {&ButtonMenu::CloseHighscore, {"CloseHighscoreLander"}},
      {&ButtonMenu::CloseHighscoreLevel, {"CloseHighscore"}},
      {&ButtonMenu::ShowAd, {"CloseHighscore", "ShowAd"}},
      {&ButtonMenu::NextLevel, {"NextLevel"}},
      {&ButtonMenu::NextLevelEnd, {"NextLevelEnd"}},
  };
  for (const Case& c : cases) {
    // The last message names the case, because ShowAd and CloseHighscoreLevel both begin with
    // CloseHighscore.
    SCOPED_TRACE(c.sent.back());
    MenuSim m({.scene = "Level5", .content = menuFixtures()});
    // Lines logged during start-up are dropped, so what follows comes from the handler alone.
    m.sim().log().clear();
    (m.menu().*c.handler)();
    // The fixture's lander object has no receivers, so each message shows as a log line.
    std::vector<std::string> sent;
    // The message name is what remains between the prefix and " on Lander", which is 10 characters
    // long. For TurboOn the line has 39 characters: 39 - 22 - 10 leaves 7.
    for (const auto& line : m.sim().log().lines()) {
      const std::string prefix = "send: no receiver for ";
      if (line.rfind(prefix, 0) == 0 && line.ends_with(" on Lander"))
        sent.push_back(line.substr(prefix.size(), line.size() - prefix.size() - 10));
    }
    EXPECT_EQ(sent, c.sent);
  }
}

// The time scale belongs to the engine and not to the scene, so leaving a paused level has to set
// it back to 1, or the level select would run with its clock stopped.
TEST(InLevelMenu, BackKeyFromAPausedLevelRestartsTheClock) {
  MenuSim m({.scene = "Level901",
             .ints = {{"Planet", 0}, {"Level", 901}, {"Lander", 1}, {"Kameraentfernung", 5}},
             .content = menuFixtures()});
  m.at("Menue").get<ButtonMenu>()->Pause();
  // Without this check the test would also pass if Pause() had done nothing.
  ASSERT_EQ(m.engine().time().timeScale, 0);
  m.escape();
  EXPECT_EQ(m.sceneName(), "Levels");
  EXPECT_EQ(m.engine().time().timeScale, 1);
}

}  // namespace
}  // namespace orbitrek::test
