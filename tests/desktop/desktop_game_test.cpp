// The program around the engine: where it starts, what it tells the player
// about a damaged progress file, and that an overlay holds the game still.

#include "desktop/desktop_game.h"

#include <fstream>
#include <gtest/gtest.h>

#include "desktop/desktop_support.h"
#include "platform/scene.h"

namespace orbitrek {
namespace {

using testing::ScratchDir;

// One frame on a store in memory; a test about the progress file has to set storePath itself.
GameOptions quiet(const ScratchDir& dir) { return testing::checkModeOptions(dir, 1); }

TEST(DesktopGame, StartsInTheMainMenuWhenThereIsOneElseInLevel901) {
  ScratchDir dir("default-scene");
  {
    // These options leave the scene name empty, which is what makes the game choose its own
    // starting scene.
    DesktopGame game(quiet(dir));
    EXPECT_EQ(game.engine().scene().name(), "MainMenu");
  }
  // A content folder with levels only.
  std::filesystem::create_directories(dir / "content/scenes");
  // Only this level is copied, so the folder offers no MainMenu and the choice falls to Level901.
  std::filesystem::copy_file(testing::builtInContent() + "/scenes/Level901.json",
                             dir / "content/scenes/Level901.json");
  GameOptions o = quiet(dir);
  o.contentDir = dir / "content";
  DesktopGame game(o);
  EXPECT_EQ(game.engine().scene().name(), "Level901");
}

TEST(DesktopGame, AnUnknownSceneOrABrokenScriptStopsTheStartWithItsName) {
  ScratchDir dir("bad-start");
  GameOptions o = quiet(dir);
  o.scene = "Level999";
  try {
    DesktopGame game(o);
    // Reached only when the constructor returns. An exception of another type is not caught below
    // and fails the test as well.
    ADD_FAILURE() << "started";
  } catch (const GameStartError& e) {
    EXPECT_NE(std::string(e.what()).find("Level999"), std::string::npos) << e.what();
  }
  std::ofstream(dir / "bad.txt") << "0 touch 100,100\nten touch\n";
  o = quiet(dir);
  o.scriptPath = dir / "bad.txt";
  try {
    DesktopGame game(o);
    ADD_FAILURE() << "started";
  } catch (const GameStartError& e) {
    EXPECT_NE(std::string(e.what()).find("bad.txt:2"), std::string::npos) << e.what();
  }
}

// Outside input that once stopped the game with an uncaught exception: it
// either starts, naming the fault in its log, or stops with a message.
TEST(DesktopGame, FaultyFilesAndPathsAreNamedNeverThrown) {
  ScratchDir dir("faulty-input");
  std::filesystem::create_directories(dir / "data");
  // 1e400 is valid JSON but lies beyond the largest double, about 1.8e308. It sits under
  // "comment", so a number out of range is reported even there.
  std::ofstream(dir / "data/config.json") << R"({"comment": 1e400})";
  {
    DesktopGame game(quiet(dir));
    bool named = false;
    for (const auto& line : game.log().lines())
      named |= line.find("data/config.json: comment: expected a number a double can hold") !=
               std::string::npos;
    EXPECT_TRUE(named) << "the faulty config is logged and ignored";
  }
  // With the config gone, each start below can fail only for the fault of its own case.
  std::filesystem::remove(dir / "data/config.json");

  const std::string loop = dir / "loop";
  // The link points to itself, so resolving it never ends at a folder and the system gives up with
  // an error.
  std::filesystem::create_symlink(loop, loop);
  std::filesystem::create_directories(dir / "broken/scenes");
  std::ofstream(dir / "broken/scenes/Broken.json")
      << R"({"objects": [{"name": "Far", "position": [1e400, 0]}]})";
  const std::string db = dir / "progress.db";
  // This text is no database, and a start that got as far as opening the store would move it aside
  // as damaged, as the next test shows. Finding it unchanged proves that the content is checked
  // first.
  const std::string bytes = "the player's own file, which a failed start must not touch";
  std::ofstream(db) << bytes;
  struct Case {
    std::string content, scene, says;
  };
  // Three ways for content to fail: a name of 300 characters, over the usual limit of 255 bytes, a
  // link that loops, and a scene with a position no double can hold. The first two fail whatever
  // the scene, so theirs stays empty.
  const Case cases[] = {
      {std::string(300, 'c'), "", "File name too long"},
      {loop, "", "Too many levels of symbolic links"},
      {dir / "broken", "Broken",
       "Broken.json: objects[0].position[0]: expected a number a double can hold"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.says);
    GameOptions o = quiet(dir);
    o.contentDir = c.content;
    o.scene = c.scene;
    o.storePath = db;
    try {
      DesktopGame game(o);
      ADD_FAILURE() << "started";
    } catch (const GameStartError& e) {
      EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
    }
  }
  std::ifstream in(db, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), bytes);
  // SQLite puts its working files beside the database under these endings; none may be left by a
  // start that failed.
  for (const char* beside : {"-wal", "-shm", "-journal"})
    EXPECT_FALSE(std::filesystem::exists(db + beside));
}

TEST(DesktopGame, ADamagedProgressFileIsPutAsideAndThePlayerToldOnce) {
  ScratchDir dir("damaged-store");
  std::string path = dir / "progress.db";
  // SQLite recognises its files by a fixed header, which this text lacks, so the store cannot be
  // opened as it is.
  std::ofstream(path) << "this is not a database, just words the player's disk mangled";
  GameOptions o = quiet(dir);
  o.storePath = path;
  DesktopGame game(o);
  ASSERT_FALSE(game.storeNotice().empty());
  auto shown = game.notices().texts();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_NE(shown[0].find("damaged"), std::string::npos) << shown[0];
  EXPECT_EQ(shown[0].find('\n'), std::string::npos) << "one language, the player's";
  bool keptAside = false;
  // Comparing with 0 asks for the name to begin this way; what follows the dash is left open.
  for (const auto& entry : std::filesystem::directory_iterator(dir.str()))
    keptAside |= entry.path().filename().string().find("progress.db.damaged-") == 0;
  EXPECT_TRUE(keptAside) << "the damaged file is kept, never deleted";
  // The notice fades and does not come back.
  for (int i = 0; i < 100; ++i) game.frame(0.1);
  // The loop above passes 100 frames of 0.1 s, ten seconds in all, with nothing pressed to dismiss
  // the notice.
  EXPECT_TRUE(game.notices().texts().empty());
}

TEST(DesktopGame, AnOpenAdvertCardHoldsTheGameStill) {
  ScratchDir dir("held");
  GameOptions o = quiet(dir);
  o.scene = "Level901";
  DesktopGame game(o);
  // A few frames first, so that the clock is read from a level already running.
  for (int i = 0; i < 5; ++i) game.frame(0.02);
  double before = game.engine().time().time;
  bool closed = false;
  ASSERT_TRUE(
      game.advertCard().open(AdvertCard::Kind::Video, nullptr, [&](bool) { closed = true; }));
  for (int i = 0; i < 20; ++i) game.frame(0.02);
  // The 20 frames would have added up to 0.4 s. An exact comparison fits, since a held clock is
  // not advanced at all.
  EXPECT_DOUBLE_EQ(game.engine().time().time, before) << "no game time passes behind the card";
  EXPECT_TRUE(game.advertCard().isOpen());
  game.advertCard().close();
  // Checked before another frame runs: close() itself calls the callback given to open().
  EXPECT_TRUE(closed);
  game.frame(0.02);
  // A single frame after closing is enough for game time to move on again.
  EXPECT_GT(game.engine().time().time, before);
}

}  // namespace
}  // namespace orbitrek
