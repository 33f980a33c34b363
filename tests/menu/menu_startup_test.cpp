// What every menu does when its scene starts, and the back key in each.

#include <gtest/gtest.h>

#include "menu_sim.h"

namespace orbitrek::test {
namespace {

// The constructor has already run the start-up on an empty store, so the default distance and the
// event are there before the first check.
TEST(MenuStartup, FirstStartWritesCameraDistanceAndReportsFirstInteractionOnce) {
  MenuSim m({.scene = "MainMenu"});
  EXPECT_EQ(m.get("Kameraentfernung"), 5);
  EXPECT_EQ(m.menu().kamera, 5);
  EXPECT_EQ(m.eventCount("first_interaction"), 1);
  // The next menu finds the distance set and reports nothing.
  m.tap("ButtonEinstellungen");
  // The later counts mean something only if a second menu has really started, so the test stops
  // here if the scene did not change.
  ASSERT_EQ(m.sceneName(), "Einstellungen");
  m.run();
  EXPECT_EQ(m.eventCount("first_interaction"), 1);
  EXPECT_EQ(m.get("Kameraentfernung"), 5);
}

// A stored distance marks a player who has been here before: 8 must not fall back to the default
// 5, and no first interaction is reported.
TEST(MenuStartup, KeptCameraDistanceIsNotRewritten) {
  MenuSim m({.scene = "ShipMenu", .ints = {{"Kameraentfernung", 8}}});
  EXPECT_EQ(m.get("Kameraentfernung"), 8);
  EXPECT_EQ(m.eventCount("first_interaction"), 0);
}

// The start-up is run in the six menu scenes and its log is searched for complaints, so an object
// renamed or missing in a scene fails here.
TEST(MenuStartup, EveryMenuSceneHasWhatItsStartUpLooksFor) {
  for (auto [scene, id] : {std::pair{"MainMenu", 1},
                           {"ShipMenu", 2},
                           {"Info", 3},
                           {"Hilfe", 4},
                           {"Levels", 5},
                           {"Einstellungen", 6}}) {
    SCOPED_TRACE(scene);
    MenuSim m({.scene = scene, .ints = {{"Levelgeschafft10", 1}}});
    EXPECT_EQ(static_cast<int>(m.menu().menuId), id);
    // MenuSim::menu() finds the menu by its tag and otherwise falls back to PanelOberflaeche, so
    // the tag is checked on the object it returned.
    EXPECT_EQ(m.menu().gameObject().tag(), "Menue2");
    // ADD_FAILURE does not end the test, so the matching lines are reported together and the
    // remaining scenes still run.
    for (const auto& line : m.sim().log().lines())
      if (line.rfind("ButtonMenu", 0) == 0 || line.rfind("button ", 0) == 0) ADD_FAILURE() << line;
  }
}

TEST(MenuStartup, MainMenuPurseVersionAndEnglishTexts) {
  MenuSim m({.scene = "MainMenu", .ints = {{"Coins", 1234}, {"Diamanten", 7}}});
  EXPECT_EQ(m.text("PanelStart/Coins/TextCoins"), "1234");
  EXPECT_EQ(m.text("PanelStart/ButtonDiamanten/Text"), "7");
  EXPECT_EQ(m.text("TextVersion"), "V 1.0");
  EXPECT_EQ(m.text("Panel/ButtonPlanet0/Text"), "Earth");
  EXPECT_EQ(m.text("Panel/ButtonPlanet1/Text"), "Moon");
  EXPECT_EQ(m.text("Panel/ButtonPlanet2/Text"), "Pluto");
  EXPECT_EQ(m.text("Panel/ButtonPlanet3/TextSchwierigkeit"), "Additional");
  EXPECT_EQ(m.text("PanelStart/ButtonShips/Text"), "Next");

  // The language comes with a region, "de_AT", and must still count as German.
  MenuSim de({.scene = "MainMenu", .lang = "de_AT"});
  EXPECT_EQ(de.text("Panel/ButtonPlanet0/Text"), "Erde");
  EXPECT_EQ(de.text("Panel/ButtonPlanet1/TextSchwierigkeit"), "Normal");
  EXPECT_EQ(de.text("Panel/ButtonPlanet2/TextSchwierigkeit"), "Schwer");
  EXPECT_FALSE(de.menu().isNotGerman);
}

// The limit lies between 9 losses and 10, and the button is still there at 25. The last row
// repeats 10 losses with Bewertet at 1, so that the rating alone hides it.
TEST(MenuStartup, RateButtonShowsFromTheTenthLossUntilRated) {
  struct Case {
    int tod, bewertet;
    bool shown;
  };
  for (Case c : {Case{0, 0, false}, Case{9, 0, false}, Case{10, 0, true}, Case{25, 0, true},
                 Case{10, 1, false}}) {
    SCOPED_TRACE(testing::Message() << "Tod " << c.tod << " Bewertet " << c.bewertet);
    MenuSim m({.scene = "MainMenu", .ints = {{"Tod", c.tod}, {"Bewertet", c.bewertet}}});
    EXPECT_EQ(m.shown("PanelStart/RateApp"), c.shown);
  }
}

// The label turns green at exactly 20000 coins; 19999 leaves it shown in another colour. Mars at
// -1 means unlocked, which hides the label however many coins there are.
TEST(MenuStartup, MarsPriceLabelGreenOnlyWhileLockedAndAffordable) {
  struct Case {
    int mars, coins;
    bool shown, green;
  };
  for (Case c :
       {Case{0, 19999, true, false}, Case{0, 20000, true, true}, Case{-1, 50000, false, false}}) {
    SCOPED_TRACE(testing::Message() << "Mars " << c.mars << " coins " << c.coins);
    MenuSim m({.scene = "MainMenu", .ints = {{"Mars", c.mars}, {"Coins", c.coins}}});
    EXPECT_EQ(m.shown("Panel/ButtonPlanet3/TextKosten"), c.shown);
    // Comparing two booleans tests both directions: green where it is expected and not green
    // elsewhere. at() also reaches hidden objects, so the row with the label hidden is read as
    // well.
    EXPECT_EQ(rgba(m.textColor("Panel/ButtonPlanet3/TextKosten")) == kGreen, c.green);
    EXPECT_FALSE(m.shown("Panel/ButtonPlanet1/TextKosten"));
    EXPECT_FALSE(m.shown("Panel/ButtonPlanet2/TextKosten"));
  }
  // The unlocked and the locked state are both checked, because a label that stays hidden for good
  // would pass the first check alone.
  MenuSim merkur({.scene = "MainMenu", .ints = {{"Merkur", -1}}});
  EXPECT_FALSE(merkur.shown("Panel/ButtonPlanet4/TextKosten"));
  MenuSim locked({.scene = "MainMenu"});
  EXPECT_TRUE(locked.shown("Panel/ButtonPlanet4/TextKosten"));
}

// The chosen planet must hold the focus and have full opacity, while the others listed keep the
// same white at alpha 110. rgba() turns the channels into whole numbers, so the comparison is
// exact.
TEST(MenuStartup, MainMenuFocusesAndLightsTheChosenPlanet) {
  MenuSim m({.scene = "MainMenu", .ints = {{"Planet", 2}}});
  EXPECT_EQ(m.engine().focus(), m.find("ButtonPlanet2"));
  EXPECT_EQ(rgba(m.imageColor("ButtonPlanet2")), kOpaque);
  for (const char* other : {"ButtonPlanet0", "ButtonPlanet1", "ButtonPlanet3"})
    EXPECT_EQ(rgba(m.imageColor(other)), kDimmed) << other;
}

// The hint is still there at 10 losses and gone at 11, one loss later than the rate button's limit
// of 10.
TEST(MenuStartup, HangarHintClearedFromTheEleventhLoss) {
  struct Case {
    int tod;
    std::string hint;
  };
  for (const Case& c : {Case{0, "Use coins or diamonds to improve your lander"},
                        Case{10, "Use coins or diamonds to improve your lander"}, Case{11, ""}}) {
    SCOPED_TRACE(c.tod);
    MenuSim m({.scene = "ShipMenu", .ints = {{"Tod", c.tod}}});
    EXPECT_EQ(m.text("TextHilfe"), c.hint);
  }
}

// Lander 3 is kept only with Lander3 at -1; without it the hangar goes back to 1. Values that name
// no lander, 0 and 7, also give 1, while 2 stays although no ownership key is preset for it.
TEST(MenuStartup, HangarFallsBackToLanderOneForUnownedOrUnknownLanders) {
  struct Case {
    int stored, lander3, chosen;
  };
  // 3 without owning it is the tutorial's loan; 0 was never chosen; 7 is damage.
  for (Case c : {Case{3, 0, 1}, Case{3, -1, 3}, Case{0, 0, 1}, Case{7, 0, 1}, Case{2, 0, 2}}) {
    SCOPED_TRACE(testing::Message() << "Lander " << c.stored << " Lander3 " << c.lander3);
    MenuSim m({.scene = "ShipMenu", .ints = {{"Lander", c.stored}, {"Lander3", c.lander3}}});
    EXPECT_EQ(m.menu().lander, c.chosen);
    // The replacement is written back to the store, so scenes that read the key later get the same
    // lander as the menu's field.
    EXPECT_EQ(m.get("Lander"), c.chosen);
    EXPECT_EQ(rgba(m.imageColor("ButtonLander" + std::to_string(c.chosen))), kOpaque);
  }
}

// The stored planet number picks the sprite by its German name, while the start button's label
// stays the same for these four planets.
TEST(MenuStartup, HangarShowsThePlanetImage) {
  for (auto [planet, image] : {std::pair{0, "erde"}, {1, "mond"}, {2, "pluto"}, {3, "mars"}}) {
    MenuSim m({.scene = "ShipMenu", .ints = {{"Planet", planet}}});
    EXPECT_EQ(m.sprite("PanelStart/ButtonMain"), image);
    EXPECT_EQ(m.text("PanelStart/ButtonStart/Text"), "Play");
  }
}

TEST(MenuStartup, InfoAndHelpEnglishTexts) {
  MenuSim info({.scene = "Info"});
  EXPECT_EQ(info.text("Button/Text"), "Privacy policy");
  MenuSim hilfe({.scene = "Hilfe"});
  EXPECT_EQ(hilfe.text("PanelHilfe/ImageHilfe3/Text"), "With 3 stars you become bonus coins");
  MenuSim hilfeDe({.scene = "Hilfe", .lang = "de"});
  // The German wording is not pinned here, just that it differs from the English.
  EXPECT_NE(hilfeDe.text("PanelHilfe/ImageHilfe3/Text"), "With 3 stars you become bonus coins");
}

// This is the reading side of the settings. SoundAus, MusikAus and GhostsOff hold -1 for off, so
// their toggles show the opposite of the key, whereas LinksRechts at -1 turns its toggle on. The
// slider shows 11 minus the distance: 5 gives 6, 3 gives 8 and 10 gives 1.
TEST(MenuStartup, SettingsControlsShowTheStoredSettings) {
  struct Case {
    int sound, musik, linksRechts, kamera, ghostsOff;
    bool soundOn, musikOn, mirrored, ghostsOn;
    float slider;
  };
  // The last row gives sound and music different values, so mixing up their two keys would show.
  for (Case c : {Case{0, 0, 0, 5, 0, true, true, false, true, 6},
                 Case{-1, -1, -1, 3, -1, false, false, true, false, 8},
                 Case{0, -1, 0, 10, 0, true, false, false, true, 1}}) {
    MenuSim m({.scene = "Einstellungen",
               .ints = {{"SoundAus", c.sound},
                        {"MusikAus", c.musik},
                        {"LinksRechts", c.linksRechts},
                        {"Kameraentfernung", c.kamera},
                        {"GhostsOff", c.ghostsOff}}});
    EXPECT_EQ(m.at("ToggleSound").get<Toggle>()->isOn, c.soundOn);
    EXPECT_EQ(m.at("ToggleMusik").get<Toggle>()->isOn, c.musikOn);
    EXPECT_EQ(m.at("ToggleLinksRechts").get<Toggle>()->isOn, c.mirrored);
    EXPECT_EQ(m.at("ToggleGhost").get<Toggle>()->isOn, c.ghostsOn);
    EXPECT_FLOAT_EQ(m.at("SliderKamera").get<Slider>()->value, c.slider);
    EXPECT_EQ(m.text("ToggleMusik/Text"), "Music");
    EXPECT_EQ(m.text("PanelLinks/Text"), "Settings");
  }
}

// These scenes have a fixed way back with no question open. The main menu, open panels and levels
// answer the key differently and have their own tests below.
TEST(MenuBackKey, LeadsBackByScene) {
  struct Case {
    const char* scene;
    const char* to;
  };
  for (Case c : {Case{"ShipMenu", "MainMenu"}, Case{"Levels", "ShipMenu"}, Case{"Info", "MainMenu"},
                 Case{"Hilfe", "MainMenu"}, Case{"Einstellungen", "MainMenu"}}) {
    SCOPED_TRACE(c.scene);
    MenuSim m({.scene = c.scene});
    m.escape();
    EXPECT_EQ(m.sceneName(), c.to);
  }
}

// Both scenes run under the same menu id, InLevel, so the way back has to depend on the level: 5
// leads to the level select, 0 to the main menu.
TEST(MenuBackKey, InLevelGoesToTheLevelSelectOrFromTheTutorialToTheMainMenu) {
  struct Case {
    const char* scene;
    int level;
    const char* to;
  };
  for (Case c : {Case{"Level5", 5, "Levels"}, Case{"Level0", 0, "MainMenu"}}) {
    SCOPED_TRACE(c.scene);
    MenuSim m({.scene = c.scene, .ints = {{"Level", c.level}}, .content = menuFixtures()});
    EXPECT_EQ(m.menu().menuId, MenuId::InLevel);
    m.escape();
    EXPECT_EQ(m.sceneName(), c.to);
  }
}

// With no level finished, 5 earlier viewings do not keep the panel shut. The first press opens it
// and counts the sixth viewing; the second press, with the panel open, asks to quit.
TEST(MenuBackKey, MainMenuShowsOtherGamesFirstThenLeaves) {
  MenuSim m({.scene = "MainMenu", .ints = {{"GamesAngeschaut", 5}}});
  m.escape();
  EXPECT_TRUE(m.shown("Canvas/PanelGames"));
  EXPECT_EQ(m.get("GamesAngeschaut"), 6);
  EXPECT_FALSE(m.fakes().appFacts().quitRequested());
  m.escape();
  EXPECT_TRUE(m.fakes().appFacts().quitRequested());
}

// One press must do one thing. The first closes the question and stays in the hangar; the second,
// with nothing open, goes back to the main menu.
TEST(MenuBackKey, OnlyClosesAnOpenQuestion) {
  MenuSim m({.scene = "ShipMenu", .ints = {{"Levelgeschafft10", 1}}});
  m.click("PanelLevel/ButtonHealth");  // no coins: the question opens
  ASSERT_TRUE(m.shown("Canvas/PanelFrage"));
  m.escape();
  EXPECT_FALSE(m.shown("Canvas/PanelFrage"));
  // The menu's own flag has to drop together with the panel, as the two are kept separately.
  EXPECT_FALSE(m.menu().panelfrage);
  EXPECT_EQ(m.sceneName(), "ShipMenu");
  m.escape();
  EXPECT_EQ(m.sceneName(), "MainMenu");
}

// The Mars panel is tracked by an object and a flag, and both must be cleared by the key.
TEST(MenuBackKey, ClosesTheMarsPanelThenActsAsMainMenu) {
  MenuSim m({.scene = "MainMenu"});
  m.click("Panel/ButtonPlanet3");
  ASSERT_TRUE(m.shown("Canvas/PanelMars"));
  EXPECT_TRUE(m.menu().panelMars);
  m.escape();
  EXPECT_FALSE(m.shown("Canvas/PanelMars"));
  EXPECT_FALSE(m.menu().panelMars);
  // After closing, the menu must answer as the main menu again, and the press that closed the
  // panel must not go on to quit.
  EXPECT_EQ(m.menu().menuId, MenuId::MainMenu);
  EXPECT_FALSE(m.fakes().appFacts().quitRequested());
}

}  // namespace
}  // namespace orbitrek::test
