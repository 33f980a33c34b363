/*
 * Checks the rewarded advert behind the OK button of a highscore panel: a tap loads it, the
 * finished load shows it, watching it to the end pays a diamond, and its closing tells the lander
 * to close the panel recorded in the store. RewardedWorld brings the fixture to the point where
 * the panel is open and its component has started. From there the tests move in frames, first by
 * the fake network's loading time and then by its watching or skipping time. Later tests cover
 * failed loads, repeated taps and scene changes.
 */
#include "ads/ad_mob.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "ads/services_world.h"

namespace orbitrek::test {
namespace {

const std::string kLevelEnd = "PanelHighscore/PanelAd/ButtonOk";
const std::string kRunEnd = "PanelHighscoreLander/PanelAd/ButtonOk";

// The rewarded-advert fixture with one highscore panel shown, as the level
// shows it when the lander lands (Ursprung -1) or is lost (Ursprung -2).
struct RewardedWorld : ServicesWorld {
  RewardedWorld(FakeAdMode mode, int ursprung, const std::string& panelButton,
                const std::string& language = "en")
      : ServicesWorld("ads", language), button(panelButton) {
    fakes().adverts().setMode(mode);
    store().setInt(keys::kUrsprung, ursprung);
    load("Rewarded");
    // The panel's name is the path up to the first slash: "PanelHighscore/PanelAd/ButtonOk" gives
    // "PanelHighscore".
    show(panelButton.substr(0, panelButton.find('/')));
    step();  // the shown panel's AdMob starts
  }
  std::string caption() { return text(button + "/Text"); }
  // The qualification is needed because the member button, a path, hides the inherited method of
  // the same name.
  bool enabled() { return ServicesWorld::button(button).interactable; }
  AdMob& adMob() { return component<AdMob>(button); }

