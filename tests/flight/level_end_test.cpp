// The level evaluation and what follows it: the table of best times with its
// bonus and labels, stars and points on the level-end panel, the finish
// zone's records, the panel's exits, and the wrap-up into the next scene.

#include <gtest/gtest.h>

#include "flight/level_results.h"
#include "landing_world.h"

namespace orbitrek::test {
namespace {

// The colour of a lit star image. The star tests compare against it exactly, so any other tint
// counts as unlit.
constexpr Color kWhite{255, 255, 255, 255};
const std::string kPanel = "PanelOberflaeche/PanelHighscore";

// World 1, level 4, flown by the given lander. The choice of lander decides which Levelgeschafft
// record the run touches.
StoreSnapshot moon4(int lander = 1) { return levelStore(1, 4, lander); }

// The first digit after High is the place in the table and the 4 is the level. Levelgeschafft keys
// look alike, but there the first digit is the lander: High24 is the second best time,
// Levelgeschafft24 is lander 2's record.
void setTimes(StoreSnapshot& s, int h1, int h2, int h3) {
  s.ints["High14"] = h1;
  s.ints["High24"] = h2;
  s.ints["High34"] = h3;
}

TEST(Ende, TimeTableBonusAndLabels) {
  struct Case {
    int h1, h2, h3, zeit;
    int a1, a2, a3, place, bonus;
  };
  // Each row holds the three stored times and the new one, then the table expected afterwards, the
  // place and the bonus. With 40, 55, 70 a run of 50 takes place 2, pushes 55 to third and drops
  // 70. A tie with the last place (70) wins nothing, and a time of 0 means no valid time, so the
  // table stays as it was.
  const Case cases[] = {
      {40, 55, 70, 50, 40, 50, 55, 2, 50}, {40, 55, 70, 70, 40, 55, 70, 0, 0},
      {40, 55, 70, 80, 40, 55, 70, 0, 0},  {40, 55, 70, 39, 39, 40, 55, 1, 200},
      {40, 55, 70, 60, 40, 55, 60, 3, 25}, {40, 55, 0, 40, 40, 40, 55, 2, 50},
      {0, 0, 0, 95, 95, 0, 0, 1, 200},     {40, 55, 70, 0, 40, 55, 70, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.h1 << "," << c.h2 << "," << c.h3 << " + " << c.zeit);
    StoreSnapshot s = moon4();
    setTimes(s, c.h1, c.h2, c.h3);
    s.ints["Coins"] = 100;
    LandingWorld w({.store = s});
    Player& p = w.player();
    p.Ende(c.zeit);
    EXPECT_EQ(w.store().getInt("High14"), c.a1);
    EXPECT_EQ(w.store().getInt("High24"), c.a2);
    EXPECT_EQ(w.store().getInt("High34"), c.a3);
    EXPECT_EQ(p.welcherplatz, c.place);
    // The bonus goes onto the player's own purse at once; the stored Coins follow only at the
    // wrap-up.
    EXPECT_EQ(p.coins, 100 + c.bonus);
    EXPECT_TRUE(w.shown(kPanel));
    EXPECT_EQ(w.text(kPanel + "/PanelLinks/TextPlatz1"), minutesAndSeconds(c.a1));
    EXPECT_EQ(w.text(kPanel + "/PanelLinks/TextPlatz2"), minutesAndSeconds(c.a2));
    EXPECT_EQ(w.text(kPanel + "/PanelLinks/TextPlatz3"), minutesAndSeconds(c.a3));
    // The run's own time is shown even when it misses the table: 80 reads 1:20 while third place
    // stays at 1:10.
    EXPECT_EQ(w.text(kPanel + "/PanelRechts/TextZeit"), minutesAndSeconds(c.zeit));
    const std::string bonus = kPanel + "/PanelLinks/TextBonus";
    EXPECT_EQ(w.shown(bonus), c.place != 0);
    // Without a place the bonus label is hidden, so its text and colour have nothing to say.
    if (c.place == 0) continue;
    EXPECT_EQ(w.text(bonus), "Bonus " + std::to_string(c.bonus) + " coins");
    const Color bonusColor = w.find(bonus)->get<Text>()->color;
    for (int place = 1; place <= 3; ++place) {
      const Text* label =
          w.find(kPanel + "/PanelLinks/TextPlatz" + std::to_string(place))->get<Text>();
      // Checked in both directions: the label of the place reached shares the bonus colour, and
      // the other two must differ from it.
      EXPECT_EQ(label->color == bonusColor, place == c.place) << place;
    }
  }
}

TEST(Ende, FirstCompletionReadsOneThirtyFiveAndGermanCaptionsStay) {
  StoreSnapshot s = moon4();
  LandingWorld w({.store = s, .lang = "de"});
  w.player().Ende(95);
  EXPECT_EQ(w.text(kPanel + "/PanelLinks/TextPlatz1"), "1:35");
  EXPECT_EQ(w.text(kPanel + "/PanelLinks/TextPlatz2"), "0:00");
  EXPECT_EQ(w.text(kPanel + "/PanelLinks/TextPlatz3"), "0:00");
  EXPECT_EQ(w.text(kPanel + "/PanelLinks/TextBonus"), "Bonus 200 Münzen");
  EXPECT_EQ(w.text(kPanel + "/PanelLinks/TextTitel"), "Bestzeiten");
  EXPECT_EQ(w.text(kPanel + "/PanelAd/ButtonOk/Text"), "Video laden");
  // punkteMax is read from the player, so the check holds whatever the level sets. The two stars
  // are what a level without a star record shows.
  EXPECT_EQ(w.text(kPanel + "/PanelRechts/TextPunkteZeit"),
            std::to_string(w.player().punkteMax - 95) + " Zeitpunkte * 2 Sterne");
}

// No language is given here, and the captions come out in English.
TEST(Ende, EnglishCaptions) {
  LandingWorld w({.store = moon4()});
  w.player().Ende(20);
  EXPECT_EQ(w.text(kPanel + "/PanelLinks/TextTitel"), "Bests");
  EXPECT_EQ(w.text(kPanel + "/PanelAd/TextTitel"), "Watch the video and get a diamond");
  EXPECT_EQ(w.text(kPanel + "/PanelAd/ButtonOk/Text"), "Load video");
  EXPECT_EQ(w.text(kPanel + "/ButtonWeiter/Text"), "Continue");
}

// Points are stars times (punkteMax minus the best time after this run). For the first row that is
// 3 * (60 - 95) = -105, although the run itself took 120. In the second row the table is empty, so
// the run's 30 becomes the best time and gives 2 * 30 = 60.
TEST(Ende, StarsAndPointsFromTheRecordAndTheBestTime) {
  struct Case {
    int record, best, zeit;
    int stars, lit, timePoints;
  };
  // punkteMax is 60 here.
  const Case cases[] = {
      {3, 95, 120, 3, 3, -35},  // judged by the best time; points below 0
      {0, 0, 30, 2, 2, 30},     // never landed: two stars
      {4, 25, 30, 4, 4, 35},
      {-1, 40, 50, 1 * -1, 0, 20},  // lander 1 finished without the coin bonus
      {7, 40, 50, 7, 6, 20},        // seven in-time finishes: six images, times seven
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.record);
    StoreSnapshot s = moon4();
    s.ints["Levelgeschafft14"] = c.record;
    setTimes(s, c.best, 0, 0);
    LandingWorld w({.store = s});
    Player& p = w.player();
    // Has to be set before Ende, which works out the points from it.
    p.punkteMax = 60;
    p.Ende(c.zeit);
    EXPECT_EQ(p.stars, c.stars);
    // There are only six images, so a record of 7 lights them all while the points still multiply
    // by 7. A record of -1 lights none and makes the points negative.
    for (int k = 1; k <= 6; ++k)
      EXPECT_EQ(
          w.imageColor(kPanel + "/PanelRechts/PanelSterne/ImageStar" + std::to_string(k)) == kWhite,
          k <= c.lit)
          << k;
    const int points = c.stars * c.timePoints;
    EXPECT_EQ(w.text(kPanel + "/PanelRechts/TextPunkteZeit"),
              std::to_string(c.timePoints) + " Timepoints * " + std::to_string(c.stars) + " stars");
    EXPECT_EQ(w.text(kPanel + "/PanelRechts/TextPunkte"), std::to_string(points) + " Points");
    EXPECT_EQ(w.store().getInt("Punkte4"), points);
  }
}

TEST(Ende, KeepsTheCountOfFinishedLevels) {
  StoreSnapshot s = moon4(2);
  s.ints["Levelgeschafft11"] = 3;    // Moon 1, lander 1
  s.ints["Levelgeschafft3905"] = 1;  // Earth 5, lander 3
  s.ints["Levelgeschafft"] = 17;     // stale
  s.ints["Levelgeschafft24"] = -1;   // this level, lander 2
  LandingWorld w({.store = s});
  w.player().Ende(30);
  // The old total of 17 must give way to one taken from the records, which here belong to three
  // different landers.
  EXPECT_EQ(w.store().getInt("Levelgeschafft"), 3);
}

// Without the in-time coins a first finish sets the record to -1, and any other record stays. With
// them the record goes up by one, starting from 0 even when it was -1, so -1 becomes 1 and 3
// becomes 4.
TEST(FinishZone, RecordsPerLanderAndTheStarsTheyShow) {
  struct Case {
    int lander;
    bool inTime;
    int before, after;
    int stars;
  };
  const Case cases[] = {
      {2, false, 0, -1, 2},  // never landed: the panel shows two stars
      {2, false, -1, -1, 2}, {2, false, 3, 3, 2},   {2, true, 0, 1, 2}, {2, true, -1, 1, 2},
      {2, true, 3, 4, 2},    {1, false, 0, -1, -1},  // lander 1's record is the star record too
      {1, true, 5, 6, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.lander << " " << c.inTime << " " << c.before);
    StoreSnapshot s = moon4(c.lander);
    const std::string key = "Levelgeschafft" + std::to_string(c.lander) + "4";
    s.ints[key] = c.before;
    LandingWorld w({.store = s});
    Player& p = w.player();
    p.coinsCollectInTime = c.inTime;
    // The fraction is cut off, not rounded: 33.9 is stored as 33.
    p.highscore = 33.9f;
    // Moves the lander off its start, so that the return to startposition below is a real change.
    w.body().setPosition({4, 6});
    p.enterFinishZone();
    EXPECT_EQ(w.store().getInt(key), c.after);
    // Lander 2's stars stay at 2 whatever its own record says, because the stars are read from
    // lander 1's record, which is empty in those rows.
    EXPECT_EQ(p.stars, c.stars);
    EXPECT_EQ(w.store().getInt("High14"), 33);
    EXPECT_TRUE(w.shown(kPanel));
    EXPECT_TRUE(p.stop);
    EXPECT_FLOAT_EQ(w.engine().time().timeScale, 0);
    EXPECT_NEAR(w.body().position().x, p.startposition.x, 1e-4);
    EXPECT_NEAR(w.body().position().y, p.startposition.y, 1e-4);
    EXPECT_FLOAT_EQ(w.body().gravityScale, 0);
    // The clock stands still behind the panel: nothing moves, nothing counts again.
    w.step(10);
    EXPECT_EQ(w.store().getInt(key), c.after);
    EXPECT_NEAR(w.body().position().y, p.startposition.y, 1e-4);
  }
}

// A time of 20 would beat the best of 40 if it counted. With two coins left the run is graded as
// time 0, so the table, the record and the bonus all stay untouched, yet the panel still opens.
TEST(FinishZone, WithCoinsMissingEndsWithoutATime) {
  StoreSnapshot s = moon4(2);
  setTimes(s, 40, 55, 70);
  LandingWorld w({.store = s});
  Player& p = w.player();
  p.restCoin = 2;
  p.highscore = 20;
  p.enterFinishZone();
  EXPECT_EQ(w.store().getInt("High14"), 40);
  EXPECT_EQ(w.store().getInt("Levelgeschafft24"), 0);
  EXPECT_EQ(w.text(kPanel + "/PanelRechts/TextZeit"), "0:00");
  EXPECT_FALSE(w.shown(kPanel + "/PanelLinks/TextBonus"));
}

// Every exit lets the clock run again, so the level wraps up even after the
// finish zone stopped it.
TEST(LevelEndPanel, EachExitWrapsUpIntoTheNextScene) {
  enum Exit { Continue, NextLevelButton, VideoButton };
  for (Exit exit : {Continue, NextLevelButton, VideoButton}) {
    SCOPED_TRACE(exit);
    StoreSnapshot s = moon4();
    s.ints["Coins"] = 40;
    s.ints["Schilder"] = 2;
    LandingWorld w({.store = s});
    Player& p = w.player();
    p.enterFinishZone();
    w.step(5);
    EXPECT_TRUE(w.shown(kPanel));  // frozen clock: nothing moves
    // Set after the panel is already open; the wrap-up still adds it, so 40 becomes 47.
    p.coinDazu = 7;
    if (exit == Continue) w.click(kPanel + "/ButtonWeiter");
    // This exit is reached by a message to the panel's parent instead of a click, and it alone
    // sets the tooltip flag checked below.
    if (exit == NextLevelButton) w.engine().send(*w.find("PanelOberflaeche"), "NextLevel");
    if (exit == VideoButton) w.click(kPanel + "/ButtonVideo");
    // One step is enough for the wrap-up. The load replaces the scene and its player, so the
    // checks after it read the store and the engine, not p.
    w.step();
    EXPECT_FLOAT_EQ(w.engine().time().timeScale, 1);
    ASSERT_EQ(w.loads().back(), "Levels");
    EXPECT_EQ(w.store().getInt("Coins"), 47);
    EXPECT_EQ(w.store().getInt("Schilder"), 2);
    EXPECT_FLOAT_EQ(w.store().getFloat("MerkeFuel"), 100);
    EXPECT_EQ(w.store().getInt("tooltipnetxtlevel"), exit == NextLevelButton ? 1 : 0);
  }
}

TEST(LevelEndPanel, TheVideoButtonStartsTheSecondNetworksVideo) {
  LandingWorld w({.store = moon4()});
  w.step(20);  // the video is ready
  w.player().Ende(30);
  w.click(kPanel + "/ButtonVideo");
  // The host's path appears in the log when the lookup fails, as the next test shows, so its
  // absence means the host was found.
  EXPECT_FALSE(w.logged("Plattform/Lander"));
  EXPECT_EQ(w.fakes().videoAdverts().shownPlacements().size(), 1u);
}

TEST(LevelEndPanel, AMissingVideoHostIsSwallowed) {
  LandingWorld w({.store = moon4()});
  // Being inactive is enough for the lookup to miss the host.
  w.find("Plattform/Lander")->setActive(false);
  w.player().Ende(30);
  w.player().ShowAd();
  EXPECT_TRUE(w.logged("no \"Plattform/Lander\""));
  // The failed video must not block the way out: closing the panel still leads to the level
  // select.
  w.player().CloseHighscore();
  w.step();
  EXPECT_EQ(w.loads().back(), "Levels");
}

TEST(WrapUp, NextLevelOrTheLevelSelectAndNoEmptyPurse) {
  struct Case {
    int nextLevelEnd;
    const char* scene;
    int coins;
  };
  // 105 is a level this content does not have: the level select, not a
  // player left standing in a finished level.
  const Case cases[] = {{0, "Levels", 12},
                        {-1, "Levels", 12},
                        {104, "Level104", 12},
                        {104, "Level104", 0},
                        {105, "Levels", 12}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nextLevelEnd);
    StoreSnapshot s = moon4();
    s.ints["Coins"] = 5;
    s.ints["CoinsGesammelt"] = 3;
    LandingWorld w({.store = s});
    Player& p = w.player();
    p.nextLevelEnd = c.nextLevelEnd;
    p.coins = c.coins;
    p.coinsGesammelt = 9;
    p.fuel = 3;
    // The countdown is set by hand to skip the panel. The first step only lowers it to 3, with no
    // load beyond the starting scene; the second one wraps up.
    p.ende = 4;  // two steps to go
    w.step();
    EXPECT_EQ(p.ende, 3);
    EXPECT_EQ(w.loads().size(), 1u);
    w.step();
    ASSERT_EQ(w.loads().back(), c.scene);
    // An empty purse is not written, so the 5 coins already stored survive, while CoinsGesammelt
    // is stored in every case.
    EXPECT_EQ(w.store().getInt("Coins"), c.coins >= 1 ? c.coins : 5);
    EXPECT_EQ(w.store().getInt("CoinsGesammelt"), 9);
    // Level follows nextLevelEnd whenever it is at least 1, even for 105, where the level select
    // opens instead; for 0 and -1 it stays at 4.
    EXPECT_EQ(w.store().getInt("Level"), c.nextLevelEnd >= 1 ? c.nextLevelEnd : 4);
  }
}

}  // namespace
}  // namespace orbitrek::test
