#include "desktop/local_services.h"

#include <SDL_image.h>

#include <fstream>
#include <gtest/gtest.h>

#include "desktop/desktop_support.h"

namespace orbitrek {
namespace {

using testing::ScratchDir;

TEST(SystemUrlOpener, OpensOnlyWebAddresses) {
  Log log;
  Notices notices;
  std::vector<std::string> handed;
  SystemUrlOpener opener(notices, log, testing::gameTexts("en"), [&](const std::string& url) {
    handed.push_back(url);
    return true;
  });
  EXPECT_TRUE(opener.open("https://orbitrek.example/privacy"));
  EXPECT_TRUE(opener.open("http://orbitrek.example/feedback/en?level=Earth%2003"));
  // The refused rows cover other schemes, no scheme at all, a space inside the address, a leading
  // dash that a command line could read as an option, and an empty string.
  for (const char* bad :
       {"file:///etc/passwd", "javascript:alert(1)", "orbitrek.example", "https://a b.example",
        "ftp://orbitrek.example", "-https://orbitrek.example", ""})
    EXPECT_FALSE(opener.open(bad)) << bad;
  // Refused addresses never reach the callback, and accepted ones arrive unchanged, with %20 still
  // encoded.
  EXPECT_EQ(handed,
            (std::vector<std::string>{"https://orbitrek.example/privacy",
                                      "http://orbitrek.example/feedback/en?level=Earth%2003"}));
  EXPECT_FALSE(notices.texts().empty());
}

TEST(SystemUrlOpener, TellsThePlayerInTheirLanguage) {
  struct Case {
    const char* language;
    bool opens;
    const char* notice;
  };
  const Case cases[] = {
      {"en", true, "Opened in your browser"},
      {"de", true, "Im Browser geöffnet"},
      {"de", false, "Der Browser ließ sich nicht öffnen"},
  };
  for (const Case& c : cases) {
    Log log;
    Notices notices;
    // The callback's result stands for the browser's: false must turn the notice into the failure
    // text, and exactly one notice is shown.
    SystemUrlOpener opener(notices, log, testing::gameTexts(c.language),
                           [&](const std::string&) { return c.opens; });
    opener.open("https://orbitrek.example/privacy");
    EXPECT_EQ(notices.texts(), std::vector<std::string>{c.notice});
  }
}

TEST(FileAnalytics, WritesOneJsonLinePerEvent) {
  ScratchDir dir("analytics");
  Log log;
  {
    FileAnalytics analytics(dir / "analytics.jsonl", log);
    analytics.levelStart("Level901", 7, {{"lander", 2}});
    // The quotes in the name have to be escaped in the file; parsing the line below gives them
    // back.
    analytics.customEvent("bought \"Lander3\"", {{"coins", 1500}});
  }
  {
    FileAnalytics again(dir / "analytics.jsonl", log);  // a second run appends
    again.tutorialStep(3, "tutorial");
  }
  std::ifstream in(dir / "analytics.jsonl");
  std::vector<nlohmann::json> events;
  for (std::string line; std::getline(in, line);) events.push_back(nlohmann::json::parse(line));
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0]["event"], "level_start");
  EXPECT_EQ(events[0]["level"], "Level901");
  // An event's own values sit beside the fixed fields at the top level of the object.
  EXPECT_EQ(events[0]["lander"], 2);
  EXPECT_EQ(events[1]["event"], "bought \"Lander3\"");
  EXPECT_EQ(events[2]["event"], "tutorial_step");
  for (const auto& e : events) EXPECT_TRUE(e.contains("time"));
}

TEST(FileAnalytics, AnUnwritableFileDropsEventsAfterOneLine) {
  ScratchDir dir("analytics-bad");
  Log log;
  FileAnalytics analytics(dir / "missing/folder/analytics.jsonl", log);
  analytics.customEvent("a");
  analytics.customEvent("b");
  // Two events are lost but only the first failure is logged, so a long game does not fill the
  // log.
  EXPECT_EQ(log.lines().size(), 1u);
}

TEST(PngScreenCapture, SavesTheDrawnFrameScaled) {
  ScratchDir dir("capture");
  ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0);
  {
    testing::Offscreen screen(64, 32);
    SDL_SetRenderDrawColor(screen.renderer, 200, 30, 40, 255);
    SDL_RenderClear(screen.renderer);
    Log log;
    PngScreenCapture capture(log);
    EXPECT_FALSE(capture.directoryExists(dir / "movie"));
    EXPECT_TRUE(capture.createDirectory(dir / "movie"));
    EXPECT_TRUE(capture.directoryExists(dir / "movie"));
    capture.captureScreen(dir / "movie/shot 0001.png", 2);
    capture.captureScreen(dir / "nowhere/shot.png", 1);
    // Captures are only noted until a drawn frame is at hand. Both requests are handled here, and
    // the one whose folder is missing leaves the queue as well.
    capture.saveRequested(screen.renderer);
    EXPECT_EQ(capture.pending(), 0u);
    SDL_Surface* png = IMG_Load((dir / "movie/shot 0001.png").c_str());
    ASSERT_NE(png, nullptr);
    // Scale 2 doubles the 64x32 frame to 128x64.
    EXPECT_EQ(png->w, 128);
    EXPECT_EQ(png->h, 64);
    SDL_FreeSurface(png);
    EXPECT_EQ(log.lines().size(), 1u) << "one line for the failed file";
  }
  SDL_Quit();
}

TEST(DesktopAppFacts, TheLanguageFlagWinsOverTheSystem) {
  DesktopAppFacts german("de", "example.orbitrek");
  EXPECT_TRUE(isGermanLanguage(german.systemLanguage()));
  EXPECT_EQ(german.applicationId(), "example.orbitrek");
  EXPECT_FALSE(german.versionString().empty());
  DesktopAppFacts english("en", "x");
  EXPECT_FALSE(isGermanLanguage(english.systemLanguage()));
  // An empty language flag means the system's language is used.
  DesktopAppFacts system("", "x");
  EXPECT_FALSE(system.systemLanguage().empty());
  EXPECT_FALSE(system.quitRequested());
  system.requestQuit();
  EXPECT_TRUE(system.quitRequested());
}

}  // namespace
}  // namespace orbitrek
