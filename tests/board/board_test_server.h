#pragma once
// A real orbitrek-board for each test, on a SQLite file of its own or, where
// the environment names a PostgreSQL database in ORBITREK_TEST_POSTGRES
// (.ci/run starts one), in a schema of its own there; and the requests the
// game makes of it. Parameterised by "sqlite" or "postgres".

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "board/board_process.h"
#include "board/sql_connection.h"

namespace orbitrek::testing {

using nlohmann::json;

inline std::string sqliteFile(const std::string& name) {
  auto dir =
      std::filesystem::temp_directory_path() / ("orbitrek_board_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  std::string plain = name;
  std::replace(plain.begin(), plain.end(), '/', '_');
  auto file = dir / (plain + ".db");
  std::filesystem::remove(file);
  return file.string();
}

class BoardServerTest : public ::testing::TestWithParam<std::string> {
 protected:
  // More of orbitrek-board's command line, for a suite of its own.
  virtual std::vector<std::string> extraArgs() { return {}; }

  void SetUp() override {
    std::string& db = db_;
    if (GetParam() == "sqlite") {
      db = sqliteFile(::testing::UnitTest::GetInstance()->current_test_info()->name());
    } else {
      const char* pg = std::getenv("ORBITREK_TEST_POSTGRES");
      if (!pg || !*pg)
        GTEST_SKIP() << "PostgreSQL part skipped: ORBITREK_TEST_POSTGRES names no database "
                        "(.ci/run starts one)";
      // Every test has a schema of its own, empty at the start, as its SQLite
      // file is: ctest runs tests side by side.
      std::string schema = "t_";
      for (char c : std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()))
        schema +=
            std::isalnum(static_cast<unsigned char>(c)) ? static_cast<char>(std::tolower(c)) : '_';
      auto admin = board::openPostgres(pg);
      admin->query("DROP SCHEMA IF EXISTS " + schema + " CASCADE", {});
      admin->query("CREATE SCHEMA " + schema, {});
      db = std::string(pg) + (std::string(pg).find('?') == std::string::npos ? "?" : "&") +
           "options=-csearch_path%3D" + schema;
    }
    std::vector<std::string> args = {"--db", db, "--rate-limit", "60", "--burst", "6"};
    for (std::string& a : extraArgs()) args.push_back(std::move(a));
    server_ = std::make_unique<BoardProcess>(args);
    client_ = std::make_unique<httplib::Client>("127.0.0.1", server_->port());
  }

  Answer post(const std::string& path, const json& body, const std::string& token = "") {
    httplib::Headers h;
    if (!token.empty()) h.emplace("Authorization", "Bearer " + token);
    return toAnswer(client_->Post(path.c_str(), h, body.dump(), "application/json"));
  }
  Answer get(const std::string& path, const std::string& token = "") {
    httplib::Headers h;
    if (!token.empty()) h.emplace("Authorization", "Bearer " + token);
    return toAnswer(client_->Get(path.c_str(), h));
  }
  std::string registerPlayer(const std::string& name) {
    Answer a = post("/players", {{"name", name}});
    EXPECT_EQ(a.status, 201) << a.body.dump();
    return a.body.value("token", "");
  }
  Answer submit(const std::string& token, const std::string& board, int64_t value,
                json levels = nullptr, json replays = nullptr) {
    json body = {{"value", value}};
    if (!levels.is_null()) body["levels"] = levels;
    if (!replays.is_null()) body["replays"] = replays;
    return post("/boards/" + board + "/scores", body, token);
  }

  std::string db_;
  std::unique_ptr<BoardProcess> server_;
  std::unique_ptr<httplib::Client> client_;
};

}  // namespace orbitrek::testing
