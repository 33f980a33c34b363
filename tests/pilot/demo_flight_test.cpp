// A demo flight is only watched: the pilot flies the level from the main
// menu and lands, and afterwards the player's store file holds exactly the
// bytes it held before, nothing was reported to analytics and nothing went
// to the game services; the main menu is back.

#include "pilot/demo_flight.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>

#include "flight/player.h"
#include "platform/log.h"
#include "platform/store_file.h"
#include "progress/tags.h"
#include "sim/runner.h"

namespace orbitrek::test {
namespace {

// Runs a demo flight on a real store file and compares the file's bytes from before and after. The
// fixture writes a player's progress into a temporary directory, and each test then lets a
// SimRunner open that file by its path. steer() comes before each simulated frame until the demo
// stops running. The bytes are read back only after the runner has finished.
std::string bytesOf(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class DemoFlightStore : public testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time out of each other's directory.
    dir_ = std::filesystem::temp_directory_path() / ("orbitrek_demo_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir_);
    path_ = dir_ / "progress.db";
    // A player well on: coins, a finished level, lander 1 chosen.
    Log log;
    OpenedStore opened = openStoreFile(path_.string(), log);
    opened.store->setInt("Coins", 345);
    opened.store->setInt("Levelgeschafft1902", 4);
    opened.store->setInt("High1902", 61);
    opened.store->setInt("Lander", 1);
    opened.store->setInt("Planet", 0);
    // Commits the presets before the store goes out of scope, since the tests open the file anew.
    opened.store->commitFrame();
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::filesystem::path dir_;
  std::filesystem::path path_;
};

TEST_F(DemoFlightStore, LeavesTheStoreByteForByteAndReportsNothing) {
  SimOptions o;
  o.scene = "MainMenu";
  o.storeIn = path_.string();
  SimRunner sim(o);
  // The menu's first start writes the camera distance and reports an event, so it has to be over
  // before the file and the counts are recorded.
  sim.run(20);
  const std::string before = bytesOf(path_);
  const size_t eventsBefore = sim.fakes().analytics().events().size();
  const size_t callsBefore = sim.fakes().journal().entries().size();

  DemoFlight demo(sim.engine());
  ASSERT_TRUE(demo.start({.planet = 0, .code = 903, .lander = 1}, "MainMenu"));
  bool landed = false;
  for (int frame = 0; frame < 20000 && demo.running(); ++frame) {
    demo.steer();
    // steer() can itself end the demo, and then no further frame belongs to the flight.
    if (!demo.running()) break;
    sim.run(1);
    const GameObject* lander = sim.engine().scene().findWithTag(tags::kPlayer);
    const Player* p = lander ? lander->get<Player>() : nullptr;
    // Remembered as soon as it is seen, because the lander is gone once the main menu is back.
    if (p && p->stop && p->restCoin == 0 && !p->isTod) landed = true;
  }
  EXPECT_FALSE(demo.running());
  EXPECT_TRUE(landed) << "the demo did not land";
  sim.run(20);
  EXPECT_EQ(sim.engine().scene().name(), "MainMenu");
  EXPECT_EQ(sim.store().getInt("Coins"), 345);
  EXPECT_EQ(sim.store().getInt("Levelgeschafft1903"), 0);
  EXPECT_EQ(sim.fakes().analytics().events().size(), eventsBefore);
  // Looks only at calls added since the demo began; the menu's earlier ones do not count.
  for (size_t i = callsBefore; i < sim.fakes().journal().entries().size(); ++i)
    EXPECT_NE(sim.fakes().journal().entries()[i]["service"], "gameServices")
        << sim.fakes().journal().entries()[i].dump();
  sim.finish();
  // A plain comparison keeps a failure from printing the binary contents of both files.
  EXPECT_TRUE(bytesOf(path_) == before) << "the store file changed";
}

TEST_F(DemoFlightStore, AnUnknownLevelChangesNothing) {
  SimOptions o;
  o.scene = "MainMenu";
  o.storeIn = path_.string();
  SimRunner sim(o);
  sim.run(2);
  DemoFlight demo(sim.engine());
  EXPECT_FALSE(demo.start({.planet = 0, .code = 977, .lander = 1}, "MainMenu"));
  EXPECT_FALSE(demo.running());
  EXPECT_EQ(sim.engine().scene().name(), "MainMenu");
  EXPECT_EQ(sim.store().getInt("Coins"), 345);
}

}  // namespace
}  // namespace orbitrek::test
