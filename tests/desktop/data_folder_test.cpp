// What the game keeps in its data folder besides progress: the log file,
// rotated with a few earlier ones kept, and analytics.jsonl, which a
// config.json there can switch off so that nothing at all is recorded.

#include <fstream>
#include <gtest/gtest.h>

#include "desktop/desktop_game.h"
#include "desktop/desktop_support.h"
#include "desktop/log_file.h"

namespace orbitrek {
namespace {

using testing::ScratchDir;

// A file that cannot be opened reads as an empty string, so a missing file fails the checks that
// look for text in it.
std::string readAll(const std::string& path) {
  std::ifstream in(path);
  return {std::istreambuf_iterator<char>(in), {}};
}

TEST(LogFile, EachRunRotatesTheEarlierOnesAndKeepsFour) {
  ScratchDir dir("log-rotation");
  // The temporary LogFile ends with its statement, so each pass is a run of its own. After the
  // seventh, the log holds run 7, ".1" run 6 and ".4" run 3, while runs 1 and 2 have dropped off
  // the end.
  for (int run = 1; run <= 7; ++run) LogFile(dir.str()).write("run " + std::to_string(run));
  const std::string log = dir / "orbitrek.log";
  EXPECT_NE(readAll(log).find("Z run 7\n"), std::string::npos) << readAll(log);
  for (int kept = 1; kept <= LogFile::kKeptFiles; ++kept)
    EXPECT_NE(readAll(log + "." + std::to_string(kept)).find("run " + std::to_string(7 - kept)),
              std::string::npos)
        << kept;
  EXPECT_FALSE(std::filesystem::exists(log + ".5"));
}

TEST(LogFile, ALogPastItsLimitRotatesWithinTheRun) {
  ScratchDir dir("log-limit");
  // The 40 messages come to 830 characters before anything the log adds, which needs at least five
  // files of 200 bytes. One object therefore has to rotate often enough to fill ".4"; file_size
  // throws if a named file is missing.
  LogFile file(dir.str(), 200);
  for (int i = 0; i < 40; ++i) file.write("line " + std::to_string(i) + " of a long run");
  for (const char* name : {"orbitrek.log", "orbitrek.log.1", "orbitrek.log.4"})
    EXPECT_LE(std::filesystem::file_size(dir / name), 200u) << name;
  EXPECT_NE(readAll(dir / "orbitrek.log").find("line 39"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(dir / "orbitrek.log.5"));
}

// A fresh store: the menu reports the first interaction.
GameOptions inMenu(const ScratchDir& dir) { return testing::checkModeOptions(dir, 3); }

TEST(DataFolder, TheGameLogsToItsFileAndRecordsAnalyticsUnlessSwitchedOff) {
  ScratchDir dir("analytics");
  {
    // The inner scope destroys this game before its files are read and before the next game starts
    // on the same data folder.
    DesktopGame game(inMenu(dir));
    ASSERT_EQ(game.runCheck(), 0);
    ASSERT_NE(game.logFile(), nullptr);
  }
  EXPECT_NE(readAll(dir / "data/orbitrek.log").find("Saved " + (dir / "shot.png")),
            std::string::npos);
  EXPECT_NE(readAll(dir / "data/analytics.jsonl").find("first_interaction"), std::string::npos)
      << readAll(dir / "data/analytics.jsonl");

  // Removed so that a file found after the second run could only have been written by that run.
  std::filesystem::remove(dir / "data/analytics.jsonl");
  // The temporary stream closes at the end of the statement, so the whole config is on disk before
  // the next game is built.
  std::ofstream(dir / "data/config.json") << R"({"analytics": {"record": "off"}})";
  {
    DesktopGame game(inMenu(dir));
    ASSERT_EQ(game.runCheck(), 0);
  }
  EXPECT_FALSE(std::filesystem::exists(dir / "data/analytics.jsonl"));
  std::string log = readAll(dir / "data/orbitrek.log");
  EXPECT_NE(log.find("Analytics: switched off"), std::string::npos);
  for (const char* event : {"first_interaction", "first interaction"})
    EXPECT_EQ(log.find(event), std::string::npos) << "nothing of the events, in the log neither";

  std::ofstream(dir / "data/config.json") << R"({"analytics": {"record": "sometimes"}})";
  // No frame is run here: the config is read, and its fault logged, while the game is constructed.
  DesktopGame game(inMenu(dir));
  bool named = false;
  for (const auto& line : game.log().lines())
    named |= line.find("analytics.record: expected \"on\" or \"off\", found \"sometimes\"") !=
             std::string::npos;
  EXPECT_TRUE(named);
}

}  // namespace
}  // namespace orbitrek
