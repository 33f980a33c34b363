// The desktop game killed while it plays: whenever the kill lands (while
// the file is made, mid-frame, between frames), the progress file stays a
// sound store that the next start opens without a word, holding the state
// of one whole frame. The settings screen is played with a click on one of
// its three toggles every frame, so that every frame commits a write.

#include <signal.h>
#include <sqlite3.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <sys/wait.h>
#include <thread>

#include "desktop/desktop_support.h"
#include "platform/log.h"
#include "platform/store_file.h"

namespace orbitrek {
namespace {

using testing::ScratchDir;

// The toggles in the order they are clicked, and the flag each one writes.
constexpr std::array<const char*, 3> kToggles = {"Sound", "Musik", "LinksRechts"};
constexpr std::array<const char*, 3> kFlags = {"SoundAus", "MusikAus", "LinksRechts"};
constexpr int kFrames = 4000;

// Which of the three switches are on (-1) in the file.
std::array<bool, 3> switchesOn(const SettingsStore& store) {
  std::array<bool, 3> on{};
  for (size_t i = 0; i < kFlags.size(); ++i) on[i] = store.getInt(kFlags[i]) == -1;
  return on;
}

// After n clicks from the start of a run, the toggles clicked in turn have
// flipped ceil(n/3), ceil((n-1)/3) and floor(n/3) times: seen against the
// state the run started from, only six patterns can come of whole frames.
bool isWholeFrames(std::array<bool, 3> before, std::array<bool, 3> after) {
  for (int n = 0; n < 6; ++n) {
    std::array<bool, 3> flipped = {(n + 2) / 3 % 2 == 1, (n + 1) / 3 % 2 == 1, n / 3 % 2 == 1};
    bool same = true;
    for (size_t i = 0; i < 3; ++i) same = same && (before[i] != flipped[i]) == after[i];
    if (same) return true;
  }
  return false;
}

std::string integrity(const std::string& db) {
  sqlite3* raw = nullptr;
  sqlite3_open_v2(db.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* stmt = nullptr;
  std::string answer = "no answer";
  if (sqlite3_prepare_v2(raw, "PRAGMA integrity_check", -1, &stmt, nullptr) == SQLITE_OK &&
      sqlite3_step(stmt) == SQLITE_ROW)
    answer = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
  sqlite3_finalize(stmt);
  sqlite3_close_v2(raw);
  return answer;
}

TEST(DesktopKilled, WhileItPlaysLeavesASoundFileWithWholeFrames) {
  const std::string program = testing::gameProgramPath();
  ASSERT_TRUE(std::filesystem::exists(program)) << program;
  ScratchDir dir("killed");
  const std::string db = dir / "progress.db";
  const std::string script = dir / "clicks.txt";
  {
    std::ofstream out(script);
    for (int frame = 0; frame < kFrames; ++frame)
      out << frame << " click Canvas/Toggle" << kToggles[static_cast<size_t>(frame) % 3] << "\n";
  }
  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("kill timing seed " + std::to_string(seed));
  std::mt19937 random(seed);
  // The first kills may land while the program starts or makes the file.
  std::uniform_int_distribution<int> killAfterMs(20, 1500);

  std::array<bool, 3> before{};
  int rounds = 0;
  const auto start = std::chrono::steady_clock::now();
  for (; rounds < 8 && std::chrono::steady_clock::now() - start < std::chrono::seconds(20);
       ++rounds) {
    SCOPED_TRACE("round " + std::to_string(rounds));
    pid_t game = ::fork();
    if (game == 0) {
      std::freopen((dir / "log.txt").c_str(), "w", stderr);
      ::setenv("SDL_VIDEODRIVER", "dummy", 1);
      ::setenv("SDL_AUDIODRIVER", "dummy", 1);
      ::execl(program.c_str(), program.c_str(), "--scene", "Einstellungen", "--store", db.c_str(),
              "--data", (dir / "data").c_str(), "--frames", std::to_string(kFrames).c_str(),
              "--script", script.c_str(), "--screenshot", (dir / "shot.png").c_str(),
              static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ASSERT_GT(game, 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(killAfterMs(random)));
    ::kill(game, SIGKILL);
    int status = 0;
    ::waitpid(game, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status))
        << "the game ended by itself before the kill (status " << status << ")";

    if (!std::filesystem::exists(db)) continue;  // killed before the file was made
    ASSERT_EQ(integrity(db), "ok");
    Log log;
    OpenedStore opened = openStoreFile(db, log);
    ASSERT_EQ(opened.notice, "") << (log.lines().empty() ? "" : log.lines()[0]);
    std::array<bool, 3> after = switchesOn(*opened.store);
    EXPECT_TRUE(isWholeFrames(before, after)) << "a frame landed in part";
    before = after;
  }
  EXPECT_GE(rounds, 4);
}

}  // namespace
}  // namespace orbitrek
