// The final approach and the touchdown on the target platform: the approach
// zone's panel, the gauges and stars as the lander sinks, the refusal while
// coins are missing, the frozen lander, the star record, the first-landing
// report, the 140-step delay and the platform's music.

#include <gtest/gtest.h>
#include <set>

#include "flight/plattform.h"
#include "landing_world.h"

namespace orbitrek::test {
namespace {

constexpr Color kWhite{255, 255, 255, 255};
constexpr Color kBlack{0, 0, 0, 255};

// Moon level 4: a level without presets of its own.
StoreSnapshot moon4(int lander = 1) { return levelStore(1, 4, lander); }

// Holds the lander at `at` moving at `v` for the coming physics step.
void approach(LandingWorld& w, Vec2 at, Vec2 v) {
  w.body().setPosition(at);
  w.body().setVelocity(v);
  w.body().setRotation(0);
}

TEST(ApproachZone, OpensTheLandingPanelOnlyWithEveryCoin) {
  LandingWorld w({.store = moon4()});
  Player& p = w.player();
  EXPECT_FALSE(w.shown("PanelOberflaeche/PanelLanden"));
  p.restCoin = 1;
  p.enterApproachZone();
  EXPECT_FALSE(p.isLandeanflug);
  EXPECT_FALSE(w.shown("PanelOberflaeche/PanelLanden"));
  p.restCoin = 0;
  p.enterApproachZone();
  EXPECT_TRUE(p.isLandeanflug);
  EXPECT_TRUE(w.shown("PanelOberflaeche/PanelLanden"));
  p.leaveApproachZone();
  EXPECT_FALSE(p.isLandeanflug);
  EXPECT_FALSE(w.shown("PanelOberflaeche/PanelLanden"));
}

TEST(LandingGaugesInFlight, TheDrawnBarsAreAsLongAsTheirGaugesLeave) {
  // What the canvas draws of a bar is its rectangle on the screen: 170
  // canvas units long for a perfect value, nothing at the ceiling.
  struct Case {
    Vec2 at, v;
    int sinkRate, drift, distance;
  };
  const Case cases[] = {
      {{0.2005f, 0}, {0.2268f, -0.5f}, 40, 68, 80},
      {{0.1578f, 0}, {0.3235f, -0.4505f}, 36, 97, 63},
      {{0, 0}, {0, 0}, 0, 0, 0},
  };
  const char* bars[] = {"PanelLanden/Vertikal/Panel", "PanelLanden/Horizontal/Panel",
                        "PanelLanden/Position/Panel"};
  std::vector<std::array<float, 3>> drawn;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.sinkRate) + ", " + std::to_string(c.drift) + ", " +
                 std::to_string(c.distance));
    LandingWorld w({.store = moon4()});
    Player& p = w.player();
    p.enterApproachZone();
    approach(w, c.at, c.v);
    w.step();
    ASSERT_EQ(p.LandingY, c.sinkRate);
    ASSERT_EQ(p.LandingX, c.drift);
    ASSERT_EQ(p.LandingPos, c.distance);
    const int gauges[] = {c.sinkRate, c.drift, c.distance};
    std::array<float, 3> widths{};
    for (int i = 0; i < 3; ++i) {
      // At 1280 x 720 a canvas unit is a pixel.
      const Rect r = screenRectOf(*w.find(bars[i]), 1280, 720);
      const Rect frame = screenRectOf(*w.find(bars[i])->parent()->findChild("Frame"), 1280, 720);
      EXPECT_NEAR(r.w, 170.0f * static_cast<float>(100 - gauges[i]) / 100, 0.01) << bars[i];
      EXPECT_NEAR(r.x, frame.x + 2, 0.01) << bars[i] << ": the bar grows from the frame's left end";
      widths[i] = r.w;
    }
    drawn.push_back(widths);
    // A perfect bar keeps the scene's green; a poor one turns red.
    const Color sink = w.imageColor(bars[0]);
    if (c.sinkRate == 0)
      EXPECT_EQ(sink, (Color{90, 210, 120, 255}));
    else
      EXPECT_GT(sink.r, sink.g);
  }
  EXPECT_NE(drawn[0], drawn[1]) << "two approaches drew the same bars";
}

