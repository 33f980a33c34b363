/*
 * Checks the advert that may come up when the player continues from a highscore panel. A coin toss
 * at scene start decides whether one is requested; the press on continue shows it if it has
 * loaded, releases it and messages the lander. A parameterised test runs through combinations of
 * toss, switch-off setting, network behaviour and waiting time, and the plain tests after it cover
 * the toss itself and a scene without a lander. A toss is forced through the engine's seed, which
 * therefore has to be chosen before the world is built.
 */
#include "ads/ad_mob_level.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "ads/services_world.h"
#include "platform/random.h"
#include "sim/runner.h"

namespace orbitrek::test {
namespace {

const std::string kLevelContinue = "PanelHighscore/ButtonWeiter";
const std::string kRunContinue = "PanelHighscoreLander/ButtonWeiter";

// A seed whose first coin toss (the scene's only use of the engine's random
// numbers) comes out as wanted.
uint32_t seedTossing(int wanted) {
  // The search has no upper limit, so wanted must be a value the toss can give, 0 or 1.
  for (uint32_t seed = 0;; ++seed)
    if (Random(seed).range(0, 2) == wanted) return seed;
}

// The fields up to button set up the run to the first press; requested and those after it are what
// the test expects.
struct InterstitialCase {
  const char* name;
  int toss;
  int werbungAus;
  FakeAdMode mode;
  int framesBeforeContinue;
  std::string button;
  bool requested;
  bool shown;
  std::string logLine;  // written by the time the player continues; "" for none
  std::string message;  // what the lander gets at each press
};

class Interstitial : public ::testing::TestWithParam<InterstitialCase> {};

TEST_P(Interstitial, ShownAtMostOnceAndReleasedWhileEveryPressClosesThePanel) {
  const InterstitialCase& c = GetParam();
  ServicesWorld w("ads", "en", seedTossing(c.toss));
  w.fakes().adverts().setMode(c.mode);
  w.store().setInt(keys::kWerbungAus, c.werbungAus);
  w.load("Interstitial");  // starts the scene: the toss and the request happen here
  w.step(c.framesBeforeContinue);

  FakeAdvertNetwork& network = w.fakes().adverts();
  EXPECT_EQ(w.component<AdMobLevel>("AdMobLevel").Werbung, c.requested);
  EXPECT_EQ(network.interstitialUnits().size(), c.requested ? 1u : 0u);
  if (c.requested) {
    EXPECT_EQ(network.interstitialUnits()[0], w.fakes().services().config().interstitialUnitId);
  }
  if (!c.logLine.empty()) {
    EXPECT_TRUE(w.logHas(c.logLine));
  }

  ASSERT_TRUE(w.click(c.button));
  EXPECT_EQ(network.showCount(), c.shown ? 1 : 0);
  EXPECT_EQ(network.liveAdverts(), 0);  // released, shown or not
  EXPECT_EQ(w.messages(), std::vector<std::string>{"Lander got " + c.message});

  // A second press in the same scene only closes; the released advert's
  // events never arrive.
  network.setMode(FakeAdMode::Fill);
  ASSERT_TRUE(w.click(c.button));
  // Long enough for a load and a whole showing, so an event still on its way would be in the log
  // by the checks below.
  w.step(kFakeAdLoadFrames + kFakeAdWatchFrames);
  EXPECT_EQ(network.showCount(), c.shown ? 1 : 0);
  EXPECT_EQ(w.messages().size(), 2u);
  EXPECT_EQ(w.messages().back(), "Lander got " + c.message);
  EXPECT_FALSE(w.logHas("HandleAdClosed event received"));
  // With Fill and the full loading time the event may rightly have been logged before the press.
  // In the other cases it must be absent even now; for StillLoading, released one frame before its
  // advert was due, this shows that the release cut the load off.
  if (c.mode != FakeAdMode::Fill || c.framesBeforeContinue < kFakeAdLoadFrames) {
    EXPECT_FALSE(w.logHas("HandleAdLoaded event received"));
  }
}

const std::string kLoaded = "HandleAdLoaded event received";
const std::string kFailed =
    "HandleFailedToReceiveAd event received with message: No fill: the network had no advert "
    "for this request";

// Only the first two rows meet every condition for a showing: toss 1, adverts not switched off,
// Fill and the full loading time. The next three request an advert that is not ready at the press,
// and the last three request none.
INSTANTIATE_TEST_SUITE_P(
    Cases, Interstitial,
    ::testing::Values(
        InterstitialCase{"LoadedLevelEnd", 1, 0, FakeAdMode::Fill, kFakeAdLoadFrames,
                         kLevelContinue, true, true, kLoaded, "CloseHighscore"},
        InterstitialCase{"LoadedRunEnd", 1, 0, FakeAdMode::Fill, kFakeAdLoadFrames, kRunContinue,
                         true, true, kLoaded, "CloseHighscoreLander"},
        InterstitialCase{"StillLoading", 1, 0, FakeAdMode::Fill, kFakeAdLoadFrames - 1,
                         kLevelContinue, true, false, "", "CloseHighscore"},
        InterstitialCase{"NeverFills", 1, 0, FakeAdMode::None, 200, kRunContinue, true, false, "",
                         "CloseHighscoreLander"},
        InterstitialCase{"LoadFailed", 1, 0, FakeAdMode::Fail, kFakeAdLoadFrames, kLevelContinue,
                         true, false, kFailed, "CloseHighscore"},
        InterstitialCase{"TossGaveNothing", 0, 0, FakeAdMode::Fill, kFakeAdLoadFrames,
                         kLevelContinue, false, false, "", "CloseHighscore"},
        InterstitialCase{"AdvertsSwitchedOff", 1, keys::kFlagSet, FakeAdMode::Fill,
                         kFakeAdLoadFrames, kRunContinue, false, false, "", "CloseHighscoreLander"},
        InterstitialCase{"SwitchedOffAndNoToss", 0, keys::kFlagSet, FakeAdMode::Fill,
                         kFakeAdLoadFrames, kLevelContinue, false, false, "", "CloseHighscore"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Interstitial, TheTossFollowsTheSeedAndBothSidesComeUp) {
  int requested = 0;
  for (uint32_t seed = 0; seed < 20; ++seed) {
    SimOptions o;
    o.scene = "Toss";
    o.contentDir = std::string(ORBITREK_TEST_FIXTURES) + "/ads";
    o.seed = seed;
    SimRunner first(o);
    first.run(1);
    SimRunner again(o);
    again.run(1);
    size_t made = first.fakes().adverts().interstitialUnits().size();
    // The expected count is the first draw of a fresh generator with the same seed, so this holds
    // only while the scene draws no other random number before its toss.
    EXPECT_EQ(made, static_cast<size_t>(Random(seed).range(0, 2))) << "seed " << seed;
    EXPECT_EQ(again.fakes().adverts().interstitialUnits().size(), made) << "seed " << seed;
    requested += static_cast<int>(made);
  }
  EXPECT_GT(requested, 0);
  EXPECT_LT(requested, 20);
}

TEST(Interstitial, EverySceneTossesAgain) {
  ServicesWorld w("ads", "en", seedTossing(1));
  w.load("Toss");
  w.step();
  int tosses = 1;
  // Goes on while each scene so far has requested an advert. With tosses 1, 1, 0 it stops at three
  // tosses and two units, and 2 < 3 passes; the limit of 30 ends the loop if no toss ever came out
  // 0.
  while (w.fakes().adverts().interstitialUnits().size() == static_cast<size_t>(tosses) &&
         tosses < 30) {
    w.load("Toss");
    w.step();
    ++tosses;
  }
  // Some later scene's toss came out 0: each scene decides for itself.
  EXPECT_LT(w.fakes().adverts().interstitialUnits().size(), static_cast<size_t>(tosses));
  EXPECT_LE(w.fakes().adverts().liveAdverts(), 1);  // an earlier scene's advert dies with it
}

TEST(Interstitial, ContinueWithoutALanderLogsAndGoesOn) {
  ServicesWorld w("ads", "en", seedTossing(1));
  w.load("Toss");
  w.step(kFakeAdLoadFrames + 1);
  w.engine().send(w.object("AdMobLevel"), "ShowAdLevel");
  // The missing lander does not hold the advert back: it is shown, and only the close message
  // finds no receiver.
  EXPECT_EQ(w.fakes().adverts().showCount(), 1);
  EXPECT_TRUE(w.logHas("AdMobLevel: no object tagged Player for CloseHighscore"));
}

}  // namespace
}  // namespace orbitrek::test
