/*
 * Tests a component that records a scene as numbered screenshots. Loading the scene picks and
 * creates a free folder and sets the engine's capture frame rate; after that one screenshot is
 * taken per frame. With that rate set, game time advances by a fixed amount per frame, however
 * long the frame really took. A fake screen capture lists the folders and pictures, and the tests
 * compare these lists with the engine's clock and frame count.
 */
#include "social/screen_movie.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "ads/services_world.h"

namespace orbitrek::test {
namespace {

struct FolderCase {
  const char* name;
  std::vector<std::string> existing;
  std::string used;
};

class ScreenMovieFolder : public ::testing::TestWithParam<FolderCase> {};

// The existing folders are registered before the load, because the free name is chosen while the
// scene starts.
TEST_P(ScreenMovieFolder, EachRunWritesIntoAFolderOfItsOwn) {
  ServicesWorld w("social");
  for (const auto& folder : GetParam().existing)
    w.fakes().screenCapture().addExistingDirectory(folder);
  w.load("Movie");
  EXPECT_EQ(w.component<ScreenMovie>("Recorder").realFolder, GetParam().used);
  EXPECT_EQ(w.fakes().screenCapture().createdDirectories(),
            std::vector<std::string>{GetParam().used});
}

// The names are tried in order: the plain one, then with 1, then with 2. In the last row the plain
// name is free, so it is used although a numbered folder exists.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScreenMovieFolder,
    ::testing::Values(
        FolderCase{"FirstRun", {}, "ScreenshotMovieOutput"},
        FolderCase{"SecondRun", {"ScreenshotMovieOutput"}, "ScreenshotMovieOutput1"},
        FolderCase{"ThirdRun",
                   {"ScreenshotMovieOutput", "ScreenshotMovieOutput1"},
                   "ScreenshotMovieOutput2"},
        // The first free name in the sequence, not one past the highest.
        FolderCase{"GapInTheSequence",
                   {"ScreenshotMovieOutput", "ScreenshotMovieOutput2"},
                   "ScreenshotMovieOutput1"},
        FolderCase{"OnlyANumberedOneLeft", {"ScreenshotMovieOutput1"}, "ScreenshotMovieOutput"}),
    [](const auto& info) { return std::string(info.param.name); });

// The folder created by the first load counts as taken for the second, even within one run of the
// engine.
TEST(ScreenMovie, TheSameSceneTwiceRecordsIntoTwoFolders) {
  ServicesWorld w("social");
  w.load("Movie");
  w.load("Movie");
  EXPECT_EQ(w.fakes().screenCapture().createdDirectories(),
            (std::vector<std::string>{"ScreenshotMovieOutput", "ScreenshotMovieOutput1"}));
}

struct ClockCase {
  double realSeconds;  // how long each frame really took
};

class ScreenMovieClock : public ::testing::TestWithParam<ClockCase> {};

TEST_P(ScreenMovieClock, TwoHundredFiftyFramesAreTenSecondsOfGameTime) {
  ServicesWorld w("social");
  w.load("Movie");
  EXPECT_EQ(w.engine().time().captureFramerate, 25);
  // At 25 frames per second a frame is 0.04 s of game time, so 250 frames give 10 s and two
  // physics steps fall into each.
  for (int i = 0; i < 250; ++i) w.engine().runFrame(GetParam().realSeconds);
  EXPECT_NEAR(w.engine().time().time, 10.0, 1e-9);
  EXPECT_EQ(w.engine().time().fixedStepCount, 500);  // 50 physics steps per game second
  EXPECT_EQ(w.fakes().screenCapture().captures().size(), 250u);
}

// The same 250 frames really last 0.25 s, 5 s and 62.5 s, so the clock is tried both faster and
// slower than real time.
INSTANTIATE_TEST_SUITE_P(RealFrameTimes, ScreenMovieClock,
                         ::testing::Values(ClockCase{0.001}, ClockCase{0.02}, ClockCase{0.25}));

TEST(ScreenMovie, TheClockFollowsRealTimeAgainAfterTheRecordingScene) {
  ServicesWorld w("social");
  w.load("Movie");
  w.step(10);
  w.load("MainMenu");
  // A rate of 0 lets the clock follow real time again; left at 25, the frame of 0.1 s below would
  // count as 0.04 s.
  EXPECT_EQ(w.engine().time().captureFramerate, 0);
  double before = w.engine().time().time;
  w.engine().runFrame(0.1);
  EXPECT_NEAR(w.engine().time().time - before, 0.1, 1e-9);
  // Still the ten of the recording scene: the frame run in the menu added none.
  EXPECT_EQ(w.fakes().screenCapture().captures().size(), 10u);
}

TEST(ScreenMovie, OneScreenshotPerFrameNamedByTheFrameCount) {
  ServicesWorld w("social");
  w.fakes().screenCapture().addExistingDirectory("ScreenshotMovieOutput");
  w.load("Movie");
  w.step(3);
  const auto& captures = w.fakes().screenCapture().captures();
  // The count now stands at the last of the three frames, so the first is two back.
  int64_t first = w.engine().time().frameCount - 2;
  ASSERT_EQ(captures.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(captures[i].path, ScreenMovie::shotPath("ScreenshotMovieOutput1", first + i));
    EXPECT_EQ(captures[i].sizeMultiplier, 1);
  }
  // The loop takes its numbers from the engine's count; this line pins the absolute one, so
  // numbering starts at 1 here.
  EXPECT_EQ(captures[0].path, "ScreenshotMovieOutput1/shot 0001.png");
}

TEST(ScreenMovie, SceneFieldsChooseFolderRateAndSize) {
  ServicesWorld w("social");
  w.load("MovieCustom");
  w.step(50);
  // 50 frames make one second, so the rate comes from this scene and not from the 25 of the other
  // one.
  EXPECT_NEAR(w.engine().time().time, 1.0, 1e-9);
  const auto& captures = w.fakes().screenCapture().captures();
  ASSERT_EQ(captures.size(), 50u);
  EXPECT_EQ(captures.back(), (FakeScreenCapture::Capture{"Clips/shot 0050.png", 2}));
}

TEST(ScreenMovie, AFolderThatIsNotAPlainNameRecordsIntoTheDefaultOne) {
  ServicesWorld w("social");
  w.load("MovieElsewhere");  // folder "../../somewhere"
  EXPECT_EQ(w.fakes().screenCapture().createdDirectories(),
            std::vector<std::string>{"ScreenshotMovieOutput"});
  w.step(1);
  // rfind with position 0 looks at the start of the path only, so 0 means the path begins with the
  // default folder.
  EXPECT_EQ(
      w.fakes().screenCapture().captures().back().path.rfind("ScreenshotMovieOutput/shot ", 0), 0u);
}

TEST(ScreenMovie, FileNamesHaveAtLeastFourDigits) {
  struct Row {
    int64_t frame;
    const char* path;
  };
  // Four digits are a minimum width: 37 is padded to 0037, while 12345 keeps its five digits.
  for (Row row : {Row{0, "F/shot 0000.png"}, Row{37, "F/shot 0037.png"},
                  Row{9999, "F/shot 9999.png"}, Row{12345, "F/shot 12345.png"}}) {
    EXPECT_EQ(ScreenMovie::shotPath("F", row.frame), row.path);
  }
}

}  // namespace
}  // namespace orbitrek::test
