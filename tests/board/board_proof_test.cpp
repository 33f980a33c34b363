// A planet total sent with its replays, to a real orbitrek-board: the board
// flies them again and keeps the score verified, or refuses it.

#include <gtest/gtest.h>
#include <thread>

#include "board/board_migrations.h"
#include "board/board_test_server.h"
#include "progress/planets.h"
#include "support/recorded_flights.h"

namespace orbitrek::testing {
namespace {

using test::autopilotLevel;
using test::FlownLevel;
using test::replayText;

// Two Earth levels flown by the autopilot, once for the whole file.
const FlownLevel& level(int code) {
  // Both levels are flown on the first call, whichever code is asked for, and the references stay
  // valid until the program ends. Any code other than 901 gives level 902, so a third level needs
  // its own branch here.
  static const FlownLevel l901 = autopilotLevel(kPlanetEarth, 901);
  static const FlownLevel l902 = autopilotLevel(kPlanetEarth, 902);
  return code == 901 ? l901 : l902;
}
// The exact sum the board must reach when it flies both replays again. The tests build their cases
// around it: one point more is refused, one point less ranks below.
int64_t honestTotal() { return level(901).points + level(902).points; }
json honestReplays() {
  return json::array({replayText(level(901).flight), replayText(level(902).flight)});
}

using BoardProofTest = BoardServerTest;

TEST_P(BoardProofTest, HonestReplaysKeepThePlanetTotalVerified) {
  ASSERT_GT(level(901).points, 0);
  ASSERT_GT(level(902).points, 0);
  const std::string ada = registerPlayer("Ada");
  // The level list and the replays name the same two levels, and the value is their exact sum.
  Answer a = submit(ada, "Earth", honestTotal(), json::array({901, 902}), honestReplays());
  ASSERT_EQ(a.status, 200) << a.body.dump();
  EXPECT_EQ(a.body["proof"], "verified");

  // An older game sends no replays: kept, unproven.
  const std::string ben = registerPlayer("Ben");
  // One point less than Ada's total avoids a tie, so Ada is surely entry 0 and Ben entry 1 below.
  Answer old = submit(ben, "Earth", honestTotal() - 1);
  ASSERT_EQ(old.status, 200) << old.body.dump();
  EXPECT_EQ(old.body["proof"], "unproven");

  // Asked with Ben's token, so "player" in the answer is Ben's own standing.
  Answer board = get("/boards/Earth", ben);
  ASSERT_EQ(board.body["entries"].size(), 2u) << board.body.dump();
  EXPECT_EQ(board.body["entries"][0]["name"], "Ada");
  EXPECT_EQ(board.body["entries"][0]["verified"], true);
  EXPECT_EQ(board.body["entries"][0]["proof"], "verified");
  EXPECT_EQ(board.body["entries"][1]["verified"], false);
  EXPECT_EQ(board.body["player"]["proof"], "unproven");
}

TEST_P(BoardProofTest, ATotalTheReplaysDoNotGiveIsRefused) {
  const std::string ada = registerPlayer("Ada");
  // The replays themselves are honest; only the claimed value is one point too high.
  Answer a = submit(ada, "Earth", honestTotal() + 1, nullptr, honestReplays());
  EXPECT_EQ(a.status, 422) << a.body.dump();
  EXPECT_EQ(a.body["error"], "replay_lower");
  EXPECT_EQ(a.body["message"], "the replays give " + std::to_string(honestTotal()) +
                                   " points, not the " + std::to_string(honestTotal() + 1) +
                                   " claimed");
  // A refused total leaves no entry at all, not even an unproven one.
  EXPECT_TRUE(get("/boards/Earth").body["entries"].empty());
}

TEST_P(BoardProofTest, ATamperedReplayIsRefused) {
  const std::string ada = registerPlayer("Ada");
  // A copy, because level() hands out a shared const recording that the other tests still need.
  // Only the recorded outcome changes, not the flight, so flying it again gives the old time and
  // the two disagree.
  FlightRecording faster = level(902).flight;
  faster.outcome.levelTime -= 3;  // claims three seconds it did not fly
  Answer a = submit(ada, "Earth", honestTotal(), nullptr,
                    json::array({replayText(level(901).flight), replayText(faster)}));
  EXPECT_EQ(a.status, 422) << a.body.dump();
  EXPECT_EQ(a.body["error"], "replay_mismatch");
  EXPECT_NE(a.body["message"].get<std::string>().find("level 902 does not fly as recorded"),
            std::string::npos);

  // The replays are honest here, so the refusal can only come from the platform text with its
  // space and semicolon. It is a malformed request, hence 400 and not the 422 of a replay that
  // fails its proof.
  json odd = {{"value", 10}, {"replays", honestReplays()}, {"platform", "x86 64; rm"}};
  Answer badPlatform = post("/boards/Earth/scores", odd, ada);
  EXPECT_EQ(badPlatform.status, 400) << badPlatform.body.dump();
  EXPECT_EQ(badPlatform.body["error"], "bad_platform");

  std::string bytes = encodeFlight(level(901).flight);
  // XOR with a nonzero mask is sure to change the middle byte. Encoding to Base64 afterwards keeps
  // the text itself well formed, so the fault lies in the recording's bytes.
  bytes[bytes.size() / 2] ^= 0x5a;
  Answer garbled = submit(ada, "Earth", 10, nullptr, json::array({toBase64(bytes)}));
  EXPECT_EQ(garbled.status, 400) << garbled.body.dump();
  EXPECT_EQ(garbled.body["error"], "bad_replay");
  EXPECT_TRUE(get("/boards/Earth").body["entries"].empty());
}

// The same total proved later gains its proof and keeps its place; proved
// once, it is not flown again.
TEST_P(BoardProofTest, AnUnprovenTotalIsVerifiedByTheSameScoreWithReplays) {
  const std::string ada = registerPlayer("Ada");
  ASSERT_EQ(submit(ada, "Earth", honestTotal()).body["proof"], "unproven");
  // An equal value is normally refused as not better; it is accepted here because it brings the
  // proof the kept score lacks.
  Answer proved = submit(ada, "Earth", honestTotal(), nullptr, honestReplays());
  ASSERT_EQ(proved.status, 200) << proved.body.dump();
  EXPECT_EQ(proved.body["proof"], "verified");
  EXPECT_EQ(get("/boards/Earth").body["entries"][0]["verified"], true);
  // Now that the score is verified, the same submission has nothing to add and gets the usual 409.
  EXPECT_EQ(submit(ada, "Earth", honestTotal(), nullptr, honestReplays()).status, 409);
}

INSTANTIATE_TEST_SUITE_P(Databases, BoardProofTest, ::testing::Values("sqlite", "postgres"),
                         [](const auto& info) { return info.param; });

// How much flying one player may ask for: the replays' frames come out of a
// bucket of their own, and a submission bigger than the bucket is refused.
class BoardReplayBudgetTest : public BoardServerTest {
 protected:
  std::vector<std::string> extraArgs() override {
    // The burst is a quarter more than both flights together: 4000 frames would give 5000. That
    // lets both levels through once, but the tests below also need levels 901 and 903 each to be
    // longer than that quarter, or nothing would be refused.
    const long frames = level(901).flight.frameCount + level(902).flight.frameCount;
    return {"--replay-burst", std::to_string(frames + frames / 4), "--replay-frames", "1"};
  }
};

TEST_P(BoardReplayBudgetTest, ReplayFramesAreLimitedPerPlayer) {
  const std::string ada = registerPlayer("Ada");
  json once = json::array({replayText(level(901).flight)});
  // This takes level 901's frames out of Ada's bucket, leaving too few for both levels.
  ASSERT_EQ(submit(ada, "Earth", level(901).points, nullptr, once).status, 200);
  Answer again = submit(ada, "Earth", honestTotal(), nullptr, honestReplays());
  EXPECT_EQ(again.status, 429) << again.body.dump();
  EXPECT_EQ(again.body["error"], "too_many_frames");
  EXPECT_FALSE(again.header("Retry-After").empty());

  // Another player has a bucket of their own, but no more than it holds.
  const std::string ben = registerPlayer("Ben");
  // The very submission Ada was just refused passes for Ben, whose bucket is still full.
  EXPECT_EQ(submit(ben, "Earth", honestTotal(), nullptr, honestReplays()).status, 200);
  const std::string cal = registerPlayer("Cal");
  json three = json::array({replayText(level(901).flight), replayText(level(902).flight),
                            replayText(autopilotLevel(kPlanetEarth, 903).flight)});
  // Cal's bucket is untouched, so this is not a matter of waiting: three flights exceed what a
  // full bucket holds, which is 413 and not 429.
  Answer big = submit(cal, "Earth", honestTotal(), nullptr, three);
  EXPECT_EQ(big.status, 413) << big.body.dump();
  EXPECT_EQ(big.body["error"], "replays_too_long");
}

INSTANTIATE_TEST_SUITE_P(Databases, BoardReplayBudgetTest, ::testing::Values("sqlite"),
                         [](const auto& info) { return info.param; });

// Replays flown side by side, each in an engine of its own, prove as they
// do one at a time.
TEST(BoardProofFlyers, PlayersSubmittingAtOnceAreEachVerified) {
  BoardProcess server({"--db", sqliteFile("proof_flyers"), "--replay-flyers", "4"});
  constexpr int kPlayers = 4;
  std::vector<std::string> tokens;
  for (int i = 0; i < kPlayers; ++i) {
    httplib::Client c("127.0.0.1", server.port());
    tokens.push_back(toAnswer(c.Post("/players", json{{"name", "P" + std::to_string(i)}}.dump(),
                                     "application/json"))
                         .body.value("token", ""));
  }
  // Built before the threads start, so the levels are already flown and the threads only read this
  // text.
  const std::string body = json{{"value", honestTotal()}, {"replays", honestReplays()}}.dump();
  std::vector<Answer> answers(kPlayers);
  std::vector<std::thread> threads;
  for (int i = 0; i < kPlayers; ++i)
    threads.emplace_back([&, i] {
      // Each thread has a client of its own and writes only its own element of answers, which was
      // sized beforehand, so no lock is needed.
      httplib::Client c("127.0.0.1", server.port());
      // The answer comes only after the replays are flown. A timeout would leave an Answer with
      // status 0, which fails the check below.
      c.set_read_timeout(30, 0);
      answers[static_cast<size_t>(i)] = toAnswer(c.Post(
          "/boards/Earth/scores", {{"Authorization", "Bearer " + tokens[static_cast<size_t>(i)]}},
          body, "application/json"));
    });
  // All threads must have ended before answers is read.
  for (std::thread& t : threads) t.join();
  for (const Answer& a : answers) {
    EXPECT_EQ(a.status, 200) << a.body.dump();
    EXPECT_EQ(a.body["proof"], "verified");
  }
}

// A database of the board before replays: its scores read as unproven.
TEST(BoardProofMigration, ScoresKeptBeforeReplaysAreUnproven) {
  const std::string file = sqliteFile("proof_migration");
  {
    // The inner block closes this connection before the server opens the same file.
    auto c = board::openSqlite(file);
    c->query("CREATE TABLE board_schema (version INTEGER NOT NULL)", {});
    // Only the first migration is applied, and the version row says 1 to match, so the server has
    // to bring the file up to date itself.
    for (std::string_view statement : board::boardMigrations()[0])
      c->query(std::string(statement), {});
    c->query("INSERT INTO board_schema (version) VALUES (1)", {});
    c->query("INSERT INTO players (id, name, secret_hash, created_ms) VALUES ('p1', 'Old', 'x', 1)",
             {});
    // No proof is given here, so the "unproven" read below comes from the upgrade.
    c->query(
        "INSERT INTO scores (board, player_id, value, levels, submitted_ms) VALUES "
        "('Earth', 'p1', 700, '[]', 2)",
        {});
  }
  BoardProcess server({"--db", file});
  httplib::Client client("127.0.0.1", server.port());
  Answer a = toAnswer(client.Get("/boards/Earth"));
  ASSERT_EQ(a.status, 200);
  EXPECT_EQ(a.body["entries"][0]["value"], 700);
  EXPECT_EQ(a.body["entries"][0]["proof"], "unproven");
  // Starting on the version 1 file raised it to 2; a further migration changes this number.
  EXPECT_EQ(toAnswer(client.Get("/health")).body["schema"], 2);
}

}  // namespace
}  // namespace orbitrek::testing
