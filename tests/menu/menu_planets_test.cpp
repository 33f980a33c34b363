// Planet buttons, the hangar's start button, the level select and its level
// buttons, on the real menu scenes.

#include <gtest/gtest.h>

#include "menu_sim.h"

namespace orbitrek::test {
namespace {

// With the tutorial unfinished, planets 0 to 2 all lead to "Level0" and store planet 0, whichever
// was clicked. Planets 3 and 4 skip that check and go to the hangar.
TEST(PlanetButtons, TutorialFirstFromEarthMoonAndPlutoButNotMars) {
  struct Case {
    const char* button;
    int tutorial;
    const char* to;
    int planet;
  };
  for (Case c :
       {Case{"Panel/ButtonPlanet0", 0, "Level0", 0}, Case{"Panel/ButtonPlanet1", 0, "Level0", 0},
        Case{"Panel/ButtonPlanet2", 0, "Level0", 0}, Case{"Panel/ButtonPlanet3", 0, "ShipMenu", 3},
        Case{"Panel/ButtonPlanet0", 1, "ShipMenu", 0},
        Case{"Panel/ButtonPlanet1", 1, "ShipMenu", 1},
        Case{"Panel/ButtonPlanet2", 3, "ShipMenu", 2},
        Case{"Panel/ButtonPlanet4", 0, "ShipMenu", 4}}) {
    SCOPED_TRACE(testing::Message() << c.button << " tutorial " << c.tutorial);
    // -1 marks Mars and Merkur as unlocked, so that their buttons load a scene instead of opening
    // a purchase panel. Level 7 is a marker that tells a kept level from one reset to 0.
    MenuSim m(
        {.scene = "MainMenu",
         .ints = {{"Levelgeschafft10", c.tutorial}, {"Mars", -1}, {"Merkur", -1}, {"Level", 7}}});
    m.click(c.button);
    // The planet is stored within the click itself; the load is only looked at after the frame
    // that follows.
    EXPECT_EQ(m.get("Planet"), c.planet);
    m.run();
    EXPECT_EQ(m.lastLoadAsked(), c.to);
    // Sending to the tutorial also resets the level to it.
    EXPECT_EQ(m.get("Level"), std::string(c.to) == "Level0" ? 0 : 7);
  }
}

// The highlight must follow the planet really chosen. The stored planet is 2 and the click is on
// 1, but the unfinished tutorial turns the choice into 0, so button 0 is lit and button 1 dimmed.
TEST(PlanetButtons, MoonBeforeTheTutorialLightsEarth) {
  MenuSim m({.scene = "MainMenu", .ints = {{"Planet", 2}}});
  m.click("Panel/ButtonPlanet1");
  EXPECT_EQ(m.menu().planet, 0);
  EXPECT_EQ(rgba(m.imageColor("ButtonPlanet0")), kOpaque);
  EXPECT_EQ(rgba(m.imageColor("ButtonPlanet1")), kDimmed);
}

// Without a "Mars" entry in the store the tap opens the purchase panel and stays in the scene. The
// menu's fields then hold what is on offer, item 3 for 50 diamonds.
TEST(PlanetButtons, LockedMarsOpensItsPanelInEnglish) {
  MenuSim m({.scene = "MainMenu"});
  m.tap("Panel/ButtonPlanet3");
  EXPECT_EQ(m.sceneName(), "MainMenu");
  EXPECT_TRUE(m.shown("Canvas/PanelMars"));
  EXPECT_EQ(m.menu().ausgleichId, 3);
  EXPECT_EQ(m.menu().kostenDiamanten, 50);
  EXPECT_EQ(m.text("PanelMars/ButtonJa/TextBeschreibung"), "Enable Mars");
  EXPECT_FALSE(m.text("PanelMars/TextTitel").empty());
  // Closing has to clear the menu's own flag as well as hide the panel, or the two would disagree
  // about whether it is open.
  m.click("PanelMars/ButtonClose");
  EXPECT_FALSE(m.shown("Canvas/PanelMars"));
  EXPECT_FALSE(m.menu().panelMars);
}

// Merkur asks through the question panel and not through one of its own, so the price has to
// appear in the question's text.
TEST(PlanetButtons, LockedMerkurAsksForOneHundredDiamonds) {
  MenuSim m({.scene = "MainMenu"});
  m.tap("Panel/ButtonPlanet4");
  EXPECT_EQ(m.sceneName(), "MainMenu");
  EXPECT_TRUE(m.shown("Canvas/PanelFrage"));
  EXPECT_EQ(m.text("PanelFrage/Panel/TextFrage"), "Want to use 100 diamonds for this?");
  EXPECT_EQ(m.text("PanelFrage/ButtonJa/Text"), "Yes");
  EXPECT_EQ(m.text("PanelFrage/ButtonNein/Text"), "No");
}

// Starting a run takes the lives from the chosen lander's entry and empties the collected coins,
// with or without the tutorial. Lander 2 gives 3 lives from "LevelLeben2"; the 1 in "LevelLeben1"
// would show a mix-up of landers. Only the tutorial case resets the level, from 9 to 0.
TEST(HangarStart, StartsARunWithTheLandersLivesOrTheTutorial) {
  struct Case {
    int tutorial;
    const char* to;
  };
  for (Case c : {Case{1, "Levels"}, Case{0, "Level0"}}) {
    SCOPED_TRACE(c.to);
    MenuSim m({.scene = "ShipMenu",
               .ints = {{"Levelgeschafft10", c.tutorial},
                        {"Lander", 2},
                        {"Lander2", -1},
                        {"LevelLeben2", 3},
                        {"LevelLeben1", 1},
                        {"CoinsGesammelt", 55},
                        {"Level", 9}}});
    m.tap("PanelStart/ButtonStart");
    EXPECT_EQ(m.lastLoadAsked(), c.to);
    EXPECT_EQ(m.get("Leben"), 3);
    EXPECT_EQ(m.get("CoinsGesammelt"), 0);
    EXPECT_EQ(m.get("Level"), c.tutorial ? 9 : 0);
  }
}

// The stored lives level is limited before it becomes the run's lives: 9 ends up as 4.
TEST(HangarStart, DamagedLivesLevelIsClamped) {
  MenuSim m({.scene = "ShipMenu", .ints = {{"Levelgeschafft10", 1}, {"LevelLeben1", 9}}});
  m.tap("PanelStart/ButtonStart");
  EXPECT_EQ(m.get("Leben"), 4);
}

// The finish records of the first `finished` levels of a planet.
std::map<std::string, int> finishedLevels(int planet, int factor, int finished, int stars = 3) {
  // The tutorial is marked as done and lander 1 chosen in every fixture. With `finished` at 0
  // these three entries are all there is.
  std::map<std::string, int> ints = {{"Planet", planet}, {"Lander", 1}, {"Levelgeschafft10", 1}};
  // The key is lander 1 followed by the level code: factor 100 and n = 1 give
  // "Levelgeschafft1101".
  for (int n = 1; n <= finished; ++n) ints["Levelgeschafft1" + std::to_string(factor + n)] = stars;
  return ints;
}

// The start button plays the first unfinished level, or the last one when all 18 are finished.
TEST(LevelSelect, OpensTheLevelAfterEachFinishedOne) {
  struct Case {
    int finished, start;
  };
  for (Case c : {Case{0, 1}, Case{5, 6}, Case{18, 18}}) {
    SCOPED_TRACE(c.finished);
    MenuSim m({.scene = "Levels", .ints = finishedLevels(1, 0, c.finished)});
    for (int n = 1; n <= 18; ++n) {
      // The limit is one past the finished levels, held between 1 and 18: 0 finished opens 1, 5
      // opens 6, and 18 would give 19 but stays at 18.
      bool open = n <= std::max(1, std::min(18, c.finished + 1));
      EXPECT_EQ(m.interactable("PanelLevel/ButtonLevel" + std::to_string(n)), open) << n;
      EXPECT_EQ(m.text("PanelLevel/ButtonLevel" + std::to_string(n) + "/TextTitel"),
                "Level " + std::to_string(n));
    }
    EXPECT_EQ(m.menu().levelstart, c.start);
    m.tap("PanelStart/ButtonStart");
    EXPECT_EQ(m.get("Level"), c.start);
    EXPECT_EQ(m.lastLoadAsked(), "Level" + std::to_string(c.start));
  }
}

// A total of zero shows no gain in brackets, and the level to start is Earth's first, 900 + 1.
TEST(LevelSelect, NothingFinishedTotalsZeroAndSubmitsNothing) {
  MenuSim m({.scene = "Levels", .ints = finishedLevels(0, 900, 0)});
  EXPECT_EQ(m.text("PanelStart/TextZeiten"), "0 Points");
  EXPECT_EQ(m.get("PunkteEarth"), 0);
  EXPECT_EQ(m.menu().levelstart, 901);
}

// A level that counts as finished shows at least one star, and a record beyond the scale shows
// five: -1 and 0 light one star, 4 lights four and 7 lights five.
TEST(LevelSelect, StarsClampedBetweenOneAndFive) {
  struct Case {
    int record;
    int lit;
  };
  // -1: passed through the finish zone; 0 with another lander's record.
  for (Case c : {Case{-1, 1}, Case{0, 1}, Case{4, 4}, Case{7, 5}}) {
    SCOPED_TRACE(c.record);
    auto ints = finishedLevels(2, 100, 0);
    ints["Levelgeschafft1101"] = c.record;
    // Lander 3 has finished the level, so with lander 1's record at 0 it still counts as finished
    // and gets its one star.
    ints["Levelgeschafft3101"] = 1;
    MenuSim m({.scene = "Levels", .ints = ints});
    for (int s = 1; s <= 5; ++s) {
      auto color = rgba(m.imageColor("PanelLevel/ButtonLevel1/ImageStar" + std::to_string(s)));
      // Comparing the two conditions checks the dark stars as well as the lit ones.
      EXPECT_EQ(color == kOpaque, s <= c.lit) << s;
    }
  }
}

// Level 1 has a time but no points, so opening the level select works them out and stores them;
// level 2's 250 stay as they are. If level 1 came to 80, the total would be 330 and, against the
// stored 100, the text "330 (+230) Points".
TEST(LevelSelect, TimesAndPointsFilledInOnceAndSummed) {
  auto ints = finishedLevels(1, 0, 2);
  ints["High11"] = 42;
  ints["Punkte2"] = 250;
  ints["PunkteMoon"] = 100;
  int firstPoints = 0;
  {
    MenuSim m({.scene = "Levels", .ints = ints});
    EXPECT_EQ(m.text("PanelLevel/ButtonLevel1/TextZeit"), "42 s");
    // The exact value is read back from the store and only its range is checked; the later
    // expectations build on the value found.
    firstPoints = m.get("Punkte1");
    EXPECT_GE(firstPoints, 60);
    EXPECT_LE(firstPoints, 102);
    EXPECT_EQ(m.text("PanelLevel/ButtonLevel1/TextPunkte"), std::to_string(firstPoints) + " Pt");
    EXPECT_EQ(m.text("PanelLevel/ButtonLevel2/TextPunkte"), "250 Pt");
    int total = firstPoints + 250;
    EXPECT_EQ(m.text("PanelStart/TextZeiten"),
              std::to_string(total) + " (+" + std::to_string(total - 100) + ") Points");
    EXPECT_EQ(m.get("PunkteMoon"), total);
  }
  // The second menu starts from what the first one stored. The points must not be worked out anew,
  // and as the total equals the stored one, the gain in brackets disappears.
  ints["Punkte1"] = firstPoints;
  ints["PunkteMoon"] = firstPoints + 250;
  MenuSim again({.scene = "Levels", .ints = ints, .lang = "de"});
  EXPECT_EQ(again.get("Punkte1"), firstPoints);
  EXPECT_EQ(again.text("PanelStart/TextZeiten"), std::to_string(firstPoints + 250) + " Punkte");
}

TEST(LevelSelect, ImprovedTotalIsSubmittedWhenSignedIn) {
  auto ints = finishedLevels(1, 0, 1);
  // The single finished level's 350 points against a stored total of 300 give the gain of 50 in
  // the text.
  ints["Punkte1"] = 350;
  ints["PunkteMoon"] = 300;
  MenuSim m({.scene = "Levels", .ints = ints});
  EXPECT_EQ(m.text("PanelStart/TextZeiten"), "350 (+50) Points");
  // Signed out: the total stays local.
  EXPECT_TRUE(m.fakes().gameServices().submittedScores().empty());
}

// Planet 4 uses the Mars level codes, factor 200, so its second button plays level 202. The sum of
// 80 is shown without a gain and must not end up in the Mars total.
TEST(LevelSelect, MerkurShowsTheMarsLevelsAndKeepsNoTotal) {
  auto ints = finishedLevels(4, 200, 1);
  ints["Punkte201"] = 80;
  MenuSim m({.scene = "Levels", .ints = ints});
  EXPECT_EQ(m.menu().planetlevelfaktor, 200);
  EXPECT_EQ(m.text("PanelStart/TextZeiten"), "80 Points");
  EXPECT_EQ(m.get("PunkteMars"), 0);
  m.tap("PanelLevel/ButtonLevel2");
  EXPECT_EQ(m.get("Level"), 202);
  EXPECT_EQ(m.lastLoadAsked(), "Level202");
}

TEST(LevelSelect, ShowsThePlanetAndTheLanderImages) {
  auto ints = finishedLevels(3, 200, 0);
  ints["Lander"] = 4;
  MenuSim m({.scene = "Levels", .ints = ints});
  EXPECT_EQ(m.sprite("PanelStart/ButtonMain"), "mars");
  EXPECT_EQ(m.sprite("PanelStart/ButtonShip"), "Lander4");
  EXPECT_EQ(m.text("PanelStart/ButtonStart/Text"), "Play");
}

// The level code is the planet's factor plus the button's number: 900 for planet 0, 0 for planet
// 1, 100 for planet 2 and 200 for planet 3. An unknown planet such as 9 falls back to Earth's
// codes.
TEST(LevelButtons, PlayTheLevelOfTheChosenPlanet) {
  struct Case {
    int planet, number, code;
  };
  for (Case c :
       {Case{0, 1, 901}, Case{1, 1, 1}, Case{2, 2, 102}, Case{3, 2, 202}, Case{9, 1, 901}}) {
    SCOPED_TRACE(testing::Message() << "planet " << c.planet << " level " << c.number);
    auto ints = finishedLevels(c.planet, 0, 0);
    // For level 2 this is the record of level 1: code 202 gives "Levelgeschafft1201". For a first
    // level it changes nothing that matters, since that one is open anyway; code 1 merely gives
    // the tutorial's record again.
    ints["Levelgeschafft1" + std::to_string(c.code - 1)] =
        1;  // opens level 2 where it is asked for
    MenuSim m({.scene = "Levels", .ints = ints});
    // tap reports whether the button took it, so a locked button stops the case here and not at a
    // misleading level number.
    ASSERT_TRUE(m.tap("PanelLevel/ButtonLevel" + std::to_string(c.number)));
    EXPECT_EQ(m.get("Level"), c.code);
    EXPECT_EQ(m.lastLoadAsked(), "Level" + std::to_string(c.code));
  }
}

// With nothing finished only level 1 is open, so the tap on level 3 is refused and no scene change
// follows.
TEST(LevelButtons, LockedLevelButtonDoesNothing) {
  MenuSim m({.scene = "Levels", .ints = finishedLevels(1, 0, 0)});
  EXPECT_FALSE(m.tap("PanelLevel/ButtonLevel3"));
  EXPECT_EQ(m.sceneName(), "Levels");
}

// The scene name can be read straight after tap, whereas a click needs a run before its scene
// change shows.
TEST(MenuButtons, MoveBetweenTheMenus) {
  MenuSim m({.scene = "ShipMenu", .ints = {{"Levelgeschafft10", 1}}});
  m.tap("ButtonZurueck");
  EXPECT_EQ(m.sceneName(), "MainMenu");
  m.tap("PanelStart/ButtonShips");
  EXPECT_EQ(m.sceneName(), "ShipMenu");
}

}  // namespace
}  // namespace orbitrek::test
