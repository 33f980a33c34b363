// The diamond exchange: answering the question, the purchases it carries
// out, advertising off, the Mars panel and the diamond balance refresh.

#include <gtest/gtest.h>

#include "menu_sim.h"

namespace orbitrek::test {
namespace {

// Levelgeschafft10 is added only if the test did not set it, because emplace leaves an existing
// key alone.
MenuSim hangar(std::map<std::string, int> ints) {
  ints.emplace("Levelgeschafft10", 1);
  return MenuSim({.scene = "ShipMenu", .ints = ints});
}

TEST(DiamondExchange, MissingCoinsForTheHullSpendCoinsAndDiamonds) {
  // The next hull level costs (11 + 1) * 100 = 1200 coins. With 1000 in hand 200 are missing,
  // which makes 2 diamonds, so 3 of the 5 remain and the coins drop to 0.
  MenuSim m = hangar({{"LevelHealth1", 11}, {"Coins", 1000}, {"Diamanten", 5}});
  m.click("PanelLevel/ButtonHealth");
  EXPECT_EQ(m.text("PanelFrage/Panel/TextFrage"),
            "You are missing 200 coins. Want to use 2 diamonds for the missing coins?");
  m.click("PanelFrage/ButtonJa");
  EXPECT_FALSE(m.shown("Canvas/PanelFrage"));
  EXPECT_EQ(m.get("Diamanten"), 3);
  EXPECT_EQ(m.get("Coins"), 0);
  EXPECT_EQ(m.get("LevelHealth1"), 12);
  // The labels are checked as well as the store, since a purchase made through the question must
  // also refresh what the menu shows.
  EXPECT_EQ(m.text("PanelStart/ButtonDiamanten/Text"), "3");
  EXPECT_EQ(m.text("PanelStart/Coins/TextCoins"), "0");
  EXPECT_EQ(m.text("PanelLevel/ButtonHealth/TextLevel"), "12 / 20");
}

TEST(DiamondExchange, ShieldThirtyCoinsShortCostsOneDiamond) {
  // A shield at level 3 costs 1000 + 3 * 100 = 1300 coins. The 30 missing are less than a full
  // hundred, yet the exchange is never free: it asks for at least one diamond.
  MenuSim m = hangar({{"LevelSchilde1", 3}, {"Coins", 1270}, {"Diamanten", 1}});
  m.click("PanelLevel/ButtonSchilde");
  EXPECT_EQ(m.text("PanelFrage/Panel/TextFrage"),
            "You are missing 30 coins. Want to use 1 diamonds for the missing coins?");
  m.click("PanelFrage/ButtonJa");
  EXPECT_EQ(m.get("LevelSchilde1"), 4);
  EXPECT_EQ(m.get("Diamanten"), 0);
  EXPECT_EQ(m.get("Coins"), 0);
}

TEST(DiamondExchange, LivesBeyondTheFirstLevelLeaveTheCoins) {
  // From the second life on the price is in diamonds alone, 20 at level 1. The question therefore
  // names no missing coins, and the 500 coins must stay untouched.
  MenuSim m = hangar({{"LevelLeben1", 1}, {"Coins", 500}, {"Diamanten", 25}});
  m.click("PanelLevel/ButtonLeben");
  EXPECT_EQ(m.text("PanelFrage/Panel/TextFrage"), "Want to use 20 diamonds for this?");
  m.click("PanelFrage/ButtonJa");
  EXPECT_EQ(m.get("Diamanten"), 5);
  EXPECT_EQ(m.get("Coins"), 500);
  EXPECT_EQ(m.get("LevelLeben1"), 2);
}

TEST(DiamondExchange, FirstLifeWithShortCoinsSpendsTheCoins) {
  // The first life costs 1000 coins, so 800 leave 200 missing, or 2 diamonds. Unlike later lives,
  // it takes the coins too.
  MenuSim m = hangar({{"Coins", 800}, {"Diamanten", 2}});
  m.click("PanelLevel/ButtonLeben");
  EXPECT_EQ(m.menu().kostenDiamanten, 2);
  m.click("PanelFrage/ButtonJa");
  EXPECT_EQ(m.get("LevelLeben1"), 1);
  EXPECT_EQ(m.get("Coins"), 0);
  EXPECT_EQ(m.get("Diamanten"), 0);
}

TEST(DiamondExchange, TooFewDiamondsOrNoChangeNothing) {
  // The purchase needs 2 diamonds and only 1 is there, so yes and no must end alike: the panel
  // closes, its flag is cleared and nothing is spent or raised.
  for (const char* answer : {"PanelFrage/ButtonJa", "PanelFrage/ButtonNein"}) {
    SCOPED_TRACE(answer);
    MenuSim m = hangar({{"LevelHealth1", 11}, {"Coins", 1000}, {"Diamanten", 1}});
    m.click("PanelLevel/ButtonHealth");
    m.click(answer);
    EXPECT_FALSE(m.shown("Canvas/PanelFrage"));
    EXPECT_FALSE(m.menu().panelfrage);
    EXPECT_EQ(m.get("Diamanten"), 1);
    EXPECT_EQ(m.get("Coins"), 1000);
    EXPECT_EQ(m.get("LevelHealth1"), 11);
  }
}

TEST(DiamondExchange, MerkurForOneHundredDiamonds) {
  MenuSim m({.scene = "MainMenu", .ints = {{"Diamanten", 100}, {"Coins", 700}}});
  m.click("Panel/ButtonPlanet4");
  m.click("PanelFrage/ButtonJa");
  EXPECT_EQ(m.get("Diamanten"), 0);
  EXPECT_EQ(m.get("Coins"), 700);
  // An opened planet is stored as -1. Its price is in diamonds only, so the 700 coins stay.
  EXPECT_EQ(m.get("Merkur"), -1);
  EXPECT_FALSE(m.shown("Panel/ButtonPlanet4/TextKosten"));
  // Now open: the button goes to the hangar.
  m.tap("Panel/ButtonPlanet4");
  EXPECT_EQ(m.sceneName(), "ShipMenu");
  EXPECT_EQ(m.get("Planet"), 4);
}

TEST(DiamondExchange, AdvertisingOffForTwentyFiveDiamonds) {
  // 60 diamonds pay for two rounds: one leaves 35, two leave 10.
  for (int times : {1, 2}) {
    SCOPED_TRACE(times);
    MenuSim m({.scene = "MainMenu", .ints = {{"Diamanten", 60}, {"Coins", 300}}});
    for (int i = 0; i < times; ++i) {
      m.click("PanelStart/ButtonDiamanten");
      EXPECT_TRUE(m.shown("Canvas/PanelFrage"));
      EXPECT_NE(m.text("PanelFrage/Panel/TextFrage").find("25 diamonds"), std::string::npos);
      m.click("PanelFrage/ButtonJa");
    }
    // Asked again, it charges again and changes nothing more.
    EXPECT_EQ(m.get("Diamanten"), 60 - 25 * times);
    EXPECT_EQ(m.get("Coins"), 300);
    EXPECT_EQ(m.get("WerbungAus"), 1);
  }
}

TEST(MarsPanel, ConfirmUnlocksMarsForFiftyDiamonds) {
  // Exactly 50 diamonds are enough. The 30000 coins are there to show that this way of unlocking
  // never touches them.
  MenuSim m({.scene = "MainMenu", .ints = {{"Diamanten", 50}, {"Coins", 30000}}});
  m.click("Panel/ButtonPlanet3");
  m.click("PanelMars/ButtonJa");
  EXPECT_FALSE(m.shown("Canvas/PanelMars"));
  EXPECT_EQ(m.get("Mars"), -1);
  EXPECT_EQ(m.get("Diamanten"), 0);
  EXPECT_EQ(m.get("Coins"), 30000);
  EXPECT_EQ(m.text("PanelStart/ButtonDiamanten/Text"), "0");
  EXPECT_FALSE(m.shown("Panel/ButtonPlanet3/TextKosten"));
  EXPECT_EQ(m.eventCount("Mars"), 1);
  // The flag has to fall together with the panel; the back key pressed next shows that the menu no
  // longer counts the panel as open.
  EXPECT_FALSE(m.menu().panelMars);
  // The back key is the main menu's again: the other-games panel comes up.
  m.escape();
  EXPECT_TRUE(m.shown("Canvas/PanelGames"));
}

TEST(MarsPanel, TooFewDiamondsCloseThePanelAndUnlockNothing) {
  // One diamond short of the price: the key stays 0 and no event may be reported, since nothing
  // was unlocked.
  MenuSim m({.scene = "MainMenu", .ints = {{"Diamanten", 49}}});
  m.click("Panel/ButtonPlanet3");
  m.click("PanelMars/ButtonJa");
  EXPECT_FALSE(m.shown("Canvas/PanelMars"));
  EXPECT_EQ(m.get("Mars"), 0);
  EXPECT_EQ(m.get("Diamanten"), 49);
  EXPECT_EQ(m.eventCount("Mars"), 0);
}

TEST(DiamondBalance, UpdateDiamantenMessageRereadsTheStore) {
  MenuSim m = hangar({{"Diamanten", 2}});
  // This changes the store behind the menu's back. The menu keeps its own copy in diamanten, which
  // the message must bring up to date along with the label.
  m.set("Diamanten", 3);
  m.engine().send(*m.scene().findWithTag("Menue2"), "UpdateDiamanten");
  EXPECT_EQ(m.menu().diamanten, 3);
  EXPECT_EQ(m.text("PanelStart/ButtonDiamanten/Text"), "3");
}

TEST(DiamondBalance, RatingBonusShowsAtOnce) {
  MenuSim m({.scene = "MainMenu", .ints = {{"Tod", 10}, {"Diamanten", 4}}});
  // Checked with ASSERT because the click below means nothing if the button is not there. The
  // bonus is 3 diamonds, 4 becoming 7.
  ASSERT_TRUE(m.shown("PanelStart/RateApp"));
  m.click("PanelStart/RateApp");
  EXPECT_EQ(m.get("Diamanten"), 7);
  EXPECT_EQ(m.text("PanelStart/ButtonDiamanten/Text"), "7");
}

TEST(DiamondBalance, VideoWatchedInAMenuShowsItsDiamonds) {
  for (const char* scene : {"MainMenu", "ShipMenu"}) {
    SCOPED_TRACE(scene);
    MenuSim m({.scene = scene, .ints = {{"Diamanten", 1}}});
    // The video has to be loaded before its button can be used, hence the frames run first. After
    // the click enough frames pass for it to be watched to the end and for the label to follow: 1
    // diamond becomes 3.
    m.run(kFakeAdLoadFrames + 1);
    ASSERT_TRUE(m.click("PanelStart/ButtonVideo"));
    m.run(kFakeAdWatchFrames + 2);
    EXPECT_EQ(m.get("Diamanten"), 3);
    EXPECT_EQ(m.text("PanelStart/ButtonDiamanten/Text"), "3");
  }
}

}  // namespace
}  // namespace orbitrek::test
