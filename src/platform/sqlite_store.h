#pragma once
// The settings store on an SQLite file. Every read is served from a working
// copy in memory that is loaded when the file opens; writes change that copy
// at once and are remembered, and commitFrame() makes the frame's writes
// durable in one transaction. The file runs in WAL mode, so a process that is
// killed mid-frame loses at most that frame's writes and leaves a file that
// opens cleanly.
//
// Most programs open a store through openStoreFile (store_file.h), which
// also deals with files that are damaged.

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_set>

#include "platform/memory_store.h"
#include "platform/settings_store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace orbitrek {

class Log;

// Why a store file could not be used. openStoreFile moves a file aside only
// for the first three: the others say nothing about the file's own health.
enum class StoreFault {
  kCannotOpen,    // SQLite could not open the file at all
  kNotADatabase,  // the file holds something other than an SQLite database
  kDamaged,       // an SQLite file that fails its check or whose tables cannot be read
  kInUse,         // another program holds the file locked
  kForeign,       // a sound database that is not an Orbitrek store (or is from a newer game)
  kUnusable,      // the file is fine but cannot be set up here (WAL, schema, folder)
};

class StoreOpenError : public std::runtime_error {
 public:
  StoreOpenError(StoreFault fault, const std::string& message)
      : std::runtime_error(message), fault_(fault) {}
  StoreFault fault() const { return fault_; }

 private:
  StoreFault fault_;
};

class SqliteStore : public SettingsStore {
 public:
  // Opens the file, creating it when it does not exist, and loads every key.
  // Throws StoreOpenError. Commit failures later on go to `log`, if given.
  explicit SqliteStore(const std::string& path, Log* log = nullptr);
  ~SqliteStore() override;

  SqliteStore(const SqliteStore&) = delete;
  SqliteStore& operator=(const SqliteStore&) = delete;

  int32_t getInt(std::string_view key) const override { return values_.getInt(key); }
  float getFloat(std::string_view key) const override { return values_.getFloat(key); }
  void setInt(std::string_view key, int32_t value) override;
  void setFloat(std::string_view key, float value) override;
  std::string getFlight(std::string_view key) const override { return values_.getFlight(key); }
  void setFlight(std::string_view key, std::string bytes) override;
  void commitFrame() override;
  StoreSnapshot snapshot() const override { return values_.snapshot(); }

  const std::string& path() const { return path_; }

  // True when the file is write-protected: the game plays on with its writes
  // kept in memory, and nothing is committed.
  bool readOnly() const { return readOnly_; }

  // Transactions SQLite has committed on this connection, counted by a commit
  // hook, so it sees every commit the store makes, wanted or not.
  uint64_t commitCount() const { return commitCount_; }

  // Keys written since the last successful commit.
  size_t pendingWrites() const {
    return dirtyInts_.size() + dirtyFloats_.size() + dirtyFlights_.size();
  }

  // Saving can stop working in play (a full disk, a size limit, another
  // program holding the file). The game goes on with its values and the
  // frames' writes are kept until a commit succeeds. A spell of trouble is
  // logged once, and told once to whoever listens here (the desktop shows
  // it to the player, an English line and a German line); it ends, with one
  // more line, when everything is saved and no commit failed for
  // kCalmFrames frames, so that a disk on the edge of full does not flood
  // the log with failures and recoveries.
  static constexpr int kCalmFrames = 250;
  std::function<void(const std::string& notice)> onSavingNotice;
  bool savingFails() const { return troubled_; }

 private:
  struct DbCloser {
    void operator()(sqlite3* db) const;
  };
  struct StmtFinalizer {
    void operator()(sqlite3_stmt* stmt) const;
  };
  using Db = std::unique_ptr<sqlite3, DbCloser>;
  using Stmt = std::unique_ptr<sqlite3_stmt, StmtFinalizer>;

  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  using KeySet = std::unordered_set<std::string, Hash, std::equal_to<>>;

  void checkFile();
  void setUp();
  Stmt prepare(const char* sql, StoreFault faultIfFails);
  void load();
  void loadFlights();
  bool writeDirtyKeys(std::string& error);
  void tell(const std::string& logLine, const std::string& notice);
  static int onCommit(void* self);

  std::string path_;
  Log* log_;
  bool readOnly_ = false;
  bool troubled_ = false;  // in a spell of failed commits
  int calmFrames_ = 0;     // frames since the spell's last failure
  uint64_t commitCount_ = 0;
  MemoryStore values_;
  KeySet dirtyInts_;
  KeySet dirtyFloats_;
  KeySet dirtyFlights_;
  // The flights table could not be read at opening: the numbers are the
  // player's progress and load regardless, and no flight is written over
  // the unread ones.
  bool flightsUnreadable_ = false;

  // Declared before the statements so that they are finalized first.
  Db db_;
  Stmt begin_, commit_, rollback_, upsertInt_, upsertFloat_, upsertFlight_, deleteFlight_;
};

}  // namespace orbitrek
