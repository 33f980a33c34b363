/*
 * Keeps the player's settings in memory and mirrors them to an SQLite file. The constructor checks
 * the file, sets up its tables and statements, then loads its keys into values_; the order
 * matters, because setUp and load depend on the readOnly_ that checkFile finds. Setters change
 * values_ and note only the key in a dirty set. commitFrame writes the current values of those
 * keys in one transaction and empties the sets only when it succeeds. Faults in opening are thrown
 * as StoreOpenError, while failed commits are reported through tell and tried again.
 */
#include "platform/sqlite_store.h"

#include <sqlite3.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "platform/file_size_limit.h"
#include "platform/log.h"

namespace orbitrek {

namespace {

// Marks a file as an Orbitrek store ("ORBK"), so that a database of some other
// program is never taken over by mistake.
constexpr int32_t kApplicationId = 0x4F52424B;
// Must equal the user_version that kSchema writes; checkFile refuses a file with a higher one.
constexpr int kSchemaVersion = 1;

// Opening may wait a moment for another program's write; a frame's commit may
// not stall the game, so it gives up quickly and tries again next frame.
constexpr int kOpenBusyTimeoutMs = 1000;
constexpr int kFrameBusyTimeoutMs = 20;

// Ints and floats live in tables of their own, so a key read with the wrong
// type reads 0 rather than a reinterpreted value. STRICT and the CHECK keep a
// hand-edited file from holding what a 32-bit key cannot.
constexpr const char* kSchema = R"sql(
  BEGIN IMMEDIATE;
  CREATE TABLE IF NOT EXISTS ints (
    key TEXT PRIMARY KEY NOT NULL,
    value INTEGER NOT NULL CHECK (value BETWEEN -2147483648 AND 2147483647)
  ) STRICT, WITHOUT ROWID;
  -- SQLite stores a NaN as NULL, so NULL is how a NaN float comes back.
  CREATE TABLE IF NOT EXISTS floats (
    key TEXT PRIMARY KEY NOT NULL,
    value REAL
  ) STRICT, WITHOUT ROWID;
  -- Recorded flights, one per key, as their encoded bytes. An older game
  -- that knows only the two tables above leaves this one alone.
  CREATE TABLE IF NOT EXISTS flights (
    key TEXT PRIMARY KEY NOT NULL,
    bytes BLOB NOT NULL
  ) STRICT, WITHOUT ROWID;
  PRAGMA application_id = 1330790987;
  PRAGMA user_version = 1;
  COMMIT;
)sql";
static_assert(kApplicationId == 1330790987, "kSchema spells the application id out");

// The low byte is the primary result code. With extended codes on, a busy error may arrive as 517
// (SQLITE_BUSY_SNAPSHOT), and 517 & 0xff is 5, SQLITE_BUSY.
StoreFault faultFor(int code) {
  switch (code & 0xff) {
    case SQLITE_NOTADB: return StoreFault::kNotADatabase;
    case SQLITE_CORRUPT: return StoreFault::kDamaged;
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return StoreFault::kInUse;
    default: return StoreFault::kCannotOpen;
  }
}

// Runs a statement and returns the first column of every row as text.
std::vector<std::string> query(sqlite3* db, const std::string& path, const char* sql) {
  sqlite3_stmt* stmt = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
  std::vector<std::string> rows;
  // A failed prepare skips the loop with its error still in rc. Otherwise the loop ends with
  // SQLITE_DONE, the one success, or with the error of the failed step.
  while (rc == SQLITE_OK || rc == SQLITE_ROW) {
    rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW) {
      const unsigned char* text = sqlite3_column_text(stmt, 0);
      rows.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
    }
  }
  // Copied before the finalize, since the text belongs to the connection and later calls may
  // overwrite it.
  std::string error = sqlite3_errmsg(db);
  sqlite3_finalize(stmt);
  if (rc == SQLITE_DONE) return rows;
  StoreFault fault = faultFor(rc);
  const char* what = fault == StoreFault::kNotADatabase ? "is not a database"
                     : fault == StoreFault::kDamaged    ? "is damaged"
                     : fault == StoreFault::kInUse      ? "is in use by another program"
                                                        : "cannot be read";
  throw StoreOpenError(fault, path + ": " + what + " (" + error + ")");
}

