// The game's shared boards against a real orbitrek-board on 127.0.0.1: a
// level won by the autopilot in orbitrek-sim reaches the server and the
// board shows it; a server that cannot be reached keeps the scores, which
// are sent later, once, in order.

#include <sqlite3.h>

#include <gtest/gtest.h>
#include <thread>

#include "board/board_process.h"
#include "board_client/shared_game_services.h"
#include "platform/services/fakes/fake_game_services.h"
#include "sim/runner.h"
#include "support/recorded_flights.h"
#include "support/test_world.h"

namespace orbitrek::testing {
namespace {

std::string freshDb(const std::string& name) {
  auto file = std::filesystem::temp_directory_path() /
              ("orbitrek_shared_" + std::to_string(getpid()) + name + ".db");
  std::filesystem::remove(file);
  return file.string();
}

std::vector<nlohmann::json> calls(const nlohmann::json& run, const std::string& service,
                                  const std::string& call) {
  std::vector<nlohmann::json> out;
  for (const auto& e : run["services"])
    if (e["service"] == service && e["call"] == call) out.push_back(e);
  return out;
}

TEST(SharedBoard, ALevelWonByTheAutopilotReachesTheServerAndTheBoardShowsIt) {
  BoardProcess server({"--db", freshDb("sim")});
  SimOptions o;
  o.scene = "Level901";
  o.initialStore = test::levelStore(0, 901);
  o.autopilot = true;
  o.signedIn = "yes";
  o.board = server.address();
  SimRunner sim(o);
  for (int i = 0; i < 8000 && !sim.engine().scene().find("PanelOberflaeche/PanelHighscore"); ++i)
    sim.run(1);
  ASSERT_TRUE(sim.engine().scene().find("PanelOberflaeche/PanelHighscore")) << "not landed";
  const int points = sim.store().getInt("Punkte901");
  ASSERT_GT(points, 0);

  // The level menu sums the planet's points and submits the new best total;
  // the main menu's button then shows Earth's board.
  sim.engine().loadScene("Levels");
  sim.run(3);
  sim.engine().loadScene("MainMenu");
  sim.run(2);
  sim.engine().click(*sim.engine().scene().find("Canvas/ButtonHighscore"));
  sim.run(2);
  const nlohmann::json run = sim.result();

  auto answers = calls(run, "sharedBoard", "submitAnswer");
  ASSERT_EQ(answers.size(), 1u) << run["log"].dump();
  EXPECT_EQ(answers[0]["board"], "Earth");
  EXPECT_EQ(answers[0]["score"], points);
  EXPECT_EQ(answers[0]["success"], true);
  auto shown = calls(run, "sharedBoard", "boardShown");
  ASSERT_EQ(shown.size(), 1u) << run["log"].dump();
  EXPECT_EQ(shown[0]["board"], "Earth");
  ASSERT_EQ(shown[0]["entries"].size(), 1u);
  EXPECT_EQ(shown[0]["entries"][0]["name"], "Sim pilot");
  EXPECT_EQ(shown[0]["entries"][0]["value"], points);
  EXPECT_EQ(shown[0]["entries"][0]["verified"], true) << "the kept flight went with the total";
  EXPECT_EQ(shown[0]["player"]["rank"], 1);
  // The stand-in's local record has it too, as without a server.
  EXPECT_EQ(calls(run, "gameServices", "submitScore").at(0)["score"], points);
  // And so does the server, asked directly.
  httplib::Client client("127.0.0.1", server.port());
  Answer board = toAnswer(client.Get("/boards/Earth"));
  EXPECT_EQ(board.body["entries"][0]["value"], points);
  EXPECT_EQ(board.body["entries"][0]["proof"], "verified");
}

// A game thread of its own: the queue drained until `done` or a timeout.
template <class Done>
bool drainUntil(MainThreadQueue& queue, Done done) {
  for (int i = 0; i < 500 && !done(); ++i) {
    queue.drain();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return done();
}

TEST(SharedBoard, WhatCouldNotBeSentIsSentLaterOnceInOrder) {
  const std::string db = freshDb("outbox");
  const std::string account = freshDb("account");
  // A port that was free a moment ago: the server is started there later.
  int port = 0;
  {
    BoardProcess probe({"--db", db});
    port = probe.port();
  }
  const std::string address = "http://127.0.0.1:" + std::to_string(port);
  Log log;
  MainThreadQueue queue;
  // The account lives in a file, as beside the progress: a second session
  // finds what the first could not send.
  sqlite3* create = nullptr;
  sqlite3_open(account.c_str(), &create);
  sqlite3_close(create);
  std::vector<std::pair<bool, GameServicesError>> results;
  {
    auto local = std::make_unique<FakeGameServices>(queue);
    local->setSignedIn(true);
    SharedGameServices shared(std::move(local), address,
                              std::make_unique<BoardAccount>(account, log), "Ada", queue, log, {});
    for (int64_t score : {300, 200, 500})
      shared.submitScore(score, "Moon",
                         [&](bool ok, GameServicesError e) { results.emplace_back(ok, e); });
    ASSERT_TRUE(drainUntil(queue, [&] { return results.size() == 3; }));
    for (const auto& [ok, error] : results) {
      EXPECT_FALSE(ok);
      EXPECT_EQ(error, GameServicesError::NetworkFailure);
    }
    shared.waitUntilIdle(std::chrono::seconds(5));
    queue.drain();
  }

  // The next session, with the server up: the three go out at start, in order.
  BoardProcess server({"--db", db, "--port", std::to_string(port)});
  {
    auto local = std::make_unique<FakeGameServices>(queue);
    local->setSignedIn(true);
    std::vector<int64_t> answered;
    SharedGameServices::Hooks hooks;
    hooks.answered = [&](const std::string&, int64_t score, bool, GameServicesError) {
      answered.push_back(score);
    };
    SharedGameServices shared(std::move(local), address,
                              std::make_unique<BoardAccount>(account, log), "Ada", queue, log,
                              std::move(hooks));
    ASSERT_TRUE(drainUntil(queue, [&] { return answered.size() == 3; })) << answered.size();
    EXPECT_EQ(answered, (std::vector<int64_t>{300, 200, 500}));
    shared.retryNow();
    shared.waitUntilIdle(std::chrono::seconds(5));
    queue.drain();
    EXPECT_EQ(answered.size(), 3u);  // nothing is sent twice
  }
  EXPECT_TRUE(BoardAccount(account, log).pending().empty());
  httplib::Client client("127.0.0.1", server.port());
  Answer board = toAnswer(client.Get("/boards/Moon"));
  ASSERT_EQ(board.body["entries"].size(), 1u);
  EXPECT_EQ(board.body["entries"][0]["name"], "Ada");
  EXPECT_EQ(board.body["entries"][0]["value"], 500);
}

// A total the kept flights do not give (here: more than the one flight
// earned) is refused with them, and then sent and kept without them.
TEST(SharedBoard, ATotalItsReplaysDoNotProveIsSentWithoutThem) {
  const test::FlownLevel flown = test::autopilotLevel(0, 901);
  const std::string flight = encodeFlight(flown.flight);
  BoardProcess server({"--db", freshDb("unproved")});
  Log log;
  MainThreadQueue queue;
  std::vector<bool> results;
  {
    auto local = std::make_unique<FakeGameServices>(queue);
    local->setSignedIn(true);
    SharedGameServices::Hooks hooks;
    hooks.replays = [&flight](const std::string& board) {
      return board == "Earth" ? std::vector<std::string>{flight} : std::vector<std::string>{};
    };
    SharedGameServices shared(std::move(local), server.address(),
                              std::make_unique<BoardAccount>(":memory:", log), "Ada", queue, log,
                              std::move(hooks));
    shared.submitScore(flown.points, "Earth",
                       [&](bool ok, GameServicesError) { results.push_back(ok); });
    ASSERT_TRUE(drainUntil(queue, [&] { return results.size() == 1; }));
    httplib::Client client("127.0.0.1", server.port());
    EXPECT_EQ(toAnswer(client.Get("/boards/Earth")).body["entries"][0]["proof"], "verified");

    shared.submitScore(flown.points + 40, "Earth",
                       [&](bool ok, GameServicesError) { results.push_back(ok); });
    ASSERT_TRUE(drainUntil(queue, [&] { return results.size() == 2; }));
    Answer board = toAnswer(client.Get("/boards/Earth"));
    EXPECT_EQ(board.body["entries"][0]["value"], flown.points + 40);
    EXPECT_EQ(board.body["entries"][0]["proof"], "unproven");
  }
  EXPECT_EQ(results, (std::vector<bool>{true, true}));
  const std::string said = "Shared boards: Earth " + std::to_string(flown.points + 40) +
                           " is not proved by its replays (the replays give " +
                           std::to_string(flown.points) + " points";
  EXPECT_TRUE(std::any_of(log.lines().begin(), log.lines().end(), [&](const std::string& l) {
    return l.find(said) != std::string::npos;
  })) << ::testing::PrintToString(log.lines());
}

// An outbox kept before scores carried replays: its scores still go, without.
TEST(SharedBoard, AnOutboxFromBeforeReplaysKeepsItsScores) {
  const std::string account = freshDb("old_outbox");
  sqlite3* db = nullptr;
  sqlite3_open(account.c_str(), &db);
  sqlite3_exec(db,
               "CREATE TABLE shared_board_outbox (id INTEGER PRIMARY KEY AUTOINCREMENT, board "
               "TEXT NOT NULL, value INTEGER NOT NULL);"
               "INSERT INTO shared_board_outbox (board, value) VALUES ('Moon', 420);",
               nullptr, nullptr, nullptr);
  sqlite3_close(db);
  Log log;
  BoardAccount kept(account, log);
  kept.addPending("Earth", 900, {"T1JCRg=="});
  std::vector<PendingScore> pending = kept.pending();
  ASSERT_EQ(pending.size(), 2u) << ::testing::PrintToString(log.lines());
  EXPECT_EQ(pending[0].board, "Moon");
  EXPECT_EQ(pending[0].value, 420);
  EXPECT_TRUE(pending[0].replays.empty());
  EXPECT_EQ(pending[1].replays, std::vector<std::string>{"T1JCRg=="});
}

}  // namespace
}  // namespace orbitrek::testing
