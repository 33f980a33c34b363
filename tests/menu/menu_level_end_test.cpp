// The in-level menu around the end panels of Earth's first level: pausing
// and resuming a flight, and every button of the level-end and run-end
// panels reaching the action it is bound to.

#include <gtest/gtest.h>

#include "../flight/landing_world.h"
#include "platform/services/config.h"
#include "platform/services/web_address.h"

namespace orbitrek::test {
namespace {

LandingWorld earth1(std::string ads = "fill") {
  return LandingWorld(
      {.scene = "Level901", .store = levelStore(0, 901), .fixture = false, .ads = std::move(ads)});
}

TEST(InLevelPause, StopsAndResumesTheFlight) {
  LandingWorld w = earth1();
  w.sim().engine().input().setTouches({{0, {200, 500}}, {1, {1100, 500}}});
  w.step(20);
  w.sim().engine().input().setTouches({});
  w.click("PanelOberflaeche/ButtonPause");
  w.step();
  EXPECT_FLOAT_EQ(w.engine().time().timeScale, 0);
  EXPECT_EQ(w.text("BigInfo"), "Break");
  const float timer = w.player().highscore;
  const Vec2 at = w.body().position();
  w.step(50);
  EXPECT_FLOAT_EQ(w.player().highscore, timer);
  EXPECT_EQ(w.body().position(), at);
  w.click("PanelOberflaeche/ButtonPause");
  w.step(10);
  EXPECT_FLOAT_EQ(w.engine().time().timeScale, 1);
  EXPECT_EQ(w.text("BigInfo"), "");
  EXPECT_NEAR(w.player().highscore - timer, 10 * 0.02f, 1e-4);
  EXPECT_NE(w.body().position(), at);
}

TEST(LevelEndButtons, EachReachesItsAction) {
  const std::string panel = "PanelOberflaeche/PanelHighscore";
  {
    LandingWorld w = earth1();
    w.player().Ende(40);
    w.step();                              // the panel's components start once it shows
    w.click(panel + "/PanelAd/ButtonOk");  // the first network's rewarded video
    w.step();
    EXPECT_EQ(w.fakes().adverts().rewardedUnits().size(), 1u);
    EXPECT_EQ(w.text(panel + "/PanelAd/ButtonOk/Text"), "...");
  }
  {
    LandingWorld w = earth1();
    w.player().Ende(40);
    w.step();                            // the panel's components start once it shows
    w.click(panel + "/ButtonFeedback");  // the level's feedback form, label encoded
    ASSERT_EQ(w.fakes().urlOpener().opened().size(), 1u);
    EXPECT_EQ(w.fakes().urlOpener().opened()[0],
              Config::defaults().feedbackEnglishPrefilled + percentEncodeQueryValue("Earth - 01"));
  }
  {
    LandingWorld w = earth1();
    w.player().Ende(40);
    w.step();                          // the panel's components start once it shows
    w.click(panel + "/ButtonWeiter");  // through the interstitial controller
    w.step();
    EXPECT_EQ(w.store().getInt("Level"), 902);
    // On to Earth's second level, or to the level select while it is not built.
    EXPECT_TRUE(w.loads().back() == "Level902" ||
                (w.logged("no scene \"Level902\"") && w.loads().back() == "Levels"));
  }
}

TEST(RunEndButtons, EachReachesItsAction) {
  const std::string panel = "PanelOberflaeche/PanelHighscoreLander";
  {
    StoreSnapshot s = levelStore(0, 901);
    s.ints["Tod"] = 7;  // not yet rated: the rating offer
    LandingWorld w({.scene = "Level901", .store = s, .fixture = false});
    w.player().LanderHighscore();
    w.step();
    w.click(panel + "/PanelBewerten/ButtonBewerten");
    EXPECT_EQ(w.store().getInt("Bewertet"), 1);
    EXPECT_EQ(w.store().getInt("Diamanten"), 3);
    EXPECT_EQ(w.fakes().urlOpener().opened().size(), 1u);
    w.click(panel + "/PanelBewerten/ButtonFeedback");
    EXPECT_EQ(w.fakes().urlOpener().opened().size(), 2u);
    EXPECT_EQ(w.store().getInt("Diamanten"), 3);  // the bonus is paid once
  }
  {
    StoreSnapshot s = levelStore(0, 901);
    s.ints["Tod"] = 8;  // the share offer
    LandingWorld w({.scene = "Level901", .store = s, .fixture = false});
    w.player().LanderHighscore();
    w.step();
    w.click(panel + "/PanelShare/Share");
    EXPECT_EQ(w.fakes().shareSheet().shared().size(), 1u);
    w.click(panel + "/ButtonWeiter");
    w.step();
    EXPECT_EQ(w.loads().back(), "ShipMenu");
  }
}

TEST(RunEndLeaderboard, ANewBestGoesOnlineOnlyOnceSignedIn) {
  struct Case {
    std::vector<bool> signIns;  // answers to the sign-ins asked for before the loss
    int login;                  // "GameServiceLogin" afterwards
    size_t submitted;
  };
  const Case cases[] = {
      {{}, 0, 0},             // never asked: stays local
      {{false}, -1, 0},       // declined the first time
      {{true}, 1, 1},         // signed in: the lander's board gets the run
      {{true, false}, 1, 1},  // a later failure keeps the success
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.signIns.size());
    LandingWorld w = earth1();
    for (bool answer : c.signIns) {
      w.fakes().gameServices().setSignInSucceeds(answer);
      w.engine().send(*w.find("PanelOberflaeche"), "LoginGameService");
      w.step(2);
    }
    EXPECT_EQ(w.store().getInt("GameServiceLogin"), c.login);
    w.player().coinsGesammelt = 12;
    w.player().LanderHighscore();
    w.step(2);
    const auto& scores = w.fakes().gameServices().submittedScores();
    ASSERT_EQ(scores.size(), c.submitted);
    if (c.submitted == 0) continue;
    EXPECT_EQ(scores[0].score, 12);
    EXPECT_EQ(scores[0].board, "Lander1");
  }
}

}  // namespace
}  // namespace orbitrek::test