long long queryNumber(sqlite3* db, const std::string& path, const char* sql) {
  auto rows = query(db, path, sql);
  return rows.empty() ? 0 : std::stoll(rows.front());
}

// Compares bits because a NaN never equals itself: with == the same NaN written each frame would
// cost a commit each time.
bool sameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

}  // namespace

// sqlite3_close_v2 accepts a connection that still has open statements and frees it once the last
// one is finalized.
void SqliteStore::DbCloser::operator()(sqlite3* db) const { sqlite3_close_v2(db); }
void SqliteStore::StmtFinalizer::operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }

SqliteStore::SqliteStore(const std::string& path, Log* log) : path_(path), log_(log) {
  ignoreFileSizeLimitSignal();
  sqlite3* raw = nullptr;
  int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  // SQLite usually hands back a connection even when opening fails. db_ takes it before rc is
  // looked at, so every throw from here on still closes it.
  db_.reset(raw);
  if (rc != SQLITE_OK) {
    std::string error = raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc);
    throw StoreOpenError(faultFor(rc), path + ": cannot be opened (" + error + ")");
  }
  sqlite3_extended_result_codes(raw, 1);
  // Until the file has passed its checks, closing it must not write into it:
  // a damaged file is moved aside byte for byte.
  sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  sqlite3_busy_timeout(raw, kOpenBusyTimeoutMs);

  checkFile();
  setUp();
  load();

  sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  sqlite3_busy_timeout(raw, kFrameBusyTimeoutMs);
  // Installed last, so that the commit made by setUp is not counted.
  sqlite3_commit_hook(raw, &SqliteStore::onCommit, this);
}

// Saves what was set since the last commitFrame. The statements are still alive here, as members
// are destroyed after this body; when the constructor throws, this destructor does not run at all.
SqliteStore::~SqliteStore() { commitFrame(); }

void SqliteStore::checkFile() {
  sqlite3* db = db_.get();
  // The first statement reads the header, which is where "not a database"
  // shows; the quick check then walks every page.
  auto problems = query(db, path_, "PRAGMA quick_check");
  // A sound file answers with the single row "ok"; otherwise each row names a problem. Three rows
  // give the first one "and 2 more".
  if (problems.size() != 1 || problems.front() != "ok") {
    std::string first = problems.empty() ? "no answer" : problems.front();
    if (problems.size() > 1) first += " and " + std::to_string(problems.size() - 1) + " more";
    throw StoreOpenError(StoreFault::kDamaged,
                         path_ + ": fails the integrity check (" + first + ")");
  }
  long long applicationId = queryNumber(db, path_, "PRAGMA application_id");
  long long version = queryNumber(db, path_, "PRAGMA user_version");
  long long objects = queryNumber(db, path_, "SELECT count(*) FROM sqlite_schema");
  // A file just created has application id 0 and no tables. Id 0 with tables in it belongs to some
  // other program and is refused below.
  bool fresh = applicationId == 0 && objects == 0;
  if (!fresh && applicationId != kApplicationId) {
    throw StoreOpenError(StoreFault::kForeign,
                         path_ + ": is a database of another program, not an Orbitrek store");
  }
  if (version > kSchemaVersion) {
    throw StoreOpenError(
        StoreFault::kForeign,
        path_ + ": was written by a newer Orbitrek (layout " + std::to_string(version) + ")");
  }
  // SQLite falls back to read-only when a file opened for writing is write-protected, so this has
  // to be asked; opening does not fail.
  readOnly_ = sqlite3_db_readonly(db, "main") == 1;
}

