// Player's clockwork during a level: the level timer, the coin countdown
// with its time-up signal, the big message, the loss effect, the bonus
// payout and the debug label.

#include <gtest/gtest.h>

#include "flight_world.h"

namespace orbitrek::test {
namespace {

// Steps Earth's first level forward in physics steps of 0.02 seconds and checks Player's fields,
// the texts on the display and the sounds after an exact number of them. The tests build a fresh
// world with earth(), apart from the cave wall test, which loads a fixture scene with a Moon
// level. They write Player's fields directly to jump to the moment of interest, then step the
// world so that its clockwork reacts. Expected times are the steps times 0.02 times the time
// scale.
FlightWorld earth() { return FlightWorld({.store = earthLevel1()}); }

// A positive time shrinks by 0.02 per step, and the message goes in the step that brings it to
// zero or below; a negative time keeps it up.
TEST(PlayerClockwork, BigMessageCountsDownInPhysicsSteps) {
  struct Case {
    float seconds;
    int hiddenInStep;  // 0: stays
  };
  // In single precision 100 steps of 0.02 leave a small rest of 2 seconds.
  for (Case c : {Case{2, 101}, Case{1, 51}, Case{0.02f, 1}, Case{-1, 0}}) {
    SCOPED_TRACE(c.seconds);
    FlightWorld w = earth();
    w.player().BigInfo("Sammel zuerst alle Münzen ein!", c.seconds);
    EXPECT_TRUE(w.shown("PanelOberflaeche/BigInfo"));
    EXPECT_EQ(w.text("PanelOberflaeche/BigInfo"), "Sammel zuerst alle Münzen ein!");
    // A message that stays has no step to wait for, so 300 steps, 6 seconds, are watched instead,
    // well past the longest countdown in the table.
    const int until = c.hiddenInStep ? c.hiddenInStep : 300;
    for (int step = 1; step <= until; ++step) {
      w.step();
      const bool expectShown = c.hiddenInStep == 0 || step < c.hiddenInStep;
      ASSERT_EQ(w.shown("PanelOberflaeche/BigInfo"), expectShown) << "step " << step;
    }
  }
}

TEST(PlayerClockwork, EmptyMessageWithoutTimeStaysShown) {
  FlightWorld w = earth();
  w.player().BigInfo("Pause", -1);
  w.step(10);
  // The second call replaces both the text and the endless time. A time of exactly 0 does not
  // count as run out, so the panel stays active with nothing written in it.
  w.player().BigInfo("", 0);
  w.step(200);
  EXPECT_TRUE(w.shown("PanelOberflaeche/BigInfo"));
  EXPECT_EQ(w.text("PanelOberflaeche/BigInfo"), "");
  EXPECT_FLOAT_EQ(w.player().biginfoTime, 0);
}

TEST(PlayerClockwork, LevelTimerRunsWithGameTimeUntilTheLevelEnds) {
  FlightWorld w = earth();
  w.step(50);
  EXPECT_NEAR(w.player().highscore, 1.0f, 1e-4);
  w.engine().time().timeScale = 0;  // paused
  w.step(50);
  EXPECT_NEAR(w.player().highscore, 1.0f, 1e-4);
  // One second off the 200 the level starts with; the paused steps took nothing.
  EXPECT_NEAR(w.player().timerCoin, 199, 1e-3);
  w.engine().time().timeScale = 0.01f;  // an instruction panel is open
  // 100 steps of 0.02 seconds at a hundredth of the speed add 0.02 seconds.
  w.step(100);
  EXPECT_NEAR(w.player().highscore, 1.02f, 1e-4);
  w.engine().time().timeScale = 1;
  w.player().ende = 30;  // the level is ending; the wrap-up is still 28 steps away
  w.step(20);
  EXPECT_NEAR(w.player().highscore, 1.02f, 1e-4);
}

TEST(PlayerClockwork, CoinCountdownShowsWholeSecondsAndSignalsTimeUp) {
  FlightWorld w = earth();
  Player& p = w.player();
  w.step(26);
  EXPECT_EQ(w.text("TimerCoin"), "199");  // 199.48 left
  p.timerCoin = 1.5f;
  // 1.5 less 26 steps of 0.02 leaves 0.98, and the fraction is cut off, not rounded.
  w.step(26);
  EXPECT_EQ(w.text("TimerCoin"), "0");  // the last second reads 0
  AudioSource* timeUp = w.find("ImageCoinsAnzahl")->get<AudioSource>();
  EXPECT_EQ(timeUp->playCount(), 0);
  EXPECT_TRUE(w.shown("ImageCoinsAnzahl/TimerCoin"));
  // Another full second, more than the 0.98 left, so the countdown crosses zero within these
  // steps.
  w.step(50);
  EXPECT_LE(p.timerCoin, 0);
  EXPECT_FALSE(w.shown("ImageCoinsAnzahl/TimerCoin"));
  EXPECT_FALSE(w.shown("ImageCoinsAnzahl/CoinBonus"));
  EXPECT_TRUE(w.shown("ImageCoinsAnzahl/RestCoin"));
  EXPECT_EQ(timeUp->playCount(), 1);
  w.step(100);
  EXPECT_EQ(timeUp->playCount(), 1);  // once
}

TEST(PlayerClockwork, CoinCountdownStopsForALostLanderOrWithEveryCoin) {
  struct Case {
    bool lost;
    int restCoin;
  };
  for (Case c : {Case{true, 6}, Case{false, 0}}) {
    FlightWorld w = earth();
    w.step(10);
    w.player().isTod = c.lost;
    // Set directly instead of by collecting, so the countdown must stop by itself, without what a
    // last coin sets off.
    w.player().restCoin = c.restCoin;
    const float left = w.player().timerCoin;
    const std::string shown = w.text("TimerCoin");
    w.step(100);
    EXPECT_FLOAT_EQ(w.player().timerCoin, left);
    EXPECT_EQ(w.text("TimerCoin"), shown);
  }
}

TEST(PlayerClockwork, LossEffectShowsWhileTheHullIsEmpty) {
  FlightWorld w = earth();
  w.step();
  EXPECT_FALSE(w.player().parts().lossEffect->activeSelf());
  w.player().Schaden(500);
  EXPECT_EQ(w.player().health, 0);
  EXPECT_FLOAT_EQ(w.player().ProgressBarHealth->value, 0);
  w.step();
  EXPECT_TRUE(w.player().parts().lossEffect->activeSelf());
}

TEST(PlayerClockwork, BonusCoinsArePaidOnePerStep) {
  FlightWorld w = earth();
  Player& p = w.player();
  p.coins = 10;
  p.coinDazu = 3;
  w.step(2);
  EXPECT_EQ(p.coins, 12);
  EXPECT_EQ(w.text("Punkte"), "12");
  // One coin is still owed; the surplus steps show that the payout ends at 13.
  w.step(5);
  EXPECT_EQ(p.coins, 13);
  EXPECT_EQ(p.coinDazu, 0);
}

TEST(PlayerClockwork, DebugLabelShowsOnlyInTestMode) {
  FlightWorld w = earth();
  Player& p = w.player();
  p.Info(std::string("hallo"));
  EXPECT_EQ(w.text("TextDebug"), "");
  p.test = true;
  p.Info(std::string("hallo"));
  EXPECT_EQ(w.text("TextDebug"), "hallo");
  p.Info(42);
  EXPECT_EQ(w.text("TextDebug"), "42");
  // Without trailing zeros, where std::to_string would give 1.500000.
  p.Info(1.5f);
  EXPECT_EQ(w.text("TextDebug"), "1.5");
}

TEST(PlayerClockwork, DamageNeedsAPositiveAmount) {
  FlightWorld w = earth();
  w.player().Schaden(0);
  w.player().Schaden(-5);
  EXPECT_EQ(w.player().health, 50);
  // Sent by name through the engine, as hazards do it: 50 less 20 is 30, or 60 percent of a full
  // hull of 50.
  w.engine().send(w.lander(), "Schaden", 20);
  EXPECT_EQ(w.player().health, 30);
  EXPECT_FLOAT_EQ(w.player().ProgressBarHealth->value, 60);
}

TEST(PlayerClockwork, CaveWallScrapesThenProtectsForFortySteps) {
  struct Case {
    float fuel;
    int shield;
    int healthAfter;
  };
  // A dry tank or a running shield is not scraped.
  for (Case c : {Case{100, 0, 25}, Case{0, 0, 50}, Case{100, 300, 50}}) {
    SCOPED_TRACE(c.healthAfter);
    FlightWorld w({.scene = "CaveBelow", .store = levelStore(1, 4), .fixture = true});
    Player& p = w.player();
    p.fuel = c.fuel;
    p.isSchildaktiv = c.shield;
    int steps = 0;
    // Ends at the first damage. The unscraped cases use up all 100 steps, which a shield of 300
    // outlasts.
    while (p.health == 50 && steps < 100) {
      w.step();
      ++steps;
    }
    EXPECT_EQ(p.health, c.healthAfter);
    EXPECT_EQ(p.parts().scrapeSound->playCount(), c.healthAfter == 25 ? 1 : 0);
    if (c.healthAfter != 25) continue;
    EXPECT_EQ(p.schutzKurz, 40);
    // Lifts the lander off the wall for two steps, then drops it back, so that it touches anew.
    // Each call takes 7 steps, hence 40 falls to 33.
    auto touchAgain = [&] {
      w.holdStill({0, 1});
      w.step(2);
      w.holdStill({0, -0.2f});
      w.body().setVelocity({0, -2});
      w.step(5);
    };
    touchAgain();  // within the protection
    EXPECT_EQ(p.health, 25);
    EXPECT_EQ(p.schutzKurz, 33);
    // Outlasts the 33 protected steps left, so the next touch costs another 25.
    w.step(40);
    touchAgain();
    EXPECT_EQ(p.health, 0);
  }
}

}  // namespace
}  // namespace orbitrek::test
