// Rules as orbitrek-sim shows them, where a check from outside found the
// game off the rule: the tilt limit, the tutorial's second landing, counters
// at the 32-bit limit, damaged store values, the rating panel's feedback
// button and a level played under another planet.

#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>

#include "sim/runner.h"

namespace orbitrek {
namespace {

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

const std::string kLanderFixtures = std::string(ORBITREK_TEST_FIXTURES) + "/flight/lander";

StoreSnapshot levelStore(int planet, int code, int lander = 1) {
  StoreSnapshot s;
  s.ints = {{"Planet", planet}, {"Level", code}, {"Lander", lander}, {"Kameraentfernung", 5}};
  return s;
}

struct SimRun {
  std::string scene;
  StoreSnapshot store;
  std::string script = "";
  long frames = 1;
  std::vector<std::string> dumps = {};
  std::string content = "";  // empty: the game's own
};

nlohmann::json run(const SimRun& r) {
  SimOptions o;
  o.scene = r.scene;
  o.contentDir = r.content;
  o.initialStore = r.store;
  o.dumps = r.dumps;
  SimRunner sim(o, parseScript(r.script, "inline"));
  sim.run(r.frames);
  return sim.result();
}

int linesWith(const nlohmann::json& result, const std::string& part) {
  int n = 0;
  for (const auto& line : result["log"])
    n += line.get<std::string>().find(part) != std::string::npos;
  return n;
}

TEST(RuleCorrections, TheTiltStopsExactlyAtItsLimit) {
  struct Case {
    int lander;
    const char* touch;
    float limit;
  };
  // The rotation goes to Box2D in radians and comes back: -5 read as
  // -4.999998 once let one more half-degree step through.
  for (Case c : {Case{1, "1100,400", -5}, Case{1, "100,400", 5}, Case{2, "1100,400", -65},
                 Case{3, "100,400", 5}}) {
    SCOPED_TRACE(std::to_string(c.lander) + " " + c.touch);
    const std::string lander = "Lander" + std::to_string(c.lander);
    auto j = run({.scene = "OpenSky",
                  .store = levelStore(1, 4, c.lander),
                  .script = std::string("0 touch ") + c.touch,
                  .frames = 200,
                  .dumps = {lander},
                  .content = kLanderFixtures});
    EXPECT_EQ(j["objects"][lander]["rotation"].get<float>(), c.limit);
  }
}

TEST(RuleCorrections, CountersStopAtTheInt32Limit) {
  // A coin with the purse and the run's coins full.
  StoreSnapshot full = levelStore(0, 901);
  full.ints["Coins"] = kMax;
  full.ints["CoinsGesammelt"] = kMax;
  auto coin = run({.scene = "CoinAtStart",
                   .store = full,
                   .script = "5 key escape",
                   .frames = 6,
                   .content = kLanderFixtures});
  EXPECT_EQ(coin["loads"].back(), "ShipMenu");
  EXPECT_EQ(coin["store"]["ints"]["Coins"], kMax);
  EXPECT_EQ(coin["store"]["ints"]["CoinsGesammelt"], kMax);

  // A loss with "Tod" full, and the run-end panel's 200 coins for the best
  // run so far on top of an almost full purse.
  StoreSnapshot lost = levelStore(0, 901);
  lost.ints["Tod"] = kMax;
  lost.ints["Coins"] = kMax - 100;
  lost.ints["CoinsGesammelt"] = 50;
  auto loss = run({.scene = "Level901",
                   .store = lost,
                   .script = "0 send Lander1 Schaden 1000\n"
                             "430 click PanelOberflaeche/PanelHighscoreLander/ButtonWeiter",
                   .frames = 431});
  EXPECT_EQ(loss["store"]["ints"]["Tod"], kMax);
  EXPECT_EQ(loss["store"]["ints"]["High1Lander1"], 50);
  EXPECT_EQ(loss["store"]["ints"]["Coins"], kMax);
  EXPECT_EQ(loss["loads"].back(), "ShipMenu");
}

TEST(RuleCorrections, TheRatingPanelsFeedbackGreysOutItsOwnButton) {
  // The seventh loss offers the rating; its feedback pays 3 diamonds once,
  // here on top of an almost full purse.
  StoreSnapshot s = levelStore(0, 901);
  s.ints["Tod"] = 6;
  s.ints["Diamanten"] = kMax - 1;
  const std::string rating = "PanelOberflaeche/PanelHighscoreLander/PanelBewerten/ButtonFeedback";
  const std::string levelEnd = "PanelOberflaeche/PanelHighscore/ButtonFeedback";
  auto j =
      run({.scene = "Level901",
           .store = s,
           .script = "0 send Lander1 Schaden 1000\n430 click " + rating + "\n431 click " + rating,
           .frames = 432,
           .dumps = {rating, levelEnd}});
  EXPECT_EQ(j["store"]["ints"]["Diamanten"], kMax);
  EXPECT_EQ(j["store"]["ints"]["Bewertet"], 1);
  EXPECT_EQ(j["objects"][rating]["interactable"], false);
  EXPECT_EQ(j["objects"][levelEnd]["interactable"], true);
  // The second press found a greyed button.
  EXPECT_EQ(linesWith(j, "is not an active, interactable button"), 1);
}

TEST(RuleCorrections, DamagedStoreValuesAreCorrectedWithOneLogLine) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    const char* name;
    std::string scene;
    std::map<std::string, int32_t> ints;
    std::map<std::string, float> floats;
    std::string logged;
    int lines;  // every reader of the value logs its correction
    std::string dump;
    nlohmann::json shown;  // the dumped object's text or value
  };
  const Case cases[] = {
      {"level",
       "Level901",
       {{"Level", kMin}},
       {},
       "\"Level\" in the store is -2147483648, not a level code: playing level code 901",
       1,
       "PanelOberflaeche/TextLevel",
       "Earth - 01"},
      {"camera in the settings",
       "Einstellungen",
       {{"Kameraentfernung", kMin}},
       {},
       "\"Kameraentfernung\" in the store is -2147483648, outside 3 to 10: using 5",
       1,
       "SliderKamera",
       6.0},
      {"camera in a level",
       "Level901",
       {{"Kameraentfernung", 40}},
       {},
       "\"Kameraentfernung\" in the store is 40, outside 3 to 10: using 5",
       2,  // camera and in-level menu
       "",
       nullptr},
      {"purse",
       "ShipMenu",
       {{"Coins", kMin}},
       {},
       "\"Coins\" in the store is -2147483648, below 0: playing 0",
       1,
       "",
       nullptr},
      {"planet total",
       "Levels",
       {{"PunkteEarth", kMin}, {"Levelgeschafft1901", 3}, {"Punkte901", 90}},
       {},
       "\"PunkteEarth\" in the store is -2147483648, not a planet total: taking it as 0",
       1,
       "PanelStart/TextZeiten",
       "90 (+90) Points"},
      {"coin time not a number",
       "Level901",
       {},
       {{"timeCoinErde11", nan}},
       "\"timeCoinErde11\" in the store is nan, not a coin time: using 200",
       1,
       "TimerCoin",
       "200"},
      {"coin time far too long",
       "Level901",
       {},
       {{"timeCoinErde11", 3.4e38f}},
       "\"timeCoinErde11\" in the store is 3.4e+38, not a coin time: using 200",
       1,
       "TimerCoin",
       "200"},
      {"coin time far below 0",
       "Level901",
       {},
       {{"timeCoinErde11", -3.4e38f}},
       "\"timeCoinErde11\" in the store is -3.4e+38, not a coin time: using 200",
       1,
       "TimerCoin",
       "200"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StoreSnapshot s = levelStore(0, 901);
    for (const auto& [key, value] : c.ints) s.ints[key] = value;
    s.floats = c.floats;
    SimRun r{.scene = c.scene, .store = s, .script = "", .frames = 0};
    if (!c.dump.empty()) r.dumps = {c.dump};
    auto j = run(r);
    EXPECT_EQ(linesWith(j, c.logged), c.lines) << j["log"].dump(1);
    EXPECT_EQ(linesWith(j, "in the store is"), c.lines) << j["log"].dump(1);
    if (c.dump.empty()) continue;
    const auto& o = j["objects"][c.dump];
    EXPECT_EQ(o.contains("text") ? o["text"] : o["value"], c.shown);
  }
}

TEST(RuleCorrections, ALevelPlayedUnderAnotherPlanetIsLoggedOnce) {
  auto j = run({.scene = "Level905",
                .store = levelStore(1, 905),
                .frames = 50,
                .dumps = {"PanelOberflaeche/TextLevel", "TimerCoin"}});
  EXPECT_EQ(j["objects"]["PanelOberflaeche/TextLevel"]["text"], "Moon - 05");
  EXPECT_EQ(j["objects"]["TimerCoin"]["text"], "0");  // the Moon's table has no entry for it
  EXPECT_EQ(
      linesWith(j, "\"Level\" in the store is 905, a level of another planet than \"Planet\" 1"), 1)
      << j["log"].dump(1);
}

}  // namespace
}  // namespace orbitrek
