// The local leaderboards live in a table of the progress file beside the
// store's own, and the local sign-in asks once.

#include <gtest/gtest.h>

#include "desktop/desktop_support.h"
#include "desktop/leaderboard_table.h"
#include "desktop/local_game_services.h"
#include "platform/sqlite_store.h"

namespace orbitrek {
namespace {

using testing::ScratchDir;

// The inner block closes the store and the table before the file is opened again, so the second
// half reads what reached the disk and not what an open object still held.
TEST(LeaderboardTable, KeepsEachPlayersBestInTheProgressFile) {
  ScratchDir dir("boards");
  std::string path = dir / "progress.db";
  Log log;
  {
    SqliteStore store(path, &log);
    store.setInt("Coins", 120);
    // SQLite lets one connection write at a time, so the store's frame is committed before the
    // table opens the same file.
    store.commitFrame();
    LeaderboardTable table(path, log);
    EXPECT_TRUE(table.persistent());
    EXPECT_TRUE(table.submit("Earth", "ann", 300));
    EXPECT_TRUE(table.submit("Earth", "ann", 900));
    EXPECT_TRUE(table.submit("Earth", "bob", 500));
    EXPECT_TRUE(table.submit("Moon", "bob", 7000));
  }
  // The store opens the file as its own again, and the boards are still there.
  SqliteStore store(path, &log);
  EXPECT_EQ(store.getInt("Coins"), 120);
  LeaderboardTable table(path, log);
  auto earth = table.top("Earth", 10);
  // Three scores went to Earth but only two rows come back: ann's 300 and 900 share one row that
  // keeps the 900. Rows run from the highest score down, and bob's Moon score stays on its own
  // board.
  ASSERT_EQ(earth.size(), 2u);
  EXPECT_EQ(earth[0].player, "ann");
  EXPECT_EQ(earth[0].score, 900);
  EXPECT_EQ(earth[1].player, "bob");
  EXPECT_EQ(table.top("Earth", 1).size(), 1u);
  // A board without scores gives an empty list, not an error.
  EXPECT_TRUE(table.top("Pluto", 10).empty());
}

TEST(LeaderboardTable, NamesAreDataNeverSql) {
  Log log;
  LeaderboardTable table(":memory:", log);
  // The two names close a single and a double quote, the two kinds SQL uses, so text pasted into a
  // statement would break it in either case. Both must come back unchanged.
  const std::string board = "Earth'; DROP TABLE leaderboard_scores; --";
  const std::string player = "Robert\"); DELETE FROM leaderboard_player; --";
  EXPECT_TRUE(table.submit(board, player, 42));
  EXPECT_TRUE(table.setSignedInPlayer(player));
  auto rows = table.top(board, 10);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].player, player);
  EXPECT_EQ(table.signedInPlayer(), player);
  // Both tables must still work after the odd names, and Earth holds one row because the longer
  // name that starts with Earth is a different board.
  EXPECT_TRUE(table.submit("Earth", "ann", 1));
  EXPECT_EQ(table.top("Earth", 10).size(), 1u);
}

TEST(LeaderboardTable, AFileThatCannotTakeTheBoardsFallsBackToMemory) {
  ScratchDir dir("boards-missing");
  Log log;
  // SQLite can create a missing file but not a missing folder, so this open fails. The table then
  // keeps scores for this run, reports that it is not persistent and logs a line.
  LeaderboardTable table(dir / "no-such-folder/progress.db", log);
  EXPECT_FALSE(table.persistent());
  EXPECT_TRUE(table.submit("Earth", "ann", 5));
  EXPECT_EQ(table.top("Earth", 5).size(), 1u);
  EXPECT_FALSE(log.lines().empty());
}

// Members are built in the order they are declared, so the log, the table and the queue exist
// before the services that take them, and outlive them when the rig goes.
struct ServicesRig {
  Log log;
  LeaderboardTable table{":memory:", log};
  MainThreadQueue queue;
  LocalGameServices services{table, queue, log, "ann", testing::gameTexts("en")};
};

