#pragma once
// One connection to the board's database, SQLite or PostgreSQL, spoken to in
// the SQL both understand. Parameters are written $1, $2, ... and always
// bound, never pasted into the text. A connection is used by one thread at a
// time (the board store holds the lock).

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace orbitrek::board {

class DatabaseError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

using SqlValue = std::variant<int64_t, std::string>;
// Every column as text; NULL reads as none.
using SqlRow = std::vector<std::optional<std::string>>;

class SqlConnection {
 public:
  virtual ~SqlConnection() = default;
  // Runs one statement; throws DatabaseError.
  virtual std::vector<SqlRow> query(const std::string& sql,
                                    const std::vector<SqlValue>& params = {}) = 0;
  virtual void begin() = 0;
  virtual void commit() = 0;
  virtual void rollback() = 0;
  // "SQLite FILE" or "PostgreSQL", for the start-up line; never a password.
  virtual std::string description() const = 0;
};

// A SQLite file in WAL mode, created when missing. Throws DatabaseError.
std::unique_ptr<SqlConnection> openSqlite(const std::string& path);

// True when this build speaks PostgreSQL.
bool postgresAvailable();
// A connection string "postgresql://..." (libpq's form). Throws
// DatabaseError, also when the build has no PostgreSQL.
std::unique_ptr<SqlConnection> openPostgres(const std::string& connection);

// A --db value: "postgresql://..." or "postgres://..." is PostgreSQL,
// anything else a SQLite file.
bool isPostgresAddress(const std::string& db);
std::unique_ptr<SqlConnection> openDatabase(const std::string& db);

}  // namespace orbitrek::board
