/*
 * Keeps one token per server and a queue of unsent scores in two SQLite tables, through a single
 * connection. The constructor tries the given file first and falls back to an in-memory database,
 * so the other methods run the same SQL either way. Each of them prepares its statement afresh,
 * and does nothing or returns an empty or zero result when that fails. The row id that addPending
 * returns is the key removePending takes and the order pending() lists by.
 */
#include "board_client/board_account.h"

#include <sqlite3.h>

#include <nlohmann/json.hpp>

#include "platform/log.h"

namespace orbitrek {

namespace {

// AUTOINCREMENT keeps SQLite from reusing a deleted row's id, so ids keep growing across sessions
// and sorting by id gives the order of adding.
constexpr const char* kSchema = R"sql(
  CREATE TABLE IF NOT EXISTS shared_board_account (
    server TEXT PRIMARY KEY,
    token TEXT NOT NULL
  );
  CREATE TABLE IF NOT EXISTS shared_board_outbox (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    board TEXT NOT NULL,
    value INTEGER NOT NULL
  );
)sql";

// An outbox kept before scores carried their replays gains the column; the
// scores waiting in it go without.
constexpr const char* kReplaysColumn =
    "ALTER TABLE shared_board_outbox ADD COLUMN replays TEXT NOT NULL DEFAULT '[]'";

// The schema creates the outbox without this column, so a new file takes the ALTER once too.
// Adding a column that exists is an error and would make open() fail, hence the look first.
bool hasReplaysColumn(sqlite3* db) {
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db, "PRAGMA table_info(shared_board_outbox)", -1, &stmt, nullptr) !=
      SQLITE_OK)
    return false;
  bool found = false;
  while (sqlite3_step(stmt) == SQLITE_ROW) {
    // Column 1 of a table_info row holds the column's name.
    const unsigned char* name = sqlite3_column_text(stmt, 1);
    if (name && std::string(reinterpret_cast<const char*>(name)) == "replays") found = true;
  }
  sqlite3_finalize(stmt);
  return found;
}

// Finalizes its statement on every way out of a method. With a null db or a failed prepare stmt
// stays null, which sqlite3_finalize accepts.
struct Statement {
  sqlite3_stmt* stmt = nullptr;
  Statement(sqlite3* db, const char* sql) {
    if (db) sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
  }
  ~Statement() { sqlite3_finalize(stmt); }
  explicit operator bool() const { return stmt != nullptr; }
  void text(int i, const std::string& s) {
    // SQLITE_TRANSIENT makes SQLite copy the text: addPending binds a temporary string that is
    // gone before the step runs.
    sqlite3_bind_text(stmt, i, s.c_str(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
  }
};

}  // namespace

BoardAccount::BoardAccount(const std::string& path, Log& log) : log_(log) {
  bool file = !path.empty() && path != ":memory:";
  if (file && open(path)) return;
  if (file)
    log_.write("Shared boards: " + path +
               " cannot keep the token and the outbox; they last this session only");
  open(":memory:");
}

BoardAccount::~BoardAccount() { sqlite3_close_v2(db_); }

bool BoardAccount::open(const std::string& path) {
  // The store's file exists by now; never create one here.
  int flags = SQLITE_OPEN_READWRITE | (path == ":memory:" ? SQLITE_OPEN_CREATE : 0);
  if (sqlite3_open_v2(path.c_str(), &db_, flags, nullptr) != SQLITE_OK ||
      sqlite3_exec(db_, kSchema, nullptr, nullptr, nullptr) != SQLITE_OK ||
      (!hasReplaysColumn(db_) &&
       sqlite3_exec(db_, kReplaysColumn, nullptr, nullptr, nullptr) != SQLITE_OK)) {
    // SQLite can leave a handle behind even when opening fails, so it is closed here; the null
    // lets the constructor open the in-memory database next.
    sqlite3_close_v2(db_);
    db_ = nullptr;
    return false;
  }
  // Another connection's lock on the file is waited for up to 200 ms before a statement fails as
  // busy.
  sqlite3_busy_timeout(db_, 200);
  return true;
}

std::string BoardAccount::token(const std::string& server) const {
  Statement s(db_, "SELECT token FROM shared_board_account WHERE server = ?1");
  if (!s) return "";
  s.text(1, server);
  if (sqlite3_step(s.stmt) != SQLITE_ROW) return "";
  const unsigned char* t = sqlite3_column_text(s.stmt, 0);
  return t ? reinterpret_cast<const char*>(t) : "";
}

void BoardAccount::setToken(const std::string& server, const std::string& token) {
  Statement s(db_,
              "INSERT INTO shared_board_account (server, token) VALUES (?1, ?2) "
              "ON CONFLICT (server) DO UPDATE SET token = excluded.token");
  if (!s) return;
  s.text(1, server);
  s.text(2, token);
  if (sqlite3_step(s.stmt) != SQLITE_DONE) log_.write("Shared boards: the token could not be kept");
}

int64_t BoardAccount::addPending(const std::string& board, int64_t value,
                                 const std::vector<std::string>& replays) {
  Statement s(db_, "INSERT INTO shared_board_outbox (board, value, replays) VALUES (?1, ?2, ?3)");
  if (!s) return 0;
  s.text(1, board);
  sqlite3_bind_int64(s.stmt, 2, value);
  s.text(3, nlohmann::json(replays).dump());
  if (sqlite3_step(s.stmt) != SQLITE_DONE) {
    log_.write("Shared boards: a score could not be kept for sending");
    return 0;
  }
  // Ids start at 1, so the 0 returned above can only mean a failed insert.
  return sqlite3_last_insert_rowid(db_);
}

void BoardAccount::removePending(int64_t id) {
  Statement s(db_, "DELETE FROM shared_board_outbox WHERE id = ?1");
  if (!s) return;
  sqlite3_bind_int64(s.stmt, 1, id);
  sqlite3_step(s.stmt);
}

std::vector<PendingScore> BoardAccount::pending() const {
  std::vector<PendingScore> out;
  Statement s(db_, "SELECT id, board, value, replays FROM shared_board_outbox ORDER BY id");
  if (!s) return out;
  while (sqlite3_step(s.stmt) == SQLITE_ROW) {
    const unsigned char* b = sqlite3_column_text(s.stmt, 1);
    const unsigned char* r = sqlite3_column_text(s.stmt, 3);
    PendingScore p{sqlite3_column_int64(s.stmt, 0),
                   b ? reinterpret_cast<const char*>(b) : "",
                   sqlite3_column_int64(s.stmt, 2),
                   {}};
    // Replays that no longer read (a hand-edited file) are left out: the
    // score goes unproven rather than not at all.
    nlohmann::json replays =
        nlohmann::json::parse(r ? reinterpret_cast<const char*>(r) : "[]", nullptr, false);
    // With exceptions off, unreadable text parses to a discarded value, which is no array. From
    // ["QUJD", 5] just "QUJD" is kept.
    if (replays.is_array())
      for (const auto& text : replays)
        if (text.is_string()) p.replays.push_back(text.get<std::string>());
    out.push_back(std::move(p));
  }
  return out;
}

}  // namespace orbitrek