void SqliteStore::setUp() {
  // The write statements stay null for a read-only file, which is why commitFrame must return
  // before it uses them.
  if (readOnly_) return;
  sqlite3* db = db_.get();
  auto mode = query(db, path_, "PRAGMA journal_mode = WAL");
  if (mode.empty() || mode.front() != "wal") {
    throw StoreOpenError(StoreFault::kUnusable, path_ + ": cannot switch to WAL mode");
  }
  // In WAL mode NORMAL syncs only at checkpoints. A committed frame is then in
  // the WAL file the moment COMMIT returns, which is all a killed process
  // needs; only a power cut could cost the last frames, and never the file.
  query(db, path_, "PRAGMA synchronous = NORMAL");

  char* message = nullptr;
  // Runs at every opening. Existing tables stay as they are, and a file without a flights table
  // gains one.
  int rc = sqlite3_exec(db, kSchema, nullptr, nullptr, &message);
  if (rc != SQLITE_OK) {
    std::string error = message ? message : sqlite3_errstr(rc);
    sqlite3_free(message);
    // sqlite3_exec stops at the first statement that fails, which may leave the transaction open;
    // autocommit is off exactly while one is.
    if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    StoreFault fault =
        faultFor(rc) == StoreFault::kInUse ? StoreFault::kInUse : StoreFault::kUnusable;
    throw StoreOpenError(fault, path_ + ": cannot set up its tables (" + error + ")");
  }

  // These three name no table, so a failure says nothing about the file's content. The upserts
  // below fail when a table lacks the expected columns, which counts as damage.
  begin_ = prepare("BEGIN IMMEDIATE", StoreFault::kUnusable);
  commit_ = prepare("COMMIT", StoreFault::kUnusable);
  rollback_ = prepare("ROLLBACK", StoreFault::kUnusable);
  // Keys reach SQLite only as bound parameters, never as SQL text.
  upsertInt_ = prepare(
      "INSERT INTO ints (key, value) VALUES (?1, ?2) "
      "ON CONFLICT (key) DO UPDATE SET value = excluded.value",
      StoreFault::kDamaged);
  upsertFloat_ = prepare(
      "INSERT INTO floats (key, value) VALUES (?1, ?2) "
      "ON CONFLICT (key) DO UPDATE SET value = excluded.value",
      StoreFault::kDamaged);
}

SqliteStore::Stmt SqliteStore::prepare(const char* sql, StoreFault faultIfFails) {
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v3(db_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr) !=
      SQLITE_OK) {
    throw StoreOpenError(faultIfFails,
                         path_ + ": its tables cannot be used (" + sqlite3_errmsg(db_.get()) + ")");
  }
  return Stmt(stmt);
}

// Fills values_ directly and not through the store's own setters, so no loaded key is marked dirty
// and the first frame does not write everything back.
void SqliteStore::load() {
  sqlite3* db = db_.get();
  // A write-protected file that was never set up has no tables and no keys.
  if (readOnly_ &&
      queryNumber(db, path_,
                  "SELECT count(*) FROM sqlite_schema WHERE name IN ('ints', 'floats')") < 2) {
    return;
  }
  auto read = [&](const char* sql, auto&& take) {
    Stmt stmt = prepare(sql, StoreFault::kDamaged);
    int rc;
    while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) {
      const char* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt.get(), 0));
      // The length is asked after the text, as SQLite requires for it to match the converted text;
      // it also keeps a key with a zero byte whole.
      std::string_view key(text ? text : "",
                           static_cast<size_t>(sqlite3_column_bytes(stmt.get(), 0)));
      // The key points into SQLite's current row and is valid only until the next step, so take
      // must not hold on to it.
      take(key, stmt.get());
    }
    if (rc != SQLITE_DONE) {
      throw StoreOpenError(StoreFault::kDamaged,
                           path_ + ": its keys cannot be read (" + sqlite3_errmsg(db) + ")");
    }
  };
  read("SELECT key, value FROM ints", [&](std::string_view key, sqlite3_stmt* row) {
    // Read as 64 bits so that a value too large is noticed: 2147483648 read as 32 bits would turn
    // into -2147483648.
    sqlite3_int64 value = sqlite3_column_int64(row, 1);
    if (value < std::numeric_limits<int32_t>::min() ||
        value > std::numeric_limits<int32_t>::max()) {
      throw StoreOpenError(StoreFault::kDamaged, path_ + ": the key \"" + std::string(key) +
                                                     "\" holds more than 32 bits");
    }
    values_.setInt(key, static_cast<int32_t>(value));
  });
  read("SELECT key, value FROM floats", [&](std::string_view key, sqlite3_stmt* row) {
    float value = sqlite3_column_type(row, 1) == SQLITE_NULL
                      ? std::numeric_limits<float>::quiet_NaN()
                      : static_cast<float>(sqlite3_column_double(row, 1));
    values_.setFloat(key, value);
  });
  loadFlights();
}