  std::string button;
};

struct RewardCase {
  const char* name;
  FakeAdMode mode;
  int ursprung;
  std::string button;
  int diamonds;                       // paid for the one advert
  int framesShown;                    // from show to close
  std::vector<std::string> messages;  // what the lander got
};

class RewardedAdvert : public ::testing::TestWithParam<RewardCase> {};

TEST_P(RewardedAdvert, LoadsOnTapShowsAtOnceThenPaysAndClosesItsPanel) {
  const RewardCase& c = GetParam();
  RewardedWorld w(c.mode, c.ursprung, c.button);
  // A balance that starts at 4 shows that the reward is added to it and does not replace it: a
  // watched advert leaves 5, a skipped one 4.
  w.store().setInt(keys::kDiamanten, 4);
  EXPECT_EQ(w.adMob().status, AdMob::kIdle);
  // The advert for the unit is already created when the panel starts; the tap below is what has it
  // loaded.
  EXPECT_EQ(w.fakes().adverts().rewardedUnits(),
            std::vector<std::string>{w.fakes().services().config().rewardedUnitId});

  ASSERT_TRUE(w.click(c.button));
  EXPECT_EQ(w.caption(), "...");
  EXPECT_FALSE(w.enabled());
  EXPECT_EQ(w.adMob().status, AdMob::kLoading);
  EXPECT_EQ(w.fakes().adverts().loadCount(), 1);

  // One frame short of the loading time nothing may have changed yet, so the single step further
  // down pins the arrival to its exact frame.
  w.step(kFakeAdLoadFrames - 1);
  EXPECT_EQ(w.caption(), "...");
  EXPECT_EQ(w.fakes().adverts().showCount(), 0);
  w.step();  // loaded: shown at once, without a second tap
  EXPECT_EQ(w.caption(), "Play");
  EXPECT_TRUE(w.enabled());
  EXPECT_EQ(w.adMob().status, AdMob::kLoaded);
  EXPECT_EQ(w.fakes().adverts().showCount(), 1);
  EXPECT_TRUE(w.messages().empty());

  w.step(c.framesShown);
  EXPECT_EQ(w.diamanten(), 4 + c.diamonds);
  EXPECT_EQ(w.messages(), c.messages);
  EXPECT_TRUE(w.logHas("HandleRewardedAdClosed event received"));

  // A shown advert is no longer loaded: another tap shows nothing.
  ASSERT_TRUE(w.click(c.button));
  // A whole watching time would be enough for a second showing to finish and pay, so the unchanged
  // balance means something.
  w.step(kFakeAdWatchFrames);
  EXPECT_EQ(w.fakes().adverts().showCount(), 1);
  EXPECT_EQ(w.diamanten(), 4 + c.diamonds);
}

// Skipping pays nothing but still closes the panel. NoPanelRecorded is the reverse: with Ursprung
// at 0 the diamond is paid, yet neither close message is sent.
INSTANTIATE_TEST_SUITE_P(
    Cases, RewardedAdvert,
    ::testing::Values(
        RewardCase{"WatchedFromLevelEnd",
                   FakeAdMode::Fill,
                   keys::kUrsprungLevelEnd,
                   kLevelEnd,
                   1,
                   kFakeAdWatchFrames,
                   {"Lander got CloseHighscore"}},
        RewardCase{"SkippedFromLevelEnd",
                   FakeAdMode::Skip,
                   keys::kUrsprungLevelEnd,
                   kLevelEnd,
                   0,
                   kFakeAdSkipFrames,
                   {"Lander got CloseHighscore"}},
        RewardCase{"WatchedFromRunEnd",
                   FakeAdMode::Fill,
                   keys::kUrsprungRunEnd,
                   kRunEnd,
                   1,
                   kFakeAdWatchFrames,
                   {"Lander got CloseHighscoreLander"}},
        RewardCase{"SkippedFromRunEnd",
                   FakeAdMode::Skip,
                   keys::kUrsprungRunEnd,
                   kRunEnd,
                   0,
                   kFakeAdSkipFrames,
                   {"Lander got CloseHighscoreLander"}},
        RewardCase{"NoPanelRecorded", FakeAdMode::Fill, 0, kLevelEnd, 1, kFakeAdWatchFrames, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RewardedAdvert, TheRewardIsLoggedAsTheNetworkSaysButAlwaysPaysOneDiamond) {
  RewardedWorld w(FakeAdMode::Fill, keys::kUrsprungRunEnd, kRunEnd);
  w.fakes().adverts().setReward({2.5, "Diamonds"});
  w.click(kRunEnd);
  w.step(kFakeAdLoadFrames + kFakeAdWatchFrames);
  // The network's 2.5 reaches the log only; the balance goes from 0 to 1.
  EXPECT_EQ(w.diamanten(), 1);
  EXPECT_TRUE(w.logHas("HandleRewardedAdRewarded event received for 2.5 Diamonds"));
  EXPECT_TRUE(w.logHas("HandleRewardedAdLoaded event received"));
  EXPECT_TRUE(w.logHas("HandleRewardedAdOpening event received"));
}

TEST(RewardedAdvert, ATapWhileLoadingAsksForNothingMore) {
  RewardedWorld w(FakeAdMode::None, keys::kUrsprungLevelEnd, kLevelEnd);
  w.click(kLevelEnd);
  w.step(3);
  // send() calls the handler without going through the button, which is off by now, so this checks
  // that the component itself refuses a second load. FakeAdMode::None keeps the first one open all
  // the while.
  w.engine().send(w.object(kLevelEnd), "UserChoseToWatchAd");
  w.step(100);
  EXPECT_EQ(w.fakes().adverts().loadCount(), 1);
  EXPECT_EQ(w.caption(), "...");
  EXPECT_FALSE(w.enabled());
}

struct FailureCase {
  const char* language;
  const char* caption;
};

class RewardedAdvertFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(RewardedAdvertFailure, ShowsTheFailureInThePlayersLanguageAndKeepsTheButtonOff) {
  RewardedWorld w(FakeAdMode::Fail, keys::kUrsprungRunEnd, kRunEnd, GetParam().language);
  w.click(kRunEnd);
  w.step(kFakeAdLoadFrames);
  EXPECT_EQ(w.caption(), GetParam().caption);
  EXPECT_FALSE(w.enabled());
  // A failure leaves the status at kLoading instead of returning it to kIdle, although no advert
  // is on its way any more.
  EXPECT_EQ(w.adMob().status, AdMob::kLoading);
  EXPECT_TRUE(
      w.logHas("HandleRewardedAdFailedToLoad event received with message: No fill: the "
               "network had no advert for this request"));

  // No second load in this scene, whatever asks for one; nothing is paid or closed.
  w.fakes().adverts().setMode(FakeAdMode::Fill);
  EXPECT_FALSE(w.click(kRunEnd));
  w.engine().send(w.object(kRunEnd), "UserChoseToWatchAd");
  w.step(kFakeAdLoadFrames + kFakeAdWatchFrames);
  EXPECT_EQ(w.fakes().adverts().loadCount(), 1);
  EXPECT_EQ(w.caption(), GetParam().caption);
  EXPECT_EQ(w.diamanten(), 0);
  EXPECT_TRUE(w.messages().empty());
}

// "en-GB" and "de_AT" check that a region after the language, joined by a hyphen or an underscore,
// still leads to that language's text.
INSTANTIATE_TEST_SUITE_P(Languages, RewardedAdvertFailure,
                         ::testing::Values(FailureCase{"en", "failed"},
                                           FailureCase{"en-GB", "failed"},
                                           FailureCase{"de", "Fehlgeschlagen"},
                                           FailureCase{"de_AT", "Fehlgeschlagen"}));

TEST(RewardedAdvert, ALaterSceneNeverHearsFromTheAdvertOfAnEarlierOne) {
  RewardedWorld w(FakeAdMode::Fill, keys::kUrsprungLevelEnd, kLevelEnd);
  w.click(kLevelEnd);
  // The scene has to change after the showing has begun and before it closes, so the wait goes
  // only 5 frames past the loading time.
  w.step(kFakeAdLoadFrames + 5);  // the advert is playing
  ASSERT_EQ(w.fakes().adverts().showCount(), 1);
  w.load("Video");  // a new scene with its own lander
  w.step(kFakeAdWatchFrames);
  // The watching time has passed in the new scene, so the old advert would have closed by now had
  // it lived on.
  EXPECT_EQ(w.fakes().adverts().liveAdverts(), 0);
  EXPECT_FALSE(w.logHas("HandleRewardedAdClosed event received"));
  EXPECT_TRUE(w.messages().empty());
}

TEST(RewardedAdvert, EachSceneStartsIdleWithAnAdvertOfItsOwn) {
  RewardedWorld w(FakeAdMode::Fill, keys::kUrsprungLevelEnd, kLevelEnd);
  w.click(kLevelEnd);
  w.step(kFakeAdLoadFrames + kFakeAdWatchFrames);
  w.load("Rewarded");
  w.show("PanelHighscore");
  w.step();
  EXPECT_EQ(w.adMob().status, AdMob::kIdle);
  EXPECT_EQ(w.caption(), "Video laden");
  // Two units were created over the two scenes but only one is alive, since the first advert went
  // with its scene.
  EXPECT_EQ(w.fakes().adverts().rewardedUnits().size(), 2u);
  EXPECT_EQ(w.fakes().adverts().liveAdverts(), 1);
}

}  // namespace
}  // namespace orbitrek::test
