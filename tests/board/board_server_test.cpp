// The board server as the game meets it: a real orbitrek-board on
// 127.0.0.1, over HTTP. The suite runs on a SQLite file and, where the
// environment names a PostgreSQL database in ORBITREK_TEST_POSTGRES (.ci/run
// starts one), on PostgreSQL too.

#include "board/board_server.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <gtest/gtest.h>

#include "board/board_process.h"
#include "board/board_rules.h"
#include "board/board_test_server.h"
#include "board/sql_connection.h"

namespace orbitrek::testing {
namespace {

using nlohmann::json;

TEST_P(BoardServerTest, HealthSaysTheSchema) {
  Answer a = get("/health");
  EXPECT_EQ(a.status, 200);
  EXPECT_EQ(a.body["status"], "ok");
  // A lower bound, so that a later schema number does not break the test.
  EXPECT_GE(a.body["schema"].get<int>(), 1);
}

TEST_P(BoardServerTest, SubmitImproveAndRefuseAWorseScore) {
  std::string ada = registerPlayer("Ada");
  Answer first = submit(ada, "Earth", 500);
  EXPECT_EQ(first.status, 200) << first.body.dump();
  EXPECT_EQ(first.body["best"], 500);
  EXPECT_EQ(first.body["rank"], 1);

  Answer better = submit(ada, "Earth", 800, {901, 902, 903, 904, 905});
  EXPECT_EQ(better.status, 200) << better.body.dump();
  EXPECT_EQ(better.body["best"], 800);

  // 800 equals the standing record and 799 is below it: a score has to be strictly higher to
  // count, and the refusal still reports the best.
  for (int64_t worse : {800, 799}) {
    Answer a = submit(ada, "Earth", worse);
    EXPECT_EQ(a.status, 409) << worse;
    EXPECT_EQ(a.body["error"], "not_better");
    EXPECT_EQ(a.body["best"], 800);
  }
  // Another board is another record.
  EXPECT_EQ(submit(ada, "Lander2", 40).status, 200);
  Answer board = get("/boards/Earth", ada);
  ASSERT_EQ(board.body["entries"].size(), 1u);
  EXPECT_EQ(board.body["entries"][0]["value"], 800);
}

TEST_P(BoardServerTest, TopNAndTheOwnRank) {
  std::vector<std::string> tokens;
  // In board order this is Ben 900, Cleo 600, Eli 600, Ada 300, Dara 100. The tokens keep the
  // order of this list, so index 3 is Dara and index 4 is Eli.
  const std::vector<std::pair<std::string, int>> players = {
      {"Ada", 300}, {"Ben", 900}, {"Cleo", 600}, {"Dara", 100}, {"Eli", 600}};
  for (const auto& [name, value] : players) {
    tokens.push_back(registerPlayer(name));
    ASSERT_EQ(submit(tokens.back(), "Moon", value).status, 200);
  }
  // Dara is fifth and so outside the three entries asked for; her rank has to come from the whole
  // board, not from the returned list.
  Answer top = get("/boards/Moon?top=3", tokens[3]);
  ASSERT_EQ(top.status, 200) << top.body.dump();
  ASSERT_EQ(top.body["entries"].size(), 3u);
  // A tie goes to the earlier score: Cleo before Eli.
  std::vector<std::string> names;
  for (const json& e : top.body["entries"]) names.push_back(e["name"]);
  EXPECT_EQ(names, (std::vector<std::string>{"Ben", "Cleo", "Eli"}));
  EXPECT_EQ(top.body["entries"][2]["rank"], 3);
  EXPECT_EQ(top.body["player"]["name"], "Dara");
  EXPECT_EQ(top.body["player"]["rank"], 5);
  // Eli ties with Cleo but gets rank 3, not a shared 2, the same as his place in the list.
  EXPECT_EQ(get("/boards/Moon?top=3", tokens[4]).body["player"]["rank"], 3);
  // Without a token the board has no "player"; with one that has no score there, null too.
  EXPECT_TRUE(get("/boards/Moon").body["player"].is_null());
  EXPECT_TRUE(get("/boards/Mars", tokens[0]).body["player"].is_null());
  EXPECT_EQ(get("/boards/Moon?top=0").status, 400);
  EXPECT_EQ(get("/boards/Moon?top=x").status, 400);
}

TEST_P(BoardServerTest, ScoresABoardCannotHoldAreRefused) {
  std::string ada = registerPlayer("Ada");
  // The limit when no levels are named. It is tested from both sides: one more is refused in the
  // table, and the limit itself is accepted after the loop.
  auto most = board::scoreRange(LeaderboardNames::Earth, {}).range->highest;
  // The value is JSON and not an integer, so that a row can also send text, a fraction or a number
  // too large for a signed 64-bit integer.
  struct Case {
    std::string board;
    json value;
    json levels;
    int status;
    std::string error;
  };
  const std::vector<Case> cases = {
      {"Earth", most + 1, nullptr, 400, "out_of_range"},
      {"Earth", 0, nullptr, 400, "out_of_range"},
      {"Earth", -5, nullptr, 400, "out_of_range"},
      // Level 901 alone gives at most five times its coin time plus 29.
      {"Earth", *board::mostLevelPoints(0, 901) + 1, json{901}, 400, "out_of_range"},
      {"Earth", 100, json{1}, 400, "bad_levels"},         // a Moon level on Earth's board
      {"Earth", 100, json{901, 901}, 400, "bad_levels"},  // a level twice
      {"Lander1", board::kMostRunCoins + 1, nullptr, 400, "out_of_range"},
      {"Lander1", 10, json{0}, 400, "bad_levels"},  // the tutorial is no run level
      {"Lander1", "ten", nullptr, 400, "bad_value"},
      {"Lander1", 1.5, nullptr, 400, "bad_value"},
      {"Lander1", json(18446744073709551615ull), nullptr, 400, "out_of_range"},
      {"Merkur", 10, nullptr, 404, "no_such_board"},
  };
  // These twelve posts come from one player whose burst is six, so the expected answers depend on
  // refused scores not using up the rate limit.
  for (const Case& c : cases) {
    json body = {{"value", c.value}};
    if (!c.levels.is_null()) body["levels"] = c.levels;
    Answer a = post("/boards/" + c.board + "/scores", body, ada);
    EXPECT_EQ(a.status, c.status) << c.board << " " << body.dump();
    EXPECT_EQ(a.body.value("error", ""), c.error) << body.dump();
    EXPECT_FALSE(a.body.value("message", "").empty());
  }
  EXPECT_EQ(submit(ada, "Earth", most).status, 200);
  // A refused score leaves no entry behind.
  EXPECT_TRUE(get("/boards/Lander1").body["entries"].empty());
}

TEST_P(BoardServerTest, NamesAreCheckedAndKeptLiterally) {
  const std::vector<std::string> bad = {"",         "   ",       std::string(25, 'x'), "Ada\nBen",
                                        "\xC3\x28", "\xC2\x85x", "Tab\there"};
  for (const std::string& name : bad) {
    // nlohmann refuses to dump invalid UTF-8, so such a name is sent as raw bytes.
    std::string body = "{\"name\": \"" + name + "\"}";
    // A raw newline or tab inside a JSON string is invalid JSON, so the body would be refused
    // before the name was looked at. The escaped form parses and brings the control character to
    // the name check.
    if (name == "Ada\nBen") body = R"({"name": "Ada\nBen"})";
    if (name == "Tab\there") body = R"({"name": "Tab\there"})";
    Answer raw = toAnswer(client_->Post("/players", body, "application/json"));
    EXPECT_EQ(raw.status, 400) << body;
    EXPECT_TRUE(raw.body.is_object()) << body;
  }
  EXPECT_EQ(toAnswer(client_->Post("/players", "not json", "application/json")).body["error"],
            "bad_json");
  EXPECT_EQ(post("/players", {{"name", 5}}).body["error"], "bad_name");
  // 24 characters of two bytes each is a good name, as is markup or SQL.
  const std::vector<std::string> good = {"\xC3\xA4" + std::string() + std::string(23, 'a'),
                                         "<b>Ada</b> & 'Ben'", "'; DROP TABLE players;--",
                                         "Zo\xC3\xAB \xF0\x9F\x9A\x80"};
  // The first name is 24 characters in 25 bytes, so it passes only if the limit counts characters.
  // Each name belongs to a new player, which keeps the loop clear of the rate limit.
  for (const std::string& name : good) {
    std::string token = registerPlayer(name);
    ASSERT_EQ(submit(token, "Pluto", 50).status, 200) << name;
    EXPECT_EQ(get("/boards/Pluto?top=10", token).body["player"]["name"], name);
  }
  EXPECT_EQ(get("/boards/Pluto").body["entries"].size(), good.size());
}

TEST_P(BoardServerTest, TokensAreCheckedAndNeverStoredAsSent) {
  std::string ada = registerPlayer("Ada");
  std::string wrong = ada;
  // Changes just the last character, which belongs to the secret after the dot. The id stays
  // valid, so the refusal has to come from comparing the secret.
  wrong.back() = wrong.back() == '0' ? '1' : '0';
  EXPECT_EQ(submit("", "Earth", 10).status, 401);
  EXPECT_EQ(submit("not-a-token", "Earth", 10).body["error"], "no_token");
  EXPECT_EQ(submit(wrong, "Earth", 10).body["error"], "bad_token");
  // Reading a board needs no token, but a wrong one is refused and not treated as if none had been
  // sent.
  EXPECT_EQ(get("/boards/Earth", wrong).status, 401);
  EXPECT_EQ(submit(ada, "Earth", 10).status, 200);
  if (GetParam() == "sqlite") {
    // The database holds the token's id but not its secret.
    const std::string secret = ada.substr(ada.find('.') + 1), id = ada.substr(0, ada.find('.'));
    std::string bytes;
    // In write-ahead mode, recent rows may be only in the "-wal" file while the server runs. If
    // that file does not exist, the read adds nothing.
    for (const char* suffix : {"", "-wal"}) {
      std::ifstream in(db_ + suffix, std::ios::binary);
      bytes += std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Finding the id proves that the right bytes were read; without this, the check for the secret
    // would pass on an empty string.
    EXPECT_NE(bytes.find(id), std::string::npos);
    EXPECT_EQ(bytes.find(secret), std::string::npos);
  }
}

TEST_P(BoardServerTest, OnePlayersSubmissionsAreRateLimited) {
  // --burst 6: six at once, then one a second.
  std::string ada = registerPlayer("Ada");
  std::string ben = registerPlayer("Ben");
  // The scores rise from 1 to 6 because a repeated value would be answered with 409 and not 200.
  for (int i = 1; i <= 6; ++i) EXPECT_EQ(submit(ada, "Lander3", i).status, 200) << i;
  Answer limited = submit(ada, "Lander3", 7);
  EXPECT_EQ(limited.status, 429);
  EXPECT_EQ(limited.body["error"], "too_many");
  EXPECT_FALSE(limited.header("Retry-After").empty());
  EXPECT_EQ(submit(ben, "Lander3", 3).status, 200);  // another player is not held back
  // The seventh score would have been the best, so a top value of 6 shows that the limited request
  // was not recorded.
  EXPECT_EQ(get("/boards/Lander3").body["entries"][0]["value"], 6);
}

TEST_P(BoardServerTest, UnknownPathsAndBigBodiesAnswerJson) {
  EXPECT_EQ(get("/nothing").status, 404);
  EXPECT_EQ(get("/nothing").body["error"], "not_found");
  Answer big =
      toAnswer(client_->Post("/players", std::string(700 * 1024, ' '), "application/json"));
  EXPECT_EQ(big.status, 413);
  EXPECT_EQ(big.body["error"], "too_big");
}

// The generated suffix ends up in the test names, from which SetUp derives the database file and
// the schema.
INSTANTIATE_TEST_SUITE_P(Databases, BoardServerTest, ::testing::Values("sqlite", "postgres"),
                         [](const auto& info) { return info.param; });

// A SIGTERM that comes the moment the server has said where it listens,
// before its loop runs, still ends it (such a stop was once lost, and the
// server ran on).
TEST(BoardServerCommandLine, ATermSignalRightAfterTheStartEndsTheServer) {
  const std::string db = (std::filesystem::temp_directory_path() /
                          ("orbitrek_term_" + std::to_string(getpid()) + ".db"))
                             .string();
  for (int i = 0; i < 20; ++i) {
    BoardProcess server({"--db", db});
    ASSERT_EQ(server.stopWithin(20), 0) << "start " << i << ": the server ran on after SIGTERM";
  }
  std::filesystem::remove(db);
}

// The same, without the timing: a stop asked for between bind() and run()
// ends the server as soon as it runs.
TEST(BoardServerStop, AStopBeforeTheServerRunsEndsItOnceItRuns) {
  board::BoardStore store(board::openDatabase(sqliteFile("stop_before_run")));
  board::BoardServer server(store, {});
  ASSERT_GT(server.bind("127.0.0.1", 0), 0);
  server.stop();
  auto ran = std::async(std::launch::async, [&server] { return server.run(); });
  const bool ended = ran.wait_for(std::chrono::seconds(20)) == std::future_status::ready;
  if (!ended) server.stop();  // a stop now, while it runs, lets the test end
  EXPECT_TRUE(ended) << "the stop asked for before run() was lost";
  EXPECT_TRUE(ran.get());
}

TEST(BoardServerCommandLine, HelpAndBadOptions) {
  // Standard error is merged in because messages about bad options may go there. Output is read to
  // its end before pclose, which waits for the program and returns a wait status that WEXITSTATUS
  // unpacks.
  auto run = [](const std::string& args) {
    std::string cmd = std::string(ORBITREK_BOARD_BINARY) + " " + args + " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    std::string out;
    char buffer[256];
    while (fgets(buffer, sizeof buffer, p)) out += buffer;
    int status = pclose(p);
    return std::make_pair(WEXITSTATUS(status), out);
  };
  auto [helpStatus, help] = run("--help");
  EXPECT_EQ(helpStatus, 0);
  EXPECT_NE(help.find("--db"), std::string::npos);
  EXPECT_NE(help.find("postgresql://"), std::string::npos);
  // 70000 is above 65535, the highest TCP port.
  auto [badStatus, bad] = run("--port 70000");
  EXPECT_EQ(badStatus, 2);
  EXPECT_NE(bad.find("--port"), std::string::npos);
  EXPECT_EQ(run("--frobnicate").first, 2);
}

}  // namespace
}  // namespace orbitrek::testing
