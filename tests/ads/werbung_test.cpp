/*
 * Checks the video adverts of a second network, which pay two diamonds when watched to the end and
 * nothing when skipped, missing or failed. The fixture scene "Video" has the component on the
 * lander's platform, "VideoMenu" has it on a button; tests start a video by sending ShowAd to the
 * object or by clicking that button. Videos are fetched without being asked for, so a test first
 * steps through the loading time. A video that is playing outlives its scene, and its result then
 * arrives in the next one.
 */
#include "ads/werbung.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "ads/services_world.h"

namespace orbitrek::test {
namespace {

const std::string kLevelVideo = "Plattform/Lander";
const std::string kMenuVideo = "Canvas/ButtonVideo";

struct VideoCase {
  const char* name;
  std::string scene;  // "Video": on the lander's platform; "VideoMenu": with a menu controller
  FakeAdMode mode;
  int leben;
  int framesPlaying;
  int diamonds;  // paid
  std::vector<std::string> messages;
  std::string logLine;  // "" for none
};

class SecondNetworkVideo : public ::testing::TestWithParam<VideoCase> {};

TEST_P(SecondNetworkVideo, PaysTwoDiamondsOnlyForAFinishedVideo) {
  const VideoCase& c = GetParam();
  ServicesWorld w("ads");
  w.fakes().videoAdverts().setMode(c.mode);
  w.store().setInt(keys::kDiamanten, 10);
  w.store().setInt(keys::kLeben, c.leben);
  w.load(c.scene);
  // The fetch has to finish before ShowAd is sent, or there would be no video to play;
  // NothingEverReady and FetchesFail cover that situation.
  w.step(kFakeAdLoadFrames);

  const std::string at = c.scene == "Video" ? kLevelVideo : kMenuVideo;
  w.engine().send(w.object(at), "ShowAd");
  w.step(c.framesPlaying);
  EXPECT_EQ(w.diamanten(), 10 + c.diamonds);
  EXPECT_EQ(w.messages(), c.messages);
  if (!c.logLine.empty()) {
    EXPECT_TRUE(w.logHas(c.logLine));
  }
  // A row that expects no message must get none because nothing was sent; a send that merely found
  // no receiver would leave this line.
  EXPECT_FALSE(w.logHas("send: no receiver for UpdateDiamanten on Menue"));
}

const char* const kSkipped = "The player skipped the video - DO NOT REWARD!";

// The menu is told to refresh only when kLeben is 0: the same finished video with kLeben at 3 pays
// its two diamonds silently. Without a menu in the scene the payment is the same.
INSTANTIATE_TEST_SUITE_P(
    Cases, SecondNetworkVideo,
    ::testing::Values(
        VideoCase{"FinishedInMenuOutsideARun",
                  "VideoMenu",
                  FakeAdMode::Fill,
                  0,
                  kFakeAdWatchFrames,
                  2,
                  {"Menue got UpdateDiamanten"},
                  ""},
        VideoCase{"FinishedInMenuDuringARun",
                  "VideoMenu",
                  FakeAdMode::Fill,
                  3,
                  kFakeAdWatchFrames,
                  2,
                  {},
                  ""},
        VideoCase{
            "FinishedWithoutAMenu", "Video", FakeAdMode::Fill, 0, kFakeAdWatchFrames, 2, {}, ""},
        VideoCase{"Skipped", "VideoMenu", FakeAdMode::Skip, 0, kFakeAdSkipFrames, 0, {}, kSkipped},
        VideoCase{"SkippedOnThePlatform",
                  "Video",
                  FakeAdMode::Skip,
                  2,
                  kFakeAdSkipFrames,
                  0,
                  {},
                  kSkipped},
        VideoCase{"NothingEverReady", "Video", FakeAdMode::None, 0, kFakeAdWatchFrames, 0, {}, ""},
        VideoCase{"FetchesFail", "VideoMenu", FakeAdMode::Fail, 0, kFakeAdWatchFrames, 0, {}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SecondNetworkVideo, StartsTheNetworkInTestModeWithTheConfiguredIds) {
  ServicesWorld w("ads");
  w.load("Video");
  FakeVideoAdvertNetwork& network = w.fakes().videoAdverts();
  const Config& config = w.fakes().services().config();
  EXPECT_TRUE(network.initialized());
  EXPECT_TRUE(network.testMode());
  EXPECT_EQ(network.gameId(), config.videoGameId);
  w.step(kFakeAdLoadFrames);
  w.engine().send(w.object(kLevelVideo), "ShowAd");
  // The scene's own placement wins over the configured one.
  w.load("VideoMenu");
  // The first video is still playing when the scene changes, so its end and the next fetch both
  // have to pass before the button can be clicked.
  w.step(kFakeAdWatchFrames + kFakeAdLoadFrames);
  w.click(kMenuVideo);
  EXPECT_EQ(network.shownPlacements(),
            (std::vector<std::string>{config.videoPlacementId, "menuVideo"}));
}

TEST(SecondNetworkVideo, AButtonOnItsObjectStartsItAndIsOnExactlyWhileAVideoIsReady) {
  ServicesWorld w("ads");
  w.load("VideoMenu");
  Button& button = w.button(kMenuVideo);
  w.step(kFakeAdLoadFrames - 1);
  EXPECT_FALSE(button.interactable);
  EXPECT_FALSE(w.click(kMenuVideo));
  w.step();
  EXPECT_TRUE(button.interactable);

  ASSERT_TRUE(w.click(kMenuVideo));
  w.step();
  EXPECT_FALSE(button.interactable);  // playing
  // Together with the step above this makes exactly kFakeAdWatchFrames since the click, the frame
  // in which the video ends and pays.
  w.step(kFakeAdWatchFrames - 1);
  EXPECT_EQ(w.diamanten(), 2);
  EXPECT_FALSE(button.interactable);  // the next video is being fetched
  w.step(kFakeAdLoadFrames);
  EXPECT_TRUE(button.interactable);
  EXPECT_EQ(w.fakes().videoAdverts().shownPlacements().size(), 1u);
}

TEST(SecondNetworkVideo, AnUnsupportedNetworkIsNeverStartedAndShowsNothing) {
  ServicesWorld w("ads");
  // This has to come before load(), because the component starts the network as its scene starts.
  w.fakes().videoAdverts().setSupported(false);
  w.load("VideoMenu");
  // Three loading times are more than a running network needs to have a video ready, so a showing
  // cannot be absent merely for lack of time.
  w.step(kFakeAdLoadFrames * 3);
  w.engine().send(w.object(kMenuVideo), "ShowAd");
  w.step(kFakeAdWatchFrames);
  EXPECT_FALSE(w.fakes().videoAdverts().initialized());
  EXPECT_TRUE(w.fakes().videoAdverts().shownPlacements().empty());
  EXPECT_FALSE(w.button(kMenuVideo).interactable);
  EXPECT_EQ(w.diamanten(), 0);
}

// The lander wraps the level up while the video plays, so the result
// usually arrives in the next scene; it pays all the same and refreshes the
// menu that is on screen by then.
struct LaterSceneCase {
  const char* name;
  std::string nextScene;
  std::vector<std::string> messages;
};

class VideoEndingInALaterScene : public ::testing::TestWithParam<LaterSceneCase> {};

TEST_P(VideoEndingInALaterScene, StillPaysAndReachesOnlyTheSceneOnScreen) {
  ServicesWorld w("ads");
  w.load("Video");
  w.step(kFakeAdLoadFrames);
  w.engine().send(w.object(kLevelVideo), "ShowAd");
  w.step(5);
  w.load(GetParam().nextScene);
  w.step(kFakeAdWatchFrames);
  EXPECT_EQ(w.diamanten(), 2);
  EXPECT_EQ(w.messages(), GetParam().messages);
}

// No kLeben is stored here, so it reads as 0 and the menu gets its refresh. AnotherLevel brings in
// a second component of the same kind while the video plays; the balance of 2, not 4, shows that
// the result is paid once.
INSTANTIATE_TEST_SUITE_P(
    Scenes, VideoEndingInALaterScene,
    ::testing::Values(LaterSceneCase{"Menu", "VideoMenu", {"Menue got UpdateDiamanten"}},
                      LaterSceneCase{"Empty", "Empty", {}},
                      LaterSceneCase{"AnotherLevel", "Video", {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orbitrek::test
