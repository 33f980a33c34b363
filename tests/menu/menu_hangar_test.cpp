// The hangar: upgrade purchases, their labels and prices, the lander
// buttons, and the diamond exchange the hangar's purchases turn into.

#include <gtest/gtest.h>

#include "menu_sim.h"

namespace orbitrek::test {
namespace {

// The language is handed on so that the same hangar can be tested in another one; English is used
// unless a test asks otherwise.
MenuSim hangar(std::map<std::string, int> ints, std::string lang = "en") {
  ints.emplace("Levelgeschafft10", 1);
  return MenuSim({.scene = "ShipMenu", .ints = ints, .lang = lang});
}

TEST(HangarUpgrades, HullToItsHighestLevel) {
  // Level 19 is the last one that can be raised, at (19 + 1) * 100 = 2000 coins. Coins equal to
  // the price count as enough, so the price is green and the purchase leaves 0. At level 20 no
  // price is left to show.
  MenuSim m = hangar({{"LevelHealth1", 19}, {"Coins", 2000}});
  EXPECT_EQ(m.text("PanelLevel/ButtonHealth/TextLevel"), "19 / 20");
  EXPECT_EQ(m.text("PanelLevel/ButtonHealth/TextKosten"), "2000");
  EXPECT_EQ(rgba(m.textColor("PanelLevel/ButtonHealth/TextKosten")), kGreen);
  m.click("PanelLevel/ButtonHealth");
  EXPECT_EQ(m.get("LevelHealth1"), 20);
  EXPECT_EQ(m.get("Coins"), 0);
  EXPECT_EQ(m.text("PanelStart/Coins/TextCoins"), "0");
  EXPECT_EQ(m.text("PanelLevel/ButtonHealth/TextLevel"), "20 / 20");
  EXPECT_EQ(m.text("PanelLevel/ButtonHealth/TextKosten"), "");
  EXPECT_EQ(m.text("TextHilfe"), "a better health protects the lander from collisions");
  // At the top a tap only shows the help text, and never opens the exchange.
  m.set("Coins", 99999999);
  m.click("PanelLevel/ButtonHealth");
  EXPECT_EQ(m.get("LevelHealth1"), 20);
  EXPECT_FALSE(m.shown("Canvas/PanelFrage"));
}

// Shields and turbos are stored from 0 to 9 but shown one higher, so a stored 8 reads "9 / 10".
// The price is 1000 + 100 * level, which gives 1800 at 8; at the stored top of 9 the label is
// empty.
TEST(HangarUpgrades, ShieldsCountFromOneToTen) {
  struct Case {
    int level;
    const char* label;
    const char* price;
  };
  for (Case c : {Case{0, "1 / 10", "1000"}, Case{8, "9 / 10", "1800"}, Case{9, "10 / 10", ""}}) {
    SCOPED_TRACE(c.level);
    MenuSim m = hangar({{"LevelSchilde1", c.level}, {"LevelTurbos1", c.level}});
    EXPECT_EQ(m.text("PanelLevel/ButtonSchilde/TextLevel"), c.label);
    EXPECT_EQ(m.text("PanelLevel/ButtonSchilde/TextKosten"), c.price);
    EXPECT_EQ(m.text("PanelLevel/ButtonTurbos/TextLevel"), c.label);
  }
  // The step onto the top level: it is still sold at 1800, and the price label must go blank at
  // once, not only when the scene is next opened.
  MenuSim m = hangar({{"LevelSchilde1", 8}, {"Coins", 1800}});
  m.click("PanelLevel/ButtonSchilde");
  EXPECT_EQ(m.get("LevelSchilde1"), 9);
  EXPECT_EQ(m.text("PanelLevel/ButtonSchilde/TextLevel"), "10 / 10");
  EXPECT_EQ(m.text("PanelLevel/ButtonSchilde/TextKosten"), "");
}

TEST(HangarUpgrades, EachButtonRaisesItsOwnKeyAtItsPrice) {
  struct Case {
    const char* button;
    const char* key;
    int level, price;
  };
  // The first four buttons cost (level + 1) * 100, such as 400 at level 3. Shields and turbos cost
  // 1000 + level * 100, such as 1500 at level 5.
  for (Case c :
       {Case{"ButtonHealth", "LevelHealth2", 3, 400}, Case{"ButtonFuel", "LevelFuel2", 0, 100},
        Case{"ButtonPower", "LevelPower2", 7, 800},
        Case{"ButtonSteuerung", "LevelSteuerung2", 19, 2000},
        Case{"ButtonSchilde", "LevelSchilde2", 2, 1200},
        Case{"ButtonTurbos", "LevelTurbos2", 5, 1500}}) {
    SCOPED_TRACE(c.button);
    // Coins exactly equal to the price buy the level.
    MenuSim m = hangar({{"Lander", 2}, {"Lander2", -1}, {c.key, c.level}, {"Coins", c.price}});
    m.click(std::string("PanelLevel/") + c.button);
    EXPECT_EQ(m.get(c.key), c.level + 1);
    EXPECT_EQ(m.get("Coins"), 0);
    // Swaps the key's last digit for 1, so LevelHealth2 becomes LevelHealth1. The purchase was
    // made for lander 2 and must not raise the same upgrade of lander 1.
    EXPECT_EQ(m.get(std::string(c.key).substr(0, std::string(c.key).size() - 1) + "1"), 0);
  }
}

TEST(HangarUpgrades, PriceColoursFollowTheCoins) {
  // 150 coins lie between two hull-style prices: level 0 costs 100 and is within reach, level 1
  // costs 200 and is not.
  MenuSim m = hangar({{"Coins", 150}, {"LevelFuel1", 1}});
  EXPECT_EQ(rgba(m.textColor("PanelLevel/ButtonHealth/TextKosten")), kGreen);  // 100
  EXPECT_EQ(rgba(m.textColor("PanelLevel/ButtonFuel/TextKosten")), kRed);      // 200
  EXPECT_EQ(rgba(m.textColor("PanelLevel/ButtonSchilde/TextKosten")), kRed);   // 1000
}

// The missing coins are divided by 100 and rounded down, with one diamond as the least: 250
// missing cost 2, 199 cost 1, and 99 also cost 1 instead of nothing.
TEST(HangarUpgrades, ShortCoinsAskForOneDiamondPerFullHundred) {
  struct Case {
    int level, coins, missing, diamonds;
  };
  // Hull prices: 300 at level 2, 200 at level 1, 100 at level 0.
  for (Case c :
       {Case{2, 50, 250, 2}, Case{1, 1, 199, 1}, Case{0, 1, 99, 1}, Case{11, 1000, 200, 2}}) {
    SCOPED_TRACE(c.missing);
    MenuSim m = hangar({{"LevelHealth1", c.level}, {"Coins", c.coins}});
    m.click("PanelLevel/ButtonHealth");
    EXPECT_TRUE(m.shown("Canvas/PanelFrage"));
    // ausgleichId tells which purchase is waiting for an answer: the hull leaves 11 here, the
    // second lander 22.
    EXPECT_EQ(m.menu().ausgleichId, 11);
    EXPECT_EQ(m.menu().fehlendeCoins, c.missing);
    EXPECT_EQ(m.menu().kostenDiamanten, c.diamonds);
    EXPECT_EQ(m.text("PanelFrage/Panel/TextFrage"),
              "You are missing " + std::to_string(c.missing) + " coins. Want to use " +
                  std::to_string(c.diamonds) + " diamonds for the missing coins?");
    // Asking alone must not sell anything; the level may rise only after the answer.
    EXPECT_EQ(m.get("LevelHealth1"), c.level);
  }
}

TEST(HangarUpgrades, ExtraLivesCostCoinsOnceThenDiamonds) {
  struct Case {
    int level, coins;
    bool bought, asks;
    int diamonds;
  };
  // At level 0 the life costs 1000 coins, and 400 coins leave 600 missing, or 6 diamonds. After
  // that the price is 20, 40 and 80 diamonds however many coins there are. Level 4 is the top,
  // where a tap neither buys nor asks.
  for (Case c : {Case{0, 1000, true, false, 0}, Case{0, 400, false, true, 6},
                 Case{1, 99999, false, true, 20}, Case{2, 0, false, true, 40},
                 Case{3, 5000, false, true, 80}, Case{4, 99999, false, false, 0}}) {
    SCOPED_TRACE(c.level);
    MenuSim m = hangar({{"LevelLeben1", c.level}, {"Coins", c.coins}});
    m.click("PanelLevel/ButtonLeben");
    EXPECT_EQ(m.get("LevelLeben1"), c.bought ? 1 : c.level);
    EXPECT_EQ(m.shown("Canvas/PanelFrage"), c.asks);
    // The diamond price is compared only when a question came up, as it has no meaning in the
    // other cases.
    if (c.asks) {
      EXPECT_EQ(m.menu().kostenDiamanten, c.diamonds);
    }
    EXPECT_EQ(m.get("Coins"), c.bought ? 0 : c.coins);
    EXPECT_EQ(m.text("TextHilfe"), "more lander for you");
  }
}

TEST(HangarUpgrades, DamagedLevelsNeverPricePastTheTable) {
  // Stored levels outside their range are shown at the nearest end: 35 reads as 20 of 20, and -4
  // as the first of 10. A level above the top behaves like the top, so neither click may sell or
  // ask, and all 5000 coins remain.
  MenuSim m =
      hangar({{"LevelHealth1", 35}, {"LevelSchilde1", -4}, {"LevelLeben1", 9}, {"Coins", 5000}});
  EXPECT_EQ(m.text("PanelLevel/ButtonHealth/TextLevel"), "20 / 20");
  EXPECT_EQ(m.text("PanelLevel/ButtonSchilde/TextLevel"), "1 / 10");
  m.click("PanelLevel/ButtonHealth");
  m.click("PanelLevel/ButtonLeben");
  EXPECT_FALSE(m.shown("Canvas/PanelFrage"));
  EXPECT_EQ(m.get("Coins"), 5000);
}

TEST(HangarUpgrades, GermanHelpText) {
  // The first fuel level costs 100 coins and none are there, so one tap brings up both the help
  // text and the question, each of which must be in German.
  MenuSim m = hangar({{"Coins", 0}}, "de");
  m.click("PanelLevel/ButtonFuel");
  EXPECT_EQ(m.text("TextHilfe"), "Ein größerer Tank läßt den Lander weiter fliegen");
  EXPECT_EQ(m.text("PanelFrage/Panel/TextFrage"),
            "Dir fehlen 100 Münzen. Willst Du mit 1 Diamanten die fehlenden Münzen ausgleichen?");
  EXPECT_EQ(m.text("PanelLevel/ButtonHealth/TextTitel"), "Hülle");
}

TEST(HangarLanders, EachLanderKeepsItsOwnLevels) {
  // Lander 2 is already owned (-1), so a click chooses it and the labels switch to the keys ending
  // in 2. Its hull step from 9 to 10 costs all 1000 coins, while lander 1 must still read 4 on
  // return.
  MenuSim m = hangar({{"Lander2", -1}, {"LevelHealth1", 4}, {"LevelHealth2", 9}, {"Coins", 1000}});
  EXPECT_EQ(m.text("PanelLevel/ButtonHealth/TextLevel"), "4 / 20");
  m.click("PanelShips/ButtonLander2");
  EXPECT_EQ(m.get("Lander"), 2);
  EXPECT_EQ(m.text("PanelLevel/ButtonHealth/TextLevel"), "9 / 20");
  m.click("PanelLevel/ButtonHealth");
  EXPECT_EQ(m.get("LevelHealth2"), 10);
  m.click("PanelShips/ButtonLander1");
  EXPECT_EQ(m.get("LevelHealth1"), 4);
  EXPECT_EQ(m.text("PanelLevel/ButtonHealth/TextLevel"), "4 / 20");
  // The button colours follow the choice: the chosen lander is opaque, the other one dimmed.
  EXPECT_EQ(rgba(m.imageColor("ButtonLander1")), kOpaque);
  EXPECT_EQ(rgba(m.imageColor("ButtonLander2")), kDimmed);
}

TEST(HangarLanders, BuyingDoesNotChooseTheNextTapChoosesTheOneAfterFlies) {
  // Lander 3 costs 6000 coins, so 1000 of 7000 remain. The same button does three things in turn:
  // it buys, then chooses, then starts the run. Buying must leave lander 1 chosen.
  MenuSim m = hangar({{"Coins", 7000}});
  EXPECT_TRUE(m.shown("PanelShips/ButtonLander3/TextKosten"));
  EXPECT_EQ(rgba(m.textColor("PanelShips/ButtonLander3/TextKosten")), kGreen);
  m.click("PanelShips/ButtonLander3");
  EXPECT_EQ(m.get("Lander3"), -1);
  EXPECT_EQ(m.get("Coins"), 1000);
  EXPECT_EQ(m.text("PanelStart/Coins/TextCoins"), "1000");
  EXPECT_FALSE(m.shown("PanelShips/ButtonLander3/TextKosten"));
  EXPECT_EQ(m.get("Lander"), 1);
  EXPECT_EQ(rgba(m.imageColor("ButtonLander1")), kOpaque);
  m.click("PanelShips/ButtonLander3");
  EXPECT_EQ(m.get("Lander"), 3);
  m.tap("PanelShips/ButtonLander3");
  EXPECT_EQ(m.sceneName(), "Levels");
}

TEST(HangarLanders, TappingTheChosenLanderOneStartsTheRun) {
  // The test stores no choice, yet lander 1 counts as chosen from the start, so a single tap is
  // enough to leave for the levels.
  MenuSim m = hangar({});
  m.tap("PanelShips/ButtonLander1");
  EXPECT_EQ(m.sceneName(), "Levels");
  EXPECT_EQ(m.get("Lander"), 1);
}

TEST(HangarLanders, ShortCoinsForALanderOpenTheExchange) {
  // The shortfall costs 5 diamonds, so 1 of the 6 remains and all 2500 coins go. The lander must
  // then be owned just as if coins alone had paid: stored as -1, its price hidden and its event
  // reported once.
  MenuSim m = hangar({{"Coins", 2500}, {"Diamanten", 6}});
  m.click("PanelShips/ButtonLander2");
  EXPECT_EQ(m.menu().ausgleichId, 22);
  EXPECT_EQ(m.menu().kostenDiamanten, 5);
  m.click("PanelFrage/ButtonJa");
  EXPECT_EQ(m.get("Lander2"), -1);
  EXPECT_EQ(m.get("Coins"), 0);
  EXPECT_EQ(m.get("Diamanten"), 1);
  EXPECT_FALSE(m.shown("PanelShips/ButtonLander2/TextKosten"));
  EXPECT_EQ(m.eventCount("Lander2"), 1);
}

}  // namespace
}  // namespace orbitrek::test