TEST(LandingGaugesInFlight, ExampleApproachMovesTheBarsAndLightsThreeStars) {
  LandingWorld w({.store = moon4()});  // "Ziel" stands at x = 0
  Player& p = w.player();
  p.enterApproachZone();
  p.highscore = 12.7f;
  approach(w, {0.025f, 0}, {0.05f, -0.5f});
  w.step();
  EXPECT_EQ(p.LandingY, 40);
  EXPECT_EQ(p.LandingX, 15);
  EXPECT_EQ(p.LandingPos, 10);
  EXPECT_EQ(p.stars, 3);
  EXPECT_FLOAT_EQ(w.find("PanelLanden/Vertikal/Panel")->localPosition().x, 60);
  EXPECT_FLOAT_EQ(w.find("PanelLanden/Horizontal/Panel")->localPosition().x, 85);
  EXPECT_FLOAT_EQ(w.find("PanelLanden/Position/Panel")->localPosition().x, 90);
  for (int k = 2; k <= 5; ++k)
    EXPECT_EQ(w.imageColor("PanelLanden/Stars/Star" + std::to_string(k)), k <= 3 ? kWhite : kBlack)
        << k;
  const int points = p.punkteMax - static_cast<int>(p.highscore);
  EXPECT_EQ(p.punkte, points);
  EXPECT_EQ(w.text("PanelLanden/Stars/Text"), std::to_string(points) + " Pt");

  // A perfect hover over the mark: five stars; a late one scores no points.
  p.highscore = 5000;
  approach(w, {0, 0}, {0, 0});
  w.step();
  EXPECT_EQ(p.stars, 5);
  EXPECT_EQ(w.imageColor("PanelLanden/Stars/Star5"), kWhite);
  EXPECT_EQ(w.text("PanelLanden/Stars/Text"), "0 Pt");

  // Standing on a platform freezes them.
  p.isgrounded = true;
  approach(w, {3, 0}, {2, -3});
  w.step();
  EXPECT_EQ(p.stars, 5);
  EXPECT_EQ(p.LandingPos, 0);
}

TEST(Touchdown, RefusedWhileCoinsAreMissing) {
  struct Case {
    const char* lang;
    int missing;
    const char* big;
    const char* tooltip;
  };
  const Case cases[] = {
      {"en", 2, "Collect all coins first!", "2 coins are missing"},
      {"en", 1, "Collect all coins first!", "One coin is missing"},
      {"de", 2, "Sammel zuerst alle Münzen ein!", "Es fehlen noch 2 Münzen"},
      {"de", 1, "Sammel zuerst alle Münzen ein!", "Es fehlt noch eine Münze"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.lang << " " << c.missing);
    LandingWorld w({.scene = "CoinOnTheSide", .store = moon4(), .lang = c.lang});
    Player& p = w.player();
    p.restCoin = c.missing;
    w.step(5);  // the lander settles on the target platform
    EXPECT_EQ(p.isfehlendeCoins, -1);
    EXPECT_TRUE(w.shown("PanelOberflaeche/BigInfo"));
    EXPECT_EQ(w.text("PanelOberflaeche/BigInfo"), c.big);
    EXPECT_FLOAT_EQ(p.biginfoTime, 2.0f - 0.02f * 4);
    EXPECT_EQ(w.text("PanelOberflaeche/Tooltip"), c.tooltip);
    // Free to take off again; nothing ended.
    EXPECT_FALSE(p.stop);
    EXPECT_EQ(p.pause, 0);
    EXPECT_FALSE(w.shown("PanelOberflaeche/PanelHighscore"));
  }
}

TEST(Touchdown, FreezesTheLanderKeepsTheBestStarsAndEvaluatesAfter140Steps) {
  struct Case {
    int record, approachStars, storedAfter;
  };
  const Case cases[] = {{0, 3, 3}, {2, 5, 5}, {4, 2, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.record);
    StoreSnapshot s = moon4();
    s.ints["Levelgeschafft14"] = c.record;
    LandingWorld w({.scene = "Pad", .store = s});
    Player& p = w.player();
    p.health = p.healthMax - 30;
    p.fuel = p.fuelMax - 20.5f;
    p.stars = c.approachStars;  // the grade of the last approach step
    w.step(3);
    EXPECT_TRUE(p.stop);
    EXPECT_EQ(p.statusHealth, p.healthMax - 30);
    EXPECT_EQ(p.statusFuel, static_cast<int>(p.fuelMax - 20.5f));
    EXPECT_EQ(p.health, p.healthMax);
    EXPECT_FLOAT_EQ(p.fuel, p.fuelMax);
    EXPECT_FLOAT_EQ(p.ProgressBarFuel->value, 100);
    EXPECT_FLOAT_EQ(w.body().gravityScale, 0);
    EXPECT_EQ(w.body().velocity(), (Vec2{0, 0}));
    EXPECT_EQ(w.store().getInt("Levelgeschafft14"), c.storedAfter);
    const int left = p.pause;
    EXPECT_GT(left, 130);
    w.step(left - 1);
    EXPECT_FALSE(w.shown("PanelOberflaeche/PanelHighscore"));
    const float timer = p.highscore;
    w.step();
    EXPECT_TRUE(w.shown("PanelOberflaeche/PanelHighscore"));
    EXPECT_EQ(w.store().getInt("Ursprung"), -1);
    // The time includes the delay; the panel shows the best star count.
    EXPECT_EQ(w.store().getInt("High14"), static_cast<int>(timer + 0.02f));
    EXPECT_EQ(p.stars, c.storedAfter);
    // A second touchdown changes nothing.
    p.isGelandet = true;
    w.step();
    EXPECT_EQ(p.pause, 0);
  }
}

