/*
 * Speaks to SQLite through its C API, and chooses between SQLite and PostgreSQL from the form of
 * the database address. Each query prepares, binds, steps and finalizes one statement, and the
 * transaction calls are queries themselves. The connection is opened without SQLite's own mutex,
 * so callers must keep it to one thread at a time.
 */
#include <sqlite3.h>

#include "board/sql_connection.h"

namespace orbitrek::board {

namespace {

class SqliteConnection : public SqlConnection {
 public:
  explicit SqliteConnection(const std::string& path) : path_(path) {
    if (sqlite3_open_v2(path.c_str(), &db_,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK) {
      // SQLite usually leaves a handle even when opening fails, and the message must be copied
      // before that handle is closed.
      std::string why = db_ ? sqlite3_errmsg(db_) : "out of memory";
      // The destructor does not run when the constructor throws, so the handle is closed here.
      sqlite3_close_v2(db_);
      throw DatabaseError("cannot open " + path + ": " + why);
    }
    // Waits up to 2000 ms for another connection's lock before a statement fails as busy.
    sqlite3_busy_timeout(db_, 2000);
    std::vector<SqlRow> mode = query("PRAGMA journal_mode=WAL", {});
    if (path != ":memory:" && (mode.empty() || !mode[0][0] || *mode[0][0] != "wal")) {
      sqlite3_close_v2(db_);
      throw DatabaseError("cannot keep " + path + " in WAL mode");
    }
    query("PRAGMA synchronous=NORMAL", {});
    // SQLite sets this per connection, so it has to be repeated at each opening.
    query("PRAGMA foreign_keys=ON", {});
  }
  ~SqliteConnection() override { sqlite3_close_v2(db_); }

  std::vector<SqlRow> query(const std::string& sql, const std::vector<SqlValue>& params) override {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db_, sql.c_str(), static_cast<int>(sql.size()), &stmt, nullptr) !=
        SQLITE_OK)
      throw DatabaseError(std::string("SQLite: ") + sqlite3_errmsg(db_));
    // Finalizes the statement on every way out, the throws below included.
    struct Finalize {
      sqlite3_stmt* s;
      ~Finalize() { sqlite3_finalize(s); }
    } finalize{stmt};
    for (size_t i = 0; i < params.size(); ++i) {
      // SQLite treats "$2" as a name and numbers names by first appearance, so the index is looked
      // up. A name used twice shares one index and is bound once.
      const std::string name = "$" + std::to_string(i + 1);
      const int index = sqlite3_bind_parameter_index(stmt, name.c_str());
      if (index == 0) continue;  // not used by this statement
      int rc = std::holds_alternative<int64_t>(params[i])
                   ? sqlite3_bind_int64(stmt, index, std::get<int64_t>(params[i]))
                   : sqlite3_bind_text(stmt, index, std::get<std::string>(params[i]).data(),
                                       static_cast<int>(std::get<std::string>(params[i]).size()),
                                       SQLITE_TRANSIENT);
      if (rc != SQLITE_OK) throw DatabaseError(std::string("SQLite: ") + sqlite3_errmsg(db_));
    }
    std::vector<SqlRow> rows;
    for (;;) {
      int rc = sqlite3_step(stmt);
      if (rc == SQLITE_DONE) break;
      if (rc != SQLITE_ROW) throw DatabaseError(std::string("SQLite: ") + sqlite3_errmsg(db_));
      SqlRow row;
      for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
        // Reading as text converts integers in place, so the byte count must be asked for
        // afterwards.
        const unsigned char* text = sqlite3_column_text(stmt, c);
        if (!text)
          row.emplace_back(std::nullopt);
        else
          row.emplace_back(std::string(reinterpret_cast<const char*>(text),
                                       static_cast<size_t>(sqlite3_column_bytes(stmt, c))));
      }
      rows.push_back(std::move(row));
    }
    return rows;
  }
  // Takes the write lock at once, so no other connection can write between a transaction's read
  // and its own write.
  void begin() override { query("BEGIN IMMEDIATE", {}); }
  void commit() override { query("COMMIT", {}); }
  void rollback() override { query("ROLLBACK", {}); }
  std::string description() const override { return "SQLite " + path_; }

 private:
  std::string path_;
  sqlite3* db_ = nullptr;
};

}  // namespace

std::unique_ptr<SqlConnection> openSqlite(const std::string& path) {
  return std::make_unique<SqliteConnection>(path);
}

bool isPostgresAddress(const std::string& db) {
  // Searching backwards from position 0 tests the prefix alone.
  return db.rfind("postgresql://", 0) == 0 || db.rfind("postgres://", 0) == 0;
}

std::unique_ptr<SqlConnection> openDatabase(const std::string& db) {
  return isPostgresAddress(db) ? openPostgres(db) : openSqlite(db);
}

}  // namespace orbitrek::board
