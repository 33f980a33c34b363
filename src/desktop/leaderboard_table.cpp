/*
 * Stores score rows and one signed-in name in SQLite, over a single connection that the
 * constructor opens and the destructor closes. Opening also runs the schema, so both tables exist
 * before a query is prepared; when the given file fails at either step, an in-memory database
 * takes its place. Submitting appends a row and leaves older ones alone, and reading a board
 * reduces them to one best score per player. If no database could be opened, the handle stays null
 * and reads and writes answer with empty results or false.
 */
#include "desktop/leaderboard_table.h"

#include <sqlite3.h>

#include "platform/log.h"

namespace orbitrek {

namespace {

// Beside the store's own tables; the store reads only its own.
constexpr const char* kSchema = R"sql(
  CREATE TABLE IF NOT EXISTS leaderboard_scores (
    board TEXT NOT NULL,
    player TEXT NOT NULL,
    score INTEGER NOT NULL,
    submitted TEXT NOT NULL DEFAULT (datetime('now'))
  );
  CREATE INDEX IF NOT EXISTS leaderboard_scores_board ON leaderboard_scores (board, score DESC);
  CREATE TABLE IF NOT EXISTS leaderboard_player (
    id INTEGER PRIMARY KEY CHECK (id = 1),
    name TEXT NOT NULL
  );
)sql";

// A statement that finalizes itself.
struct Statement {
  sqlite3_stmt* stmt = nullptr;
  // A failed prepare leaves stmt null, which the bool test reports; finalizing null does nothing.
  Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr); }
  ~Statement() { sqlite3_finalize(stmt); }
  explicit operator bool() const { return stmt != nullptr; }
};

}  // namespace

LeaderboardTable::LeaderboardTable(const std::string& path, Log& log) : log_(log) {
  bool file = !path.empty() && path != ":memory:";
  if (file && open(path)) {
    persistent_ = true;
    return;
  }
  if (file)
    log_.write("Leaderboard: " + path +
               " cannot keep the local boards; they last this session only");
  open(":memory:");
}

LeaderboardTable::~LeaderboardTable() { sqlite3_close_v2(db_); }

// Leaves db_ either ready for use, with its tables, or null. Closing first lets the constructor
// call this again for the fallback, and closing a null handle does nothing.
bool LeaderboardTable::open(const std::string& path) {
  sqlite3_close_v2(db_);
  db_ = nullptr;
  // The store's file exists by now; never create one here.
  int flags = SQLITE_OPEN_READWRITE | (path == ":memory:" ? SQLITE_OPEN_CREATE : 0);
  if (sqlite3_open_v2(path.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
    // SQLite usually hands out a handle even when opening fails, so it still has to be closed.
    sqlite3_close_v2(db_);
    db_ = nullptr;
    return false;
  }
  // Set before the schema runs, so creating the tables also waits up to 200 ms for another
  // connection's lock.
  sqlite3_busy_timeout(db_, 200);
  if (!exec(kSchema)) {
    sqlite3_close_v2(db_);
    db_ = nullptr;
    return false;
  }
  return true;
}

bool LeaderboardTable::exec(const char* sql) {
  char* message = nullptr;
  int rc = sqlite3_exec(db_, sql, nullptr, nullptr, &message);
  if (rc != SQLITE_OK) {
    log_.write(std::string("Leaderboard: ") + (message ? message : sqlite3_errstr(rc)));
    // SQLite allocated the message, so SQLite has to free it.
    sqlite3_free(message);
    return false;
  }
  return true;
}

bool LeaderboardTable::submit(const std::string& board, const std::string& player, int64_t score) {
  if (!db_) return false;
  Statement s(db_, "INSERT INTO leaderboard_scores (board, player, score) VALUES (?1, ?2, ?3)");
  if (!s) return false;
  sqlite3_bind_text(s.stmt, 1, board.c_str(), static_cast<int>(board.size()), SQLITE_TRANSIENT);
  sqlite3_bind_text(s.stmt, 2, player.c_str(), static_cast<int>(player.size()), SQLITE_TRANSIENT);
  sqlite3_bind_int64(s.stmt, 3, score);
  int rc = sqlite3_step(s.stmt);
  if (rc != SQLITE_DONE)
    log_.write(std::string("Leaderboard: score not kept (") + sqlite3_errmsg(db_) + ")");
  return rc == SQLITE_DONE;
}

std::vector<LeaderboardEntry> LeaderboardTable::top(const std::string& board, int limit) const {
  std::vector<LeaderboardEntry> out;
  if (!db_) return out;
  // Scores of 300, 900 and 500 by one player give one row with 900. The limit therefore counts
  // players, not submissions, and equal scores are ordered by name.
  Statement s(db_,
              "SELECT player, max(score) AS best FROM leaderboard_scores WHERE board = ?1 "
              "GROUP BY player ORDER BY best DESC, player LIMIT ?2");
  if (!s) return out;
  sqlite3_bind_text(s.stmt, 1, board.c_str(), static_cast<int>(board.size()), SQLITE_TRANSIENT);
  sqlite3_bind_int(s.stmt, 2, limit);
  while (sqlite3_step(s.stmt) == SQLITE_ROW) {
    const unsigned char* name = sqlite3_column_text(s.stmt, 0);
    // The text is copied into the entry here because SQLite's pointer ends with the next step.
    out.push_back(
        {name ? reinterpret_cast<const char*>(name) : "", sqlite3_column_int64(s.stmt, 1)});
  }
  return out;
}

std::string LeaderboardTable::signedInPlayer() const {
  if (!db_) return "";
  Statement s(db_, "SELECT name FROM leaderboard_player WHERE id = 1");
  if (s && sqlite3_step(s.stmt) == SQLITE_ROW) {
    const unsigned char* name = sqlite3_column_text(s.stmt, 0);
    return name ? reinterpret_cast<const char*>(name) : "";
  }
  return "";
}

bool LeaderboardTable::setSignedInPlayer(const std::string& name) {
  if (!db_) return false;
  // The fixed id makes a second sign-in overwrite the first, so one name at most is stored.
  Statement s(db_,
              "INSERT INTO leaderboard_player (id, name) VALUES (1, ?1) "
              "ON CONFLICT (id) DO UPDATE SET name = excluded.name");
  if (!s) return false;
  sqlite3_bind_text(s.stmt, 1, name.c_str(), static_cast<int>(name.size()), SQLITE_TRANSIENT);
  return sqlite3_step(s.stmt) == SQLITE_DONE;
}

}  // namespace orbitrek