void SqliteStore::loadFlights() {
  sqlite3* db = db_.get();
  // Reports instead of throwing, so the ints and floats already loaded stay usable. With the flag
  // set, setFlight marks no key, so the flight statements, which may be null, are never run.
  auto unreadable = [&](const std::string& why) {
    flightsUnreadable_ = true;
    if (log_)
      log_->write("Settings store " + path_ + ": recorded flights cannot be read (" + why +
                  "); progress is kept and no flight is recorded over them");
  };
  if (queryNumber(db, path_, "SELECT count(*) FROM sqlite_schema WHERE name = 'flights'") == 0) {
    // A write-protected file of an older game: nothing recorded yet.
    return;
  }
  sqlite3_stmt* raw = nullptr;
  if (sqlite3_prepare_v2(db, "SELECT key, bytes FROM flights", -1, &raw, nullptr) != SQLITE_OK) {
    unreadable(sqlite3_errmsg(db));
    sqlite3_finalize(raw);
    return;
  }
  Stmt stmt(raw);
  // Flights are gathered here first, so a read that fails halfway leaves none of them in values_.
  MemoryStore flights;
  int rc;
  while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) {
    const char* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt.get(), 0));
    std::string key(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(stmt.get(), 0)));
    // SQLite returns a null pointer for an empty blob; the length is then taken as 0.
    const void* blob = sqlite3_column_blob(stmt.get(), 1);
    std::string bytes(static_cast<const char*>(blob),
                      blob ? static_cast<size_t>(sqlite3_column_bytes(stmt.get(), 1)) : 0);
    flights.setFlight(key, std::move(bytes));
  }
  if (rc != SQLITE_DONE) return unreadable(sqlite3_errmsg(db));
  for (auto& [key, bytes] : flights.snapshot().flights) values_.setFlight(key, std::move(bytes));
  if (readOnly_) return;
  // Returns false where prepare would throw. Both statements are needed, because a flight set to
  // empty is deleted and not stored; if either is missing, the loaded flights stay readable but
  // none is written.
  auto prepareWrite = [&](const char* sql, Stmt& into) {
    sqlite3_stmt* write = nullptr;
    bool ok =
        sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &write, nullptr) == SQLITE_OK;
    into.reset(write);
    return ok;
  };
  if (!prepareWrite("INSERT INTO flights (key, bytes) VALUES (?1, ?2) "
                    "ON CONFLICT (key) DO UPDATE SET bytes = excluded.bytes",
                    upsertFlight_) ||
      !prepareWrite("DELETE FROM flights WHERE key = ?1", deleteFlight_))
    unreadable(sqlite3_errmsg(db));
}

void SqliteStore::setInt(std::string_view key, int32_t value) {
  // Writing back the value a key already holds (a non-zero one, so the key
  // surely exists) changes nothing on disk and costs the frame no commit.
  if (value != 0 && values_.getInt(key) == value) return;
  values_.setInt(key, value);
  // The lookup takes the view as it is; emplace alone would build a string even for a key already
  // marked.
  if (!dirtyInts_.contains(key)) dirtyInts_.emplace(key);
}

void SqliteStore::setFloat(std::string_view key, float value) {
  // Zero of either sign is always marked, because a key never written reads 0 as well and may not
  // exist in the file yet.
  if (value != 0.0f && sameBits(values_.getFloat(key), value)) return;
  values_.setFloat(key, value);
  if (!dirtyFloats_.contains(key)) dirtyFloats_.emplace(key);
}

void SqliteStore::setFlight(std::string_view key, std::string bytes) {
  // Needs no exception for empty: a missing flight reads empty and writing empty removes it, so
  // equal means nothing to do.
  if (values_.getFlight(key) == bytes) return;
  values_.setFlight(key, std::move(bytes));
  if (!flightsUnreadable_ && !dirtyFlights_.contains(key)) dirtyFlights_.emplace(key);
}