TEST(LocalGameServices, SignInAsksOnceAndIsRememberedOnThisMachine) {
  ServicesRig rig;
  std::vector<bool> answers;
  rig.services.signIn([&](bool ok) { answers.push_back(ok); });
  EXPECT_TRUE(rig.services.isOpen()) << "the sign-in card is shown";
  // Draining here proves that signIn alone queued no answer. Completions run only inside drain,
  // which is why answerSignIn leaves the list empty until the next one.
  rig.queue.drain();
  EXPECT_TRUE(answers.empty()) << "no answer before the player gives one";
  rig.services.answerSignIn(true);
  EXPECT_TRUE(answers.empty()) << "completions come later, on the game's frame";
  rig.queue.drain();
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_TRUE(answers[0]);
  EXPECT_TRUE(rig.services.isSignedIn());
  EXPECT_FALSE(rig.services.isOpen());

  // The next start of the game signs in without asking.
  LocalGameServices again(rig.table, rig.queue, rig.log, "ann", testing::gameTexts("en"));
  // These are new services on the same table, so the remembered player can only come from there.
  // The answer still goes through the queue.
  again.signIn([&](bool ok) { answers.push_back(ok); });
  EXPECT_FALSE(again.isOpen());
  rig.queue.drain();
  EXPECT_TRUE(answers.back());
}

TEST(LocalGameServices, DecliningFailsTheSignInAndTheBackKeyDeclines) {
  ServicesRig rig;
  std::vector<bool> answers;
  rig.services.signIn([&](bool ok) { answers.push_back(ok); });
  // With the sign-in card open, back counts as a no: the callback gets false and no player is
  // stored in the table.
  rig.services.back();
  rig.queue.drain();
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_FALSE(answers[0]);
  EXPECT_FALSE(rig.services.isSignedIn());
  EXPECT_TRUE(rig.table.signedInPlayer().empty());
}

TEST(LocalGameServices, ScoresNeedASignInAndAKnownBoard) {
  ServicesRig rig;
  struct Result {
    bool ok;
    GameServicesError error;
  };
  std::vector<Result> results;
  auto keep = [&](bool ok, GameServicesError e) { results.push_back({ok, e}); };
  rig.services.submitScore(10, "Earth", keep);
  // A caller with no interest in the answer may pass a null callback.
  rig.services.signIn(nullptr);
  rig.services.answerSignIn(true);
  rig.services.submitScore(1234, "Lander2", keep);
  rig.services.submitScore(99, "Jupiter", keep);
  rig.queue.drain();
  ASSERT_EQ(results.size(), 3u);
  // The first score was sent before the sign-in and fails, although the queue is drained after it:
  // the check is made when the score is submitted, not when its answer is delivered. Results
  // arrive in the order of the calls.
  EXPECT_FALSE(results[0].ok);
  EXPECT_EQ(results[0].error, GameServicesError::NotSignedIn);
  EXPECT_TRUE(results[1].ok);
  EXPECT_FALSE(results[2].ok);
  EXPECT_EQ(results[2].error, GameServicesError::ServiceError);
  ASSERT_EQ(rig.table.top("Lander2", 10).size(), 1u);
  EXPECT_EQ(rig.table.top("Lander2", 10)[0].score, 1234);

  rig.services.showLeaderboard("Lander2");
  EXPECT_TRUE(rig.services.isOpen());
  EXPECT_EQ(rig.services.shownBoard(), "Lander2");
  rig.services.back();
  EXPECT_FALSE(rig.services.isOpen());
  // A board the services do not know opens no screen, just as a score for it ends in ServiceError.
  rig.services.showLeaderboard("Jupiter");
  EXPECT_FALSE(rig.services.isOpen());
}

}  // namespace
}  // namespace orbitrek

namespace orbitrek {
namespace {

TEST(LocalGameServices, TheSharedBoardReplacesTheLocalOneOnlyWhileItIsOpen) {
  ServicesRig rig;
  rig.services.showLeaderboard("Earth");
  EXPECT_FALSE(rig.services.showsSharedBoard());
  // An answer for another board, or one that comes after the screen closed, shows nothing.
  rig.services.showSharedBoard({"Moon", {{1, "Ada", 10}}, std::nullopt});
  EXPECT_FALSE(rig.services.showsSharedBoard());
  // This answer names the open board, so it is taken. Its last field repeats the row of ann, the
  // rig's player; the other answers leave it out.
  rig.services.showSharedBoard(
      {"Earth", {{1, "Ada", 900}, {2, "ann", 500}}, SharedBoardRow{2, "ann", 500}});
  EXPECT_TRUE(rig.services.showsSharedBoard());
  rig.services.back();
  rig.services.showSharedBoard({"Earth", {}, std::nullopt});
  EXPECT_FALSE(rig.services.isOpen());
  // Opened again, it starts as the local board until the shared one comes.
  rig.services.showLeaderboard("Earth");
  EXPECT_FALSE(rig.services.showsSharedBoard());
}

}  // namespace
}  // namespace orbitrek
