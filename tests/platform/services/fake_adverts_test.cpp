#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/services/fakes/fake_services.h"

namespace orbitrek {
namespace {

// Runs frames the way the engine does and writes down, frame by frame, what
// the game was told.
struct AdRun {
  Log log;
  FakeServices fakes{log};
  int frame = 0;
  std::vector<std::string> events;

  void note(const std::string& what) { events.push_back(std::to_string(frame) + " " + what); }
  void runFrames(int count) {
    for (int i = 0; i < count; ++i) {
      ++frame;
      fakes.journal().setFrame(frame);
      fakes.advanceFrame();
    }
  }
};

// A rewarded advert handled as the game's controller does: loaded in frame 0
// and shown the moment it has loaded.
std::vector<std::string> rewardedTimeline(FakeAdMode mode) {
  AdRun run;
  run.fakes.adverts().setMode(mode);
  auto ad = run.fakes.services().adverts().createRewardedAd("test-rewarded-unit");
  ad->setEvents({
      .loaded =
          [&] {
            run.note("loaded");
            ad->show();
          },
      .failedToLoad = [&](const AdError&) { run.note("failedToLoad"); },
      .opened = [&] { run.note("opened"); },
      .failedToShow = [&](const AdError&) { run.note("failedToShow"); },
      .rewarded = [&](const AdReward& r) { run.note("rewarded " + std::to_string(int(r.amount))); },
      .closed = [&] { run.note("closed"); },
  });
  ad->load();
  run.runFrames(200);
  return run.events;
}

// Into a run that the caller looks at afterwards; the advert is released
// at the end, as the game releases a shown one.
void interstitialTimelineInto(AdRun& run) {
  auto ad = run.fakes.services().adverts().createInterstitial("test-interstitial-unit");
  ad->setEvents({
      .loaded =
          [&] {
            run.note("loaded");
            ad->show();
          },
      .failedToLoad = [&](const AdError&) { run.note("failedToLoad"); },
      .opened = [&] { run.note("opened"); },
      .closed = [&] { run.note("closed"); },
      .leftApplication = [&] { run.note("leftApplication"); },
  });
  ad->load();
  run.runFrames(200);
}

std::vector<std::string> interstitialTimeline(FakeAdMode mode) {
  AdRun run;
  run.fakes.adverts().setMode(mode);
  interstitialTimelineInto(run);
  return run.events;
}

using Events = std::vector<std::string>;

struct ModeCase {
  FakeAdMode mode;
  Events rewarded;
  Events interstitial;
};

class FakeAdvertModes : public testing::TestWithParam<ModeCase> {};

TEST_P(FakeAdvertModes, DeliverTheirEventsOnTheFramesTheModeSays) {
  const ModeCase& c = GetParam();
  EXPECT_EQ(rewardedTimeline(c.mode), c.rewarded);
  EXPECT_EQ(interstitialTimeline(c.mode), c.interstitial);
}

// Loaded in frame 10 and shown at once: opened in 11, the end 50 frames after
// the show (watched) or 20 (skipped). The reward comes before the close.
INSTANTIATE_TEST_SUITE_P(
    AllModes, FakeAdvertModes,
    testing::Values(ModeCase{FakeAdMode::Fill,
                             {"10 loaded", "11 opened", "60 rewarded 1", "60 closed"},
                             {"10 loaded", "11 opened", "60 closed"}},
                    ModeCase{FakeAdMode::Skip,
                             {"10 loaded", "11 opened", "30 closed"},
                             {"10 loaded", "11 opened", "30 closed"}},
                    ModeCase{FakeAdMode::Fail, {"10 failedToLoad"}, {"10 failedToLoad"}},
                    ModeCase{FakeAdMode::None, {}, {}}),
    [](const auto& info) { return std::string(fakeAdModeName(info.param.mode)); });

TEST(FakeAdvertNetwork, ShownAdvertNeedsANewLoadAndShowingUnloadedOneFailsToShow) {
  AdRun run;
  auto ad = run.fakes.services().adverts().createRewardedAd("unit");
  ad->setEvents({.loaded = [&] { run.note("loaded"); },
                 .failedToShow = [&](const AdError& e) { run.note("failedToShow " + e.message); },
                 .closed = [&] { run.note("closed"); }});
  ad->show();
  EXPECT_TRUE(run.events.empty()) << "events come on the next frame, never inside the call";
  ad->load();
  run.runFrames(10);
  EXPECT_TRUE(ad->isLoaded());
  ad->show();
  EXPECT_FALSE(ad->isLoaded());
  run.runFrames(50);
  ad->show();
  run.runFrames(1);
  EXPECT_EQ(run.events, (Events{"1 failedToShow The advert is not loaded", "10 loaded", "60 closed",
                                "61 failedToShow The advert is not loaded"}));
  EXPECT_EQ(run.fakes.adverts().loadCount(), 1);
  EXPECT_EQ(run.fakes.adverts().showCount(), 3);
  EXPECT_EQ(run.fakes.adverts().rewardedUnits(), (std::vector<std::string>{"unit"}));
}

TEST(FakeAdvertNetwork, DestroyedAdvertGetsNoMoreEvents) {
  // A scene change destroys the controller and its advert; an event still
  // on its way must not reach the dead controller.
  AdRun run;
  auto ad = run.fakes.services().adverts().createRewardedAd("unit");
  ad->setEvents({.loaded = [&] { run.note("loaded"); }});
  ad->load();
  run.runFrames(5);
  ad.reset();
  run.runFrames(20);
  EXPECT_TRUE(run.events.empty());
  EXPECT_EQ(run.fakes.adverts().liveAdverts(), 0);

  // Destroyed by its own reward handler: the close that follows is dropped.
  auto second = run.fakes.services().adverts().createRewardedAd("unit");
  second->setEvents({.loaded = [&] { second->show(); },
                     .rewarded =
                         [&](const AdReward&) {
                           run.note("rewarded");
                           second.reset();
                         },
                     .closed = [&] { run.note("closed"); }});
  second->load();
  run.runFrames(100);
  EXPECT_EQ(run.events, (Events{"85 rewarded"}));
}

TEST(FakeAdvertNetwork, ModeIsTakenWhenTheLoadIsAskedFor) {
  AdRun run;
  auto ad = run.fakes.services().adverts().createInterstitial("unit");
  ad->setEvents({.loaded = [&] { run.note("loaded"); },
                 .failedToLoad = [&](const AdError&) { run.note("failedToLoad"); }});
  run.fakes.adverts().setMode(FakeAdMode::Fail);
  ad->load();
  run.fakes.adverts().setMode(FakeAdMode::Fill);
  run.runFrames(10);
  ad->load();
  run.runFrames(10);
  EXPECT_EQ(run.events, (Events{"10 failedToLoad", "20 loaded"}));
}

// The second network: initialised in frame 0; the game shows the video as
// soon as the placement is ready, or in frame 100 anyway.
Events videoTimeline(FakeAdMode mode) {
  AdRun run;
  auto& network = run.fakes.videoAdverts();
  network.setMode(mode);
  VideoAdvertNetwork& video = run.fakes.services().videoAdverts();
  video.initialize("test-video-game", true);
  auto finished = [&](VideoResult r) { run.note(std::string(videoResultName(r))); };
  bool shown = false;
  for (int i = 0; i < 150; ++i) {
    run.runFrames(1);
    bool ready = video.isReady("rewardedVideo");
    if (ready && !shown) run.note("ready");
    if (!shown && (ready || run.frame == 100)) {
      video.show("rewardedVideo", finished);
      shown = true;
    } else if (shown && ready && run.events.back().find("ready") == std::string::npos) {
      run.note("ready again");
    }
  }
  EXPECT_TRUE(network.initialized());
  EXPECT_EQ(network.gameId(), "test-video-game");
  EXPECT_TRUE(network.testMode());
  return run.events;
}

TEST(FakeVideoAdvertNetwork, ModesGiveTheirResultsOnTheirFrames) {
  EXPECT_EQ(videoTimeline(FakeAdMode::Fill), (Events{"10 ready", "60 Finished", "70 ready again"}));
  EXPECT_EQ(videoTimeline(FakeAdMode::Skip), (Events{"10 ready", "30 Skipped", "40 ready again"}));
  EXPECT_EQ(videoTimeline(FakeAdMode::Fail), (Events{"101 Failed"}));
  EXPECT_EQ(videoTimeline(FakeAdMode::None), (Events{"101 Failed"}));
}

TEST(FakeVideoAdvertNetwork, NothingIsReadyBeforeInitialiseAndAModeChangeRefetches) {
  AdRun run;
  auto& network = run.fakes.videoAdverts();
  run.runFrames(20);
  EXPECT_FALSE(network.isReady("rewardedVideo"));
  network.setMode(FakeAdMode::None);
  network.initialize("game", false);
  run.runFrames(20);
  EXPECT_FALSE(network.isReady("rewardedVideo"));
  network.setMode(FakeAdMode::Fill);
  run.runFrames(9);
  EXPECT_FALSE(network.isReady("rewardedVideo"));
  run.runFrames(1);
  EXPECT_TRUE(network.isReady("rewardedVideo"));
}

// The journal's entries of one service as "FRAME call" (and the advert kind).
Events journalOf(AdRun& run, const std::string& service) {
  Events entries;
  for (const auto& e : run.fakes.journal().entries()) {
    if (e["service"] != service) continue;
    std::string entry = std::to_string(e["frame"].get<long>()) + " " + e["call"].get<std::string>();
    if (e.contains("advert")) entry += " " + e["advert"].get<std::string>();
    if (e.contains("result")) entry += " " + e["result"].get<std::string>();
    entries.push_back(entry);
  }
  return entries;
}

TEST(FakeServicesJournal, HoldsEveryCallAndEveryAnswerInItsFrame) {
  {
    // An interstitial loaded and shown: what the game asked and was told.
    AdRun run;
    interstitialTimelineInto(run);
    EXPECT_EQ(journalOf(run, "adverts"),
              (Events{"0 load interstitial", "10 loaded interstitial", "10 show interstitial",
                      "11 opened interstitial", "60 closed interstitial"}));
  }
  {
    // A load that fails, and a rewarded advert shown before it was loaded.
    AdRun run;
    run.fakes.adverts().setMode(FakeAdMode::Fail);
    auto ad = run.fakes.services().adverts().createRewardedAd("unit");
    ad->load();
    ad->show();
    run.runFrames(12);
    EXPECT_EQ(journalOf(run, "adverts"),
              (Events{"0 load rewarded", "0 show rewarded", "1 failedToShow rewarded",
                      "10 failedToLoad rewarded"}));
  }
  {
    // The second network: ready, shown, finished.
    AdRun run;
    auto& video = run.fakes.services().videoAdverts();
    video.initialize("game", true);
    run.runFrames(10);
    video.show("rewardedVideo", nullptr);
    run.runFrames(50);
    EXPECT_EQ(journalOf(run, "videoAdverts"),
              (Events{"0 initialize", "10 ready", "10 show", "60 finished Finished"}));
  }
  {
    // Signed out: a submission fails and a leaderboard shows nothing.
    AdRun run;
    run.fakes.services().gameServices().submitScore(120, "Earth", nullptr);
    run.fakes.services().gameServices().showLeaderboard("Earth");
    run.runFrames(1);
    const auto& entries = run.fakes.journal().entries();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0]["call"], "submitScore");
    EXPECT_EQ(entries[1]["call"], "showLeaderboard");
    EXPECT_EQ(entries[1]["shown"], false);
    EXPECT_EQ(entries[2]["call"], "submitAnswer");
    EXPECT_EQ(entries[2]["frame"], 1);
    EXPECT_EQ(entries[2]["error"], "NotSignedIn");
  }
}

}  // namespace
}  // namespace orbitrek