void SqliteStore::commitFrame() {
  if (readOnly_) return;
  std::string error;
  bool failed = false;
  // A frame without changed keys starts no transaction.
  if (pendingWrites() > 0) {
    if (writeDirtyKeys(error)) {
      dirtyInts_.clear();
      dirtyFloats_.clear();
      dirtyFlights_.clear();
    } else {
      failed = true;
      // After some errors, such as a full disk, SQLite may already have rolled back, and a failed
      // BEGIN opens nothing. A transaction still open must be ended here, or the next frame's
      // BEGIN would fail.
      if (!sqlite3_get_autocommit(db_.get())) {
        sqlite3_step(rollback_.get());
        sqlite3_reset(rollback_.get());
      }
    }
  }
  if (failed) {
    // The keys stay dirty, so the next frame's commit carries them.
    if (!troubled_) {
      tell("Settings store " + path_ + ": progress could not be saved (" + error +
               "); the game goes on and saves it at the end of a later frame",
           "Your progress cannot be saved right now (" + error +
               "); the game goes on and keeps trying.\n"
               "Dein Fortschritt kann gerade nicht gespeichert werden (" +
               error + "); das Spiel läuft weiter und versucht es wieder.");
    }
    troubled_ = true;
    calmFrames_ = 0;
    return;
  }
  // Counts frames that end with nothing left to write. After a failure in frame 10, frames 11 to
  // 260 make 250, so the recovery is told in frame 260; another failure in between starts the
  // count again.
  if (troubled_ && pendingWrites() == 0 && ++calmFrames_ >= kCalmFrames) {
    troubled_ = false;
    tell("Settings store " + path_ + ": progress is saved again",
         "Your progress is saved again.\nDein Fortschritt wird wieder gespeichert.");
  }
}

void SqliteStore::tell(const std::string& logLine, const std::string& notice) {
  if (log_) log_->write(logLine);
  // The destructor commits too, so a listener can still be called while the store is being
  // destroyed and must not depend on anything already gone.
  if (onSavingNotice) onSavingNotice(notice);
}

// Writes all dirty keys between one BEGIN and COMMIT. On the first failure it returns with the
// reason in error and leaves the transaction as it is; commitFrame rolls it back.
bool SqliteStore::writeDirtyKeys(std::string& error) {
  sqlite3* db = db_.get();
  auto run = [&](sqlite3_stmt* stmt) {
    int rc = sqlite3_step(stmt);
    if (rc != SQLITE_DONE) error = sqlite3_errmsg(db);
    // Reset after success and failure alike, so the statement can be bound and stepped again. The
    // message is taken before, while it still describes this step.
    sqlite3_reset(stmt);
    return rc == SQLITE_DONE;
  };
  if (!run(begin_.get())) return false;
  for (const std::string& key : dirtyInts_) {
    // SQLITE_STATIC makes no copy, which holds because the key stays in its set until the step is
    // done. The binding outlives the key once the sets are cleared, so each use must bind again
    // first.
    sqlite3_bind_text(upsertInt_.get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    // The value is read only now: a key set five times in a frame is written once, with its last
    // value.
    sqlite3_bind_int(upsertInt_.get(), 2, values_.getInt(key));
    if (!run(upsertInt_.get())) return false;
  }
  for (const std::string& key : dirtyFloats_) {
    sqlite3_bind_text(upsertFloat_.get(), 1, key.data(), static_cast<int>(key.size()),
                      SQLITE_STATIC);
    // Each finite float fits a double exactly, so the cast back in load gives the same value.
    sqlite3_bind_double(upsertFloat_.get(), 2, static_cast<double>(values_.getFloat(key)));
    if (!run(upsertFloat_.get())) return false;
  }
  for (const std::string& key : dirtyFlights_) {
    const std::string bytes = values_.getFlight(key);
    // The delete has only the key as a parameter, so the bytes are bound for the upsert alone.
    sqlite3_stmt* stmt = bytes.empty() ? deleteFlight_.get() : upsertFlight_.get();
    sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (!bytes.empty())
      sqlite3_bind_blob(stmt, 2, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
    if (!run(stmt)) return false;
  }
  return run(commit_.get());
}

// SQLite calls this with the pointer given to sqlite3_commit_hook, the store itself, just before a
// transaction is committed.
int SqliteStore::onCommit(void* self) {
  ++static_cast<SqliteStore*>(self)->commitCount_;
  return 0;  // 0 lets the commit go ahead
}

}  // namespace orbitrek
