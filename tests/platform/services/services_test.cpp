#include "platform/services/services.h"

#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/services/fakes/fake_services.h"

namespace orbitrek {
namespace {

bool logHas(const Log& log, const std::string& piece) {
  for (const auto& line : log.lines()) {
    if (line.find(piece) != std::string::npos) return true;
  }
  return false;
}

TEST(Services, MissingServicesAreNoOpsThatLogAndStillAnswerLater) {
  Log log;
  Services services(log);

  services.gameServices().showLeaderboard("Earth");
  services.shareSheet().share("Orbitrek", "Have a look");
  services.analytics().customEvent("Mars");
  services.screenCapture().captureScreen("ScreenshotMovieOutput/shot 0001.png", 1);
  EXPECT_TRUE(services.urlOpener().open("https://orbitrek.example/privacy"));
  services.appFacts().requestQuit();
  EXPECT_EQ(log.lines().size(), 6u);
  EXPECT_TRUE(logHas(log, "No game services: showLeaderboard \"Earth\" ignored"));
  EXPECT_TRUE(logHas(log, "No URL opener: \"https://orbitrek.example/privacy\" not opened"));
  EXPECT_TRUE(services.appFacts().quitRequested()) << "the engine can still end the program";

  // Questions asked every frame log once.
  log.clear();
  for (int i = 0; i < 5; ++i) {
    EXPECT_FALSE(services.videoAdverts().isReady("rewardedVideo"));
    EXPECT_FALSE(services.gameServices().isSignedIn());
  }
  EXPECT_EQ(log.lines().size(), 2u);

  // A call back still comes, as a failure, and only after the frame moves on.
  std::vector<std::string> answers;
  services.gameServices().signIn([&](bool ok) { answers.push_back(ok ? "signed in" : "no"); });
  services.gameServices().submitScore(120, "Moon", [&](bool ok, GameServicesError e) {
    answers.push_back(std::string(ok ? "posted " : "failed ") +
                      std::string(gameServicesErrorName(e)));
  });
  services.videoAdverts().show(
      "rewardedVideo", [&](VideoResult r) { answers.push_back(std::string(videoResultName(r))); });
  auto ad = services.adverts().createRewardedAd(services.config().rewardedUnitId);
  ad->setEvents({.failedToLoad = [&](const AdError& e) { answers.push_back(e.message); }});
  ad->load();
  EXPECT_TRUE(answers.empty());
  services.advanceFrame();
  EXPECT_EQ(answers,
            (std::vector<std::string>{"no", "failed NotSignedIn", "Failed", "No advert network"}));
}

TEST(Services, RefusedAddressIsRefusedWhateverOpenerIsInstalled) {
  Log log;
  Services services(log);
  EXPECT_FALSE(services.urlOpener().open("file:///etc/passwd"));
  EXPECT_TRUE(logHas(log, "Refused to open \"file:///etc/passwd\""));
  EXPECT_FALSE(logHas(log, "not opened"));
}

TEST(Services, AdvanceFrameMovesTheFakesOnThenDeliversWhatTheyPosted) {
  Log log;
  FakeServices fakes(log);
  GameServices& client = fakes.services().gameServices();
  std::vector<std::string> seen;
  client.signIn([&](bool ok) { seen.push_back(ok ? "in" : "out"); });
  EXPECT_FALSE(client.isSignedIn());
  fakes.advanceFrame();
  EXPECT_EQ(seen, (std::vector<std::string>{"in"})) << "answered in the very next frame";
  EXPECT_TRUE(client.isSignedIn());

  // Work handed over from a network thread arrives with the same frame.
  fakes.services().mainThread().post([&] { seen.push_back("from a network thread"); });
  fakes.advanceFrame();
  EXPECT_EQ(seen.back(), "from a network thread");
}

TEST(Services, ThrowingCallbackIsLoggedAndTheOthersStillRun) {
  Log log;
  Services services(log);
  int ran = 0;
  services.mainThread().post([] { throw std::runtime_error("no such panel"); });
  services.mainThread().post([&] { ++ran; });
  services.advanceFrame();
  EXPECT_EQ(ran, 1);
  EXPECT_TRUE(logHas(log, "A service callback failed: no such panel"));
}

TEST(Services, InstallingNothingPutsTheStandInBack) {
  Log log;
  FakeServices fakes(log);
  Services& services = fakes.services();
  services.analytics().customEvent("Lander2");
  EXPECT_EQ(fakes.analytics().events().size(), 1u);
  EXPECT_TRUE(log.lines().empty());
  services.setAnalytics(nullptr);
  services.analytics().customEvent("Lander3");
  EXPECT_TRUE(logHas(log, "No analytics: event \"Lander3\" dropped"));
}

TEST(FakeGameServices, SignInScoresAndBoardsAsScripted) {
  Log log;
  FakeServices fakes(log);
  FakeGameServices& fake = fakes.gameServices();
  GameServices& client = fakes.services().gameServices();
  std::vector<std::string> seen;
  auto onSubmit = [&](bool ok, GameServicesError e) {
    seen.push_back(std::string(ok ? "ok" : "fail ") +
                   (ok ? "" : std::string(gameServicesErrorName(e))));
  };

  fake.setSignInSucceeds(false);
  client.signIn([&](bool ok) { seen.push_back(ok ? "in" : "declined"); });
  client.submitScore(500, "Earth", onSubmit);
  client.showLeaderboard("Earth");
  fakes.advanceFrame();
  EXPECT_FALSE(client.isSignedIn());

  fake.setSignInSucceeds(true);
  client.signIn([&](bool ok) { seen.push_back(ok ? "in" : "declined"); });
  fakes.advanceFrame();
  client.submitScore(-3, "Lander1", onSubmit);  // a signed value stays signed
  client.showLeaderboard("Lander1");
  fake.setSubmitError(GameServicesError::NetworkFailure);
  client.submitScore(900, "Moon", onSubmit);
  fakes.advanceFrame();

  EXPECT_EQ(seen, (std::vector<std::string>{"declined", "fail NotSignedIn", "in", "ok",
                                            "fail NetworkFailure"}));
  EXPECT_EQ(fake.signInAttempts(), 2);
  EXPECT_EQ(fake.submitAttempts(), 3);
  EXPECT_EQ(fake.submittedScores(), (std::vector<FakeGameServices::Score>{{-3, "Lander1"}}));
  EXPECT_EQ(fake.shownBoards(), (std::vector<std::string>{"Lander1"}));
}

TEST(FakeAnalytics, RecordsEveryEventInOrderWithItsData) {
  Log log;
  FakeServices fakes(log);
  Analytics& analytics = fakes.services().analytics();
  analytics.customEvent("Level905");
  analytics.levelStart("905", 7, {{"coins", 120}, {"deaths", 3}});
  analytics.levelComplete("905", 7,
                          {{"Restcoin", 0}, {"Restzeit", 12}, {"Tank", 40}, {"Huelle", 50}});
  analytics.tutorialStart("0");
  analytics.tutorialStep(2, "0");
  analytics.tutorialComplete("0");
  analytics.firstInteraction("0");
  analytics.customEvent("Mars", {{"event", "not the name"}});

  const auto expected = nlohmann::json::parse(R"([
    {"event": "Level905"},
    {"event": "level_start", "level": "905", "buildIndex": 7, "coins": 120, "deaths": 3},
    {"event": "level_complete", "level": "905", "buildIndex": 7,
     "Restcoin": 0, "Restzeit": 12, "Tank": 40, "Huelle": 50},
    {"event": "tutorial_start", "tutorialId": "0"},
    {"event": "tutorial_step", "step": 2, "tutorialId": "0"},
    {"event": "tutorial_complete", "tutorialId": "0"},
    {"event": "first_interaction", "actionId": "0"},
    {"event": "Mars"}
  ])");
  EXPECT_EQ(nlohmann::json(fakes.analytics().events()), expected);
}

TEST(FakeServices, RecordWhatTheyWereAskedAndAnswerAsSet) {
  Log log;
  FakeServices fakes(log);
  Services& services = fakes.services();
  services.shareSheet().share("Orbitrek", "Land on five planets: https://x.example");
  EXPECT_EQ(fakes.shareSheet().shared(),
            (std::vector<FakeShareSheet::Shared>{
                {"Orbitrek", "Land on five planets: https://x.example"}}));

  fakes.screenCapture().addExistingDirectory("ScreenshotMovieOutput");
  EXPECT_TRUE(services.screenCapture().directoryExists("ScreenshotMovieOutput"));
  EXPECT_FALSE(services.screenCapture().createDirectory("ScreenshotMovieOutput"));
  EXPECT_TRUE(services.screenCapture().createDirectory("ScreenshotMovieOutput1"));
  services.screenCapture().captureScreen("ScreenshotMovieOutput1/shot 0037.png", 2);
  EXPECT_EQ(fakes.screenCapture().createdDirectories(),
            (std::vector<std::string>{"ScreenshotMovieOutput1"}));
  EXPECT_EQ(fakes.screenCapture().captures(),
            (std::vector<FakeScreenCapture::Capture>{{"ScreenshotMovieOutput1/shot 0037.png", 2}}));

  AppFacts& app = services.appFacts();
  EXPECT_EQ(app.systemLanguage(), "en");
  EXPECT_EQ(app.applicationId(), services.config().applicationId);
  fakes.appFacts().setLanguage("de");
  fakes.appFacts().setVersion("2.3");
  EXPECT_TRUE(isGermanLanguage(app.systemLanguage()));
  EXPECT_EQ(app.versionString(), "2.3");
  EXPECT_FALSE(app.quitRequested());
  app.requestQuit();
  EXPECT_EQ(fakes.appFacts().quitRequests(), 1);
  EXPECT_TRUE(log.lines().empty());
}

TEST(AppFacts, GermanIsRecognisedInAnyRegionAndNothingElseIs) {
  for (const char* code : {"de", "DE", "de_DE", "de-AT", "de_CH.UTF-8"}) {
    EXPECT_TRUE(isGermanLanguage(code)) << code;
  }
  for (const char* code : {"", "d", "en", "en_DE", "dem", "nl", "fr-DE"}) {
    EXPECT_FALSE(isGermanLanguage(code)) << code;
  }
}

}  // namespace
}  // namespace orbitrek
