/*
 * Speaks to PostgreSQL through libpqxx when ORBITREK_POSTGRES is defined; otherwise the same
 * functions exist but report that support is absent. From begin to commit or rollback, work_ holds
 * the open transaction and query runs inside it. With no work_, each query gets a transaction of
 * its own.
 */
#include "board/sql_connection.h"

#ifdef ORBITREK_POSTGRES
#include <pqxx/pqxx>
#endif

namespace orbitrek::board {

#ifdef ORBITREK_POSTGRES

namespace {

class PostgresConnection : public SqlConnection {
 public:
  // The try wraps the initializer list, because connecting happens there; a try inside the body
  // would not catch it.
  explicit PostgresConnection(const std::string& connection) try : connection_(connection) {
  } catch (const std::exception& e) {
    // libpq's message names host and database, never the password.
    throw DatabaseError(std::string("cannot connect to PostgreSQL: ") + e.what());
  }

  std::vector<SqlRow> query(const std::string& sql, const std::vector<SqlValue>& params) override {
    std::vector<std::string> texts;
    texts.reserve(params.size());
    // Integers travel as text too, 1234 as "1234"; the server converts each to the type its place
    // in the statement calls for.
    for (const SqlValue& p : params)
      texts.push_back(std::holds_alternative<int64_t>(p) ? std::to_string(std::get<int64_t>(p))
                                                         : std::get<std::string>(p));
    try {
      pqxx::result result = work_
                                ? work_->exec_params(sql, pqxx::prepare::make_dynamic_params(texts))
                                : run(sql, texts);
      std::vector<SqlRow> rows;
      for (const auto& r : result) {
        SqlRow row;
        for (const auto& field : r) {
          if (field.is_null())
            row.emplace_back(std::nullopt);
          else
            row.emplace_back(field.as<std::string>());
        }
        rows.push_back(std::move(row));
      }
      return rows;
    } catch (const DatabaseError&) {
      throw;
    } catch (const std::exception& e) {
      throw DatabaseError(std::string("PostgreSQL: ") + e.what());
    }
  }
  void begin() override {
    try {
      // A libpqxx connection allows one such transaction at a time, so this one must end before
      // the next begin.
      work_ = std::make_unique<pqxx::work>(connection_);
    } catch (const std::exception& e) {
      throw DatabaseError(std::string("PostgreSQL: ") + e.what());
    }
  }
  void commit() override {
    // Moved out first, so work_ is empty even when the commit throws. A rollback after that does
    // nothing, and later queries run on their own.
    auto work = std::move(work_);
    try {
      if (work) work->commit();
    } catch (const std::exception& e) {
      throw DatabaseError(std::string("PostgreSQL: ") + e.what());
    }
  }
  void rollback() override { work_.reset(); }  // an uncommitted work rolls back
  std::string description() const override { return "PostgreSQL"; }

 private:
  pqxx::result run(const std::string& sql, const std::vector<std::string>& texts) {
    pqxx::work once(connection_);
    pqxx::result result = once.exec_params(sql, pqxx::prepare::make_dynamic_params(texts));
    // A pqxx::work destroyed without a commit is undone, so even a single INSERT needs this.
    once.commit();
    return result;
  }

  // Declared before work_ and so destroyed after it: a transaction must not outlive its
  // connection.
  pqxx::connection connection_;
  std::unique_ptr<pqxx::work> work_;
};

}  // namespace

bool postgresAvailable() { return true; }

std::unique_ptr<SqlConnection> openPostgres(const std::string& connection) {
  return std::make_unique<PostgresConnection>(connection);
}

#else

bool postgresAvailable() { return false; }

std::unique_ptr<SqlConnection> openPostgres(const std::string&) {
  throw DatabaseError("this orbitrek-board was built without PostgreSQL (libpqxx-dev)");
}

#endif

}  // namespace orbitrek::board