TEST(Touchdown, ALanderStandingTiltedFallsAsleepWhileItKeepsLevelling) {
  // Coins missing: the lander stands on the platform free to take off, and
  // with no finger down it levels itself by a degree a step.
  LandingWorld w({.scene = "CoinOnTheSide", .store = moon4()});
  w.player().restCoin = 1;
  w.step(5);
  ASSERT_FALSE(w.player().stop);
  w.body().setRotation(0.5f);
  w.step(60);  // Box2D lets a body rest after half a second without motion
  std::set<float> angles;
  for (int i = 0; i < 20; ++i) {
    w.step();
    angles.insert(w.body().rotation());
    EXPECT_TRUE(w.body().isSleeping()) << "step " << i;
  }
  // The contact tipped it a little before it came to rest: it swings a
  // degree either side of level, about where it stands.
  ASSERT_EQ(angles.size(), 2u);
  EXPECT_LT(*angles.begin(), 0);
  EXPECT_GT(*angles.rbegin(), 0);
  EXPECT_NEAR(*angles.rbegin() - *angles.begin(), 1, 1e-4);
}

TEST(Touchdown, OnlyTheFirstLandingOfALevelIsReported) {
  for (int record : {0, 2}) {
    SCOPED_TRACE(record);
    StoreSnapshot s = moon4();
    s.ints["Levelgeschafft14"] = record;
    LandingWorld w({.scene = "Pad", .store = s});
    Player& p = w.player();
    p.health = 80;
    p.stars = 4;
    w.fakes().analytics().clear();
    w.step(3);
    const auto& events = w.fakes().analytics().events();
    ASSERT_EQ(events.size(), record == 0 ? 1u : 0u);
    if (record != 0) continue;
    EXPECT_EQ(events[0]["event"], "level_complete");
    EXPECT_EQ(events[0]["level"], "4");
    EXPECT_EQ(events[0]["buildIndex"], w.scene().buildIndex());
    EXPECT_EQ(events[0]["Restcoin"], 0);
    EXPECT_EQ(events[0]["Tank"], static_cast<int>(p.fuelMax));
    EXPECT_EQ(events[0]["Huelle"], 80);
    EXPECT_EQ(events[0]["Restzeit"], static_cast<int>(p.timerCoin));
  }
}

TEST(Analyse, ReportsOnlyStatusOne) {
  LandingWorld w({.store = moon4()});
  w.fakes().analytics().clear();
  for (int status : {0, 2, -1}) w.player().Analyse(status);
  EXPECT_TRUE(w.fakes().analytics().events().empty());
  w.player().Analyse(1);
  EXPECT_EQ(w.analyticsCount("level_complete"), 1);
}

TEST(PlattformMusic, LoopsUntilTheTouchdownJingleUnlessSwitchedOffOrInTheTutorial) {
  struct Case {
    int musikAus, code;
    bool music;
  };
  const Case cases[] = {{0, 4, true}, {-1, 4, false}, {0, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.musikAus << " " << c.code);
    StoreSnapshot s = levelStore(1, c.code);
    s.ints["MusikAus"] = c.musikAus;
    LandingWorld w({.scene = "Pad", .store = s});
    Plattform* platform = w.find("Plattform")->get<Plattform>();
    ASSERT_EQ(platform->sounds.size(), 3u);
    EXPECT_EQ(platform->sounds[Plattform::kMusic]->isPlaying(), c.music);
    EXPECT_TRUE(platform->sounds[Plattform::kMusic]->loop);
    w.player().stars = 3;
    w.step(3);
    EXPECT_FALSE(platform->sounds[Plattform::kMusic]->isPlaying());
    EXPECT_EQ(platform->sounds[Plattform::kTouchdownJingle]->playCount(), c.music ? 1 : 0);
  }
}

}  // namespace
}  // namespace orbitrek::test
