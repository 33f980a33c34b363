// The end of a run: the lander's table of best runs with its bonus, fanfare
// and leaderboard submission, the one offer the run-end panel makes after a
// loss, the tutorial's reload, the way back to the ship menu, and the run
// saved whenever the lander object ends.

#include <gtest/gtest.h>

#include "landing_world.h"

namespace orbitrek::test {
namespace {

// Path of the run-end panel; its texts, buttons and offers are found by appending the child's path
// to this prefix.
const std::string kPanel = "PanelOberflaeche/PanelHighscoreLander";

// The store the tests start from, except the tutorial's. The lander number decides which keys hold
// the table of best runs: lander 3 reads and writes High1Lander3 to High3Lander3.
StoreSnapshot moon4(int lander = 1) { return levelStore(1, 4, lander); }

// Calls LanderHighscore directly on a prepared table, so each case sees only what that one call
// changes.
TEST(LanderHighscore, RunTableBonusFanfareAndLeaderboard) {
  struct Case {
    // h1 to h3 are the stored table before the run, best first, and a1 to a3 the table after it.
    // Place 0 means the run did not get in, and then there is no bonus either.
    int h1, h2, h3, run;
    bool signedIn;
    int a1, a2, a3, place, bonus;
    std::vector<int64_t> submitted;
  };
  // A run moves the lower places down: 40 against 50, 30, 10 becomes second, 30 slips to third and
  // 10 drops out. It has to beat a place, not just equal it, so a run of 10 leaves the table
  // alone. First, second and third place pay 200, 50 and 25 coins.
  const Case cases[] = {
      {50, 30, 10, 40, true, 50, 40, 30, 2, 50, {}},
      {50, 30, 10, 60, true, 60, 50, 30, 1, 200, {60}},
      {50, 30, 10, 60, false, 60, 50, 30, 1, 200, {}},  // signed out: stays local
      {50, 30, 10, 20, true, 50, 30, 20, 3, 25, {}},
      {50, 30, 10, 10, true, 50, 30, 10, 0, 0, {}},
      {50, 30, 10, 0, true, 50, 30, 10, 0, 0, {}},
      {0, 0, 0, 5, true, 5, 0, 0, 1, 200, {5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.run << (c.signedIn ? " signed in" : " signed out"));
    StoreSnapshot s = moon4(3);
    s.ints.insert({{"High1Lander3", c.h1},
                   {"High2Lander3", c.h2},
                   {"High3Lander3", c.h3},
                   {"Coins", 70},
                   {"Tod", 1}});
    LandingWorld w({.store = s});
    // Has to be set before LanderHighscore runs, as that call decides whether the score goes to
    // the leaderboard.
    w.fakes().gameServices().setSignedIn(c.signedIn);
    Player& p = w.player();
    p.coinsGesammelt = c.run;
    p.LanderHighscore();
    w.step(2);  // submissions answer in a later frame
    EXPECT_EQ(w.store().getInt("Ursprung"), -2);
    EXPECT_TRUE(w.shown(kPanel));
    EXPECT_EQ(w.store().getInt("High1Lander3"), c.a1);
    EXPECT_EQ(w.store().getInt("High2Lander3"), c.a2);
    EXPECT_EQ(w.store().getInt("High3Lander3"), c.a3);
    EXPECT_EQ(p.welcherplatz, c.place);
    // The bonus is added to the 70 coins from the store; the run's own coins are not added again
    // here.
    EXPECT_EQ(p.coins, 70 + c.bonus);
    EXPECT_EQ(w.text(kPanel + "/TextPlatz1"), std::to_string(c.a1));
    EXPECT_EQ(w.text(kPanel + "/TextPlatz2"), std::to_string(c.a2));
    EXPECT_EQ(w.text(kPanel + "/TextPlatz3"), std::to_string(c.a3));
    EXPECT_EQ(w.text(kPanel + "/TextZeit"), std::to_string(c.run));
    EXPECT_EQ(w.text(kPanel + "/TextTitel"), "Collected Coins");
    EXPECT_EQ(w.text(kPanel + "/TextTitel1"), "Highscore");
    EXPECT_EQ(w.find(kPanel + "/PanelLeft/ImageShip")->get<Image>()->sprite, "Lander3");
    // Without a place the bonus text stays hidden, so its wording is only compared when there is
    // one.
    EXPECT_EQ(w.shown(kPanel + "/TextBonus"), c.place != 0);
    if (c.place != 0) {
      EXPECT_EQ(w.text(kPanel + "/TextBonus"), "Bonus " + std::to_string(c.bonus) + " coins");
    }
    EXPECT_EQ(p.textPunkte->gameObject().get<AudioSource>()->playCount(), c.place != 0 ? 1 : 0);
    // Only a new first place is submitted, and only when signed in: the run of 40 earns second
    // place and a bonus but sends nothing.
    std::vector<int64_t> submitted;
    for (const auto& score : w.fakes().gameServices().submittedScores()) {
      submitted.push_back(score.score);
      EXPECT_EQ(score.board, "Lander3");
    }
    EXPECT_EQ(submitted, c.submitted);
  }
}

TEST(LanderHighscore, OneOfferAfterEachLoss) {
  enum Offer { None, Rate, Share, Ad };
  struct Case {
    int tod;
    bool rated, mars;
    Offer offer;
  };
  // The loss count in Tod picks the offer, and the two flags change it. At 7 an unrated game asks
  // for a rating, while a rated one offers the ad with mars set and nothing without it. 56 is a
  // multiple of both 7 and 8: the rating comes first, and sharing takes over once the game is
  // rated.
  const Case cases[] = {
      {1, false, false, Ad},    {7, false, false, Rate},  {7, true, false, None},
      {7, true, true, Ad},      {8, false, false, Share}, {16, true, true, Share},
      {39, true, false, Ad},    {52, true, true, None},   {65, false, true, None},
      {56, false, false, Rate}, {56, true, false, Share}, {14, true, true, Ad},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "T=" << c.tod << " rated " << c.rated << " mars " << c.mars);
    StoreSnapshot s = moon4();
    s.ints["Tod"] = c.tod;
    s.ints["Bewertet"] = c.rated ? 1 : 0;
    // The set flag is stored as -1, not 1.
    s.ints["Mars"] = c.mars ? -1 : 0;
    LandingWorld w({.store = s});
    w.player().LanderHighscore();
    // All three panels are checked each time, so a second offer open beside the expected one fails
    // too; None needs all three hidden.
    EXPECT_EQ(w.shown(kPanel + "/PanelBewerten"), c.offer == Rate);
    EXPECT_EQ(w.shown(kPanel + "/PanelShare"), c.offer == Share);
    EXPECT_EQ(w.shown(kPanel + "/PanelAd"), c.offer == Ad);
  }
}

TEST(LanderHighscore, OfferTextsInEnglishAndGerman) {
  for (const char* lang : {"en", "de"}) {
    SCOPED_TRACE(lang);
    const bool english = std::string(lang) == "en";
    // With the game not yet rated, these three counts bring up the rating, the share and the ad
    // offer in turn.
    for (int tod : {7, 8, 9}) {
      StoreSnapshot s = moon4();
      s.ints["Tod"] = tod;
      LandingWorld w({.store = s, .lang = lang});
      w.player().coinsGesammelt = 5;  // the first run of this lander: place 1
      w.player().LanderHighscore();
      if (tod == 7) {
        EXPECT_EQ(w.text(kPanel + "/PanelBewerten/TextBelohnung"),
                  english ? "Get 3 diamonds" : "Erhalte 3 Diamanten");
        EXPECT_EQ(w.text(kPanel + "/PanelBewerten/TextTitel"),
                  english ? "If the game is good, please rate App"
                          : "Gefällt dir das Spiel? Dann bewerte es bitte");
        EXPECT_EQ(
            w.text(kPanel + "/PanelBewerten/TextFeedback"),
            english ? "if not, please give a feedback" : "wenn nicht, gib uns bitte ein Feedback");
      } else if (tod == 8) {
        EXPECT_EQ(
            w.text(kPanel + "/PanelShare/TextTitel"),
            english ? "Play Orbitrek with your friends" : "Spiele Orbitrek mit deinen Freunden");
        EXPECT_EQ(w.text(kPanel + "/PanelShare/Share/Text"), english ? "Share" : "Teilen");
      } else {
        EXPECT_EQ(w.text(kPanel + "/PanelAd/TextTitel"),
                  english ? "Watch the video and get a diamond"
                          : "Schau das Video und erhalte einen Diamanten");
        EXPECT_EQ(w.text(kPanel + "/PanelAd/ButtonOk/Text"),
                  english ? "Load video" : "Video laden");
      }
      EXPECT_EQ(w.text(kPanel + "/TextTitel"), english ? "Collected Coins" : "Gesammelte Münzen");
      EXPECT_EQ(w.text(kPanel + "/TextTitel1"), "Highscore");
      if (!english) {
        EXPECT_EQ(w.text(kPanel + "/TextBonus"), "Bonus 200 Münzen");
      }
    }
  }
}

TEST(LanderHighscore, ALostTutorialLanderReloadsTheTutorial) {
  StoreSnapshot s = levelStore(0, 0);
  s.ints["High1Lander1"] = 4;
  LandingWorld w({.scene = "Level0", .store = s, .fixture = false});
  // 30 would beat the stored 4, so an unchanged table shows that the tutorial skips the highscore
  // altogether.
  w.player().coinsGesammelt = 30;
  w.player().LanderHighscore();
  EXPECT_FALSE(w.shown(kPanel));
  EXPECT_EQ(w.store().getInt("High1Lander1"), 4);
  w.step();
  EXPECT_EQ(w.loads().back(), "Level0");
  // The first load is the test's own start, the second the reload, which takes effect in the step
  // after the call.
  EXPECT_EQ(w.loads().size(), 2u);
}

TEST(RunEndPanel, ContinueLeavesForTheShipMenuWithAFullTankAndHullSaved) {
  // The panel can be left by its button or by the CloseHighscore message sent to AdMobLevel; both
  // must save the same values.
  for (const char* button : {"ButtonWeiter", "interstitial"}) {
    SCOPED_TRACE(button);
    StoreSnapshot s = moon4();
    s.ints["Tod"] = 3;
    LandingWorld w({.store = s});
    Player& p = w.player();
    w.body().setGravityScale(0);  // the wreck hangs in the sky
    p.Schaden(1000);
    // At 0.02 s a step this is 8.04 s, just enough for the delay to pass.
    w.step(402);  // the crash delay runs out: the flight control calls LanderHighscore
    ASSERT_TRUE(w.shown(kPanel));
    EXPECT_EQ(w.store().getInt("Tod"), 4);
    // The level and its Player go with the next load: read what is needed first.
    const float fuelMax = p.fuelMax;
    const int healthMax = p.healthMax;
    if (std::string(button) == "ButtonWeiter")
      w.click(kPanel + "/ButtonWeiter");
    else
      w.engine().send(*w.find("AdMobLevel"), "CloseHighscore");
    w.step();
    ASSERT_EQ(w.loads().back(), "ShipMenu");
    // The full values are stored, not what the wreck had left, so the next run starts repaired and
    // refuelled.
    EXPECT_FLOAT_EQ(w.store().getFloat("MerkeFuel"), fuelMax);
    EXPECT_EQ(w.store().getInt("MerkeHealth"), healthMax);
  }
}

TEST(RunSaving, TheLanderSavesItsRunWhenItEnds) {
  StoreSnapshot s = moon4();
  s.ints["Coins"] = 9;
  LandingWorld w({.store = s});
  Player& p = w.player();
  // Each field gets a different number, so a value saved under the wrong key shows up.
  p.coins = 31;
  p.schilder = 2;
  p.turbos = 3;
  p.fuel = 55.5f;
  p.health = 44;
  p.coinsGesammelt = 17;
  // Loading another scene ends the lander object, and that triggers the save; the step lets the
  // load happen.
  w.engine().loadScene("ShipMenu");
  w.step();
  EXPECT_EQ(w.store().getInt("Coins"), 31);
  EXPECT_EQ(w.store().getInt("Schilder"), 2);
  EXPECT_EQ(w.store().getInt("Turbos"), 3);
  EXPECT_FLOAT_EQ(w.store().getFloat("MerkeFuel"), 55.5f);
  EXPECT_EQ(w.store().getInt("MerkeHealth"), 44);
  EXPECT_EQ(w.store().getInt("CoinsGesammelt"), 17);
}

TEST(RunSaving, AnEmptyPurseIsNotWrittenAndUnchosenModelsWriteNothing) {
  StoreSnapshot s = moon4(2);
  s.ints["Coins"] = 9;
  s.ints["Schilder"] = 4;
  LandingWorld w({.store = s});
  // A purse of 0 is skipped when saving, so the 9 coins already in the store stay.
  w.player().coins = 0;
  w.player().schilder = 4;
  w.engine().loadScene("ShipMenu");
  w.step();
  EXPECT_EQ(w.store().getInt("Coins"), 9);
  EXPECT_EQ(w.store().getInt("Schilder"), 4);
}

}  // namespace
}  // namespace orbitrek::test
