#include "platform/sqlite_store.h"

#include <signal.h>
#include <sqlite3.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <map>
#include <random>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <vector>

#include "platform/log.h"
#include "platform/memory_store.h"
#include "platform/store_file.h"

namespace orbitrek {
namespace {

namespace fs = std::filesystem;

// A folder of its own for every test, removed afterwards.
class StoreFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    static std::atomic<int> counter{0};
    dir_ = fs::temp_directory_path() /
           ("orbitrek-store-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    fs::create_directories(dir_);
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  std::string path(const std::string& name) const { return (dir_ / name).string(); }

  static std::string readBytes(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  static void writeBytes(const std::string& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
  }

  // Files in the folder whose names start with `prefix`, sorted.
  std::vector<std::string> filesStartingWith(const std::string& prefix) const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_)) {
      std::string name = entry.path().filename().string();
      if (name.rfind(prefix, 0) == 0) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  fs::path dir_;
};

// A second connection, as another program would open the file. It never
// checkpoints on close, so it leaves the file as it found it.
class RawDb {
 public:
  explicit RawDb(const std::string& path) {
    EXPECT_EQ(
        sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr),
        SQLITE_OK);
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  }
  ~RawDb() { sqlite3_close_v2(db_); }

  // The first column of every row, as text.
  std::vector<std::string> rows(const std::string& sql) {
    std::vector<std::string> result;
    sqlite3_stmt* stmt = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(db_, sql.c_str(), -1, &stmt, nullptr), SQLITE_OK)
        << sqlite3_errmsg(db_);
    while (sqlite3_step(stmt) == SQLITE_ROW) {
      auto text = sqlite3_column_text(stmt, 0);
      result.emplace_back(text ? reinterpret_cast<const char*>(text) : "NULL");
    }
    sqlite3_finalize(stmt);
    return result;
  }
  int exec(const std::string& sql) {
    return sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr);
  }

 private:
  sqlite3* db_ = nullptr;
};

bool sameFloat(float a, float b) { return (std::isnan(a) && std::isnan(b)) || a == b; }

TEST_F(StoreFiles, ValuesOfEveryKindSurviveReopening) {
  const std::map<std::string, int32_t> ints = {
      {"Coins", 120},
      {"Tod", -7},
      {"Smallest", std::numeric_limits<int32_t>::min()},
      {"Largest", std::numeric_limits<int32_t>::max()},
      {"Zero", 0},
      {"", 5},  // an empty key is a key like any other
      {"Levelgeschafft2105", 3},
      // Key text is data, never SQL.
      {"x'); DROP TABLE ints; --", 11},
      {"Schlüssel mit Leerzeichen", 12},
  };
  const std::map<std::string, float> floats = {
      {"MerkeFuel", 42.1f},
      {"Tenth", 0.1f},
      {"Negative", -3.75f},
      {"Tiny", std::numeric_limits<float>::denorm_min()},
      {"Huge", std::numeric_limits<float>::max()},
      {"Infinite", std::numeric_limits<float>::infinity()},
      {"NotANumber", std::numeric_limits<float>::quiet_NaN()},
      {"Coins", 2.5f},  // the same key as an int: the two types are kept apart
  };
  {
    SqliteStore store(path("progress.db"));
    for (const auto& [key, value] : ints) store.setInt(key, value);
    for (const auto& [key, value] : floats) store.setFloat(key, value);
    store.commitFrame();
  }
  SqliteStore store(path("progress.db"));
  for (const auto& [key, value] : ints) EXPECT_EQ(store.getInt(key), value) << key;
  for (const auto& [key, value] : floats) {
    EXPECT_TRUE(sameFloat(store.getFloat(key), value)) << key << " read " << store.getFloat(key);
  }
  EXPECT_EQ(store.getInt("NeverWritten"), 0);
  EXPECT_EQ(store.getFloat("NeverWritten"), 0.0f);
  EXPECT_EQ(store.getInt("MerkeFuel"), 0);
  StoreSnapshot snap = store.snapshot();
  EXPECT_EQ(snap.ints, ints);
  EXPECT_EQ(snap.floats.size(), floats.size());
}

TEST_F(StoreFiles, AFrameIsCommittedInOneTransactionAndAnIdleFrameInNone) {
  SqliteStore store(path("progress.db"));
  RawDb other(path("progress.db"));
  EXPECT_EQ(store.commitCount(), 0u);

  for (int i = 0; i < 15; ++i) store.setInt("Key" + std::to_string(i), i + 1);
  for (int i = 0; i < 5; ++i) store.setFloat("Float" + std::to_string(i), i + 0.5f);
  store.setInt("Key3", 40);  // written twice in the frame: the last value counts
  EXPECT_EQ(store.getInt("Key3"), 40) << "a write is seen at once";
  EXPECT_EQ(other.rows("SELECT count(*) FROM ints"), std::vector<std::string>{"0"})
      << "nothing reaches the file before the frame ends";

  store.commitFrame();
  EXPECT_EQ(store.commitCount(), 1u);
  EXPECT_EQ(store.pendingWrites(), 0u);
  EXPECT_EQ(other.rows("SELECT count(*) FROM ints"), std::vector<std::string>{"15"});
  EXPECT_EQ(other.rows("SELECT count(*) FROM floats"), std::vector<std::string>{"5"});
  EXPECT_EQ(other.rows("SELECT value FROM ints WHERE key = 'Key3'"),
            std::vector<std::string>{"40"});

  store.commitFrame();
  EXPECT_EQ(store.commitCount(), 1u) << "a frame without writes costs no transaction";

  store.setInt("Key0", 1);  // the value it already holds
  store.setFloat("Float0", 0.5f);
  store.commitFrame();
  EXPECT_EQ(store.commitCount(), 1u) << "writing back a key's value changes nothing on disk";

  store.setInt("Key0", 0);  // zero is a real write: it may be a key's first
  store.commitFrame();
  EXPECT_EQ(store.commitCount(), 2u);
  EXPECT_EQ(other.rows("SELECT value FROM ints WHERE key = 'Key0'"), std::vector<std::string>{"0"});
}

TEST_F(StoreFiles, ClosingTheStoreCommitsWhatTheFrameWrote) {
  {
    SqliteStore store(path("progress.db"));
    store.setInt("Coins", 99);
    store.setFloat("MerkeFuel", 12.5f);
  }
  SqliteStore store(path("progress.db"));
  EXPECT_EQ(store.getInt("Coins"), 99);
  EXPECT_EQ(store.getFloat("MerkeFuel"), 12.5f);
}

TEST_F(StoreFiles, ACommitThatFailsKeepsTheWritesAndSavesThemLater) {
  Log log;
  SqliteStore store(path("progress.db"), &log);
  RawDb other(path("progress.db"));
  ASSERT_EQ(other.exec("BEGIN IMMEDIATE"), SQLITE_OK);  // another program holds the write lock

  store.setInt("Coins", 5);
  store.commitFrame();
  store.setInt("Diamanten", 2);
  store.commitFrame();
  EXPECT_EQ(store.pendingWrites(), 2u);
  EXPECT_EQ(store.getInt("Coins"), 5) << "the game goes on with its values";
  ASSERT_EQ(log.lines().size(), 1u) << "one line for the spell of failures, not one per frame";
  EXPECT_NE(log.lines()[0].find("could not be saved"), std::string::npos) << log.lines()[0];

  ASSERT_EQ(other.exec("COMMIT"), SQLITE_OK);
  store.commitFrame();
  EXPECT_EQ(store.pendingWrites(), 0u);
  // The spell ends, with one more line, once saving has worked for a while.
  for (int i = 2; i < SqliteStore::kCalmFrames; ++i) store.commitFrame();
  EXPECT_TRUE(store.savingFails());
  EXPECT_EQ(log.lines().size(), 1u);
  store.commitFrame();
  EXPECT_FALSE(store.savingFails());
  ASSERT_EQ(log.lines().size(), 2u);
  EXPECT_NE(log.lines()[1].find("saved again"), std::string::npos) << log.lines()[1];
  EXPECT_EQ(other.rows("SELECT key FROM ints ORDER BY key"),
            (std::vector<std::string>{"Coins", "Diamanten"}));
}

TEST_F(StoreFiles, MemoryAndAMissingFileOpenWithoutANotice) {
  Log log;
  OpenedStore memory = openStoreFile(":memory:", log);
  EXPECT_NE(dynamic_cast<MemoryStore*>(memory.store.get()), nullptr);
  EXPECT_EQ(memory.notice, "");
  EXPECT_FALSE(fs::exists(":memory:"));

  OpenedStore file = openStoreFile(path("progress.db"), log);
  EXPECT_NE(dynamic_cast<SqliteStore*>(file.store.get()), nullptr);
  EXPECT_EQ(file.notice, "");
  EXPECT_TRUE(log.lines().empty());
  EXPECT_TRUE(fs::exists(path("progress.db")));
}

// A database with enough keys to span many pages, cut off halfway.
std::string truncatedDatabase(const std::string& scratch) {
  {
    SqliteStore store(scratch);
    for (int i = 0; i < 3000; ++i) store.setInt("Key" + std::to_string(i), i);
  }
  std::ifstream in(scratch, std::ios::binary);
  std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  return bytes.substr(0, bytes.size() / 2);
}

TEST_F(StoreFiles, ADamagedFileIsMovedAsideIntactAndAFreshStoreTakesItsPlace) {
  struct Case {
    const char* name;
    std::string bytes;
    std::string wal;  // bytes of a WAL file beside it, if any
    const char* fault;
  };
  const std::vector<Case> cases = {
      {"garbage bytes", std::string(5000, '\x5a') + "not a database", "", "is not a database"},
      {"garbage with its WAL file", "SQLite format 2, or so it says\n", std::string(900, '\x01'),
       "is not a database"},
      {"truncated database", truncatedDatabase(path("scratch.db")), "", "damaged"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    const std::string file = path("progress.db");
    writeBytes(file, c.bytes);
    if (!c.wal.empty()) writeBytes(file + "-wal", c.wal);

    Log log;
    OpenedStore opened = openStoreFile(file, log);

    // The file and its WAL move together (with the index SQLite may have
    // made beside them), and nothing of them stays at the path.
    auto aside = filesStartingWith("progress.db.damaged-");
    ASSERT_FALSE(aside.empty());
    EXPECT_EQ(readBytes(path(aside[0])), c.bytes) << "kept byte for byte";
    for (size_t i = 1; i < aside.size(); ++i) {
      EXPECT_TRUE(aside[i] == aside[0] + "-wal" || aside[i] == aside[0] + "-shm") << aside[i];
    }
    if (!c.wal.empty()) {
      EXPECT_EQ(readBytes(path(aside[0] + "-wal")), c.wal);
    }
    ASSERT_EQ(log.lines().size(), 1u);
    const std::string& line = log.lines()[0];
    EXPECT_NE(line.find(file), std::string::npos) << line;
    EXPECT_NE(line.find(c.fault), std::string::npos) << line;
    EXPECT_NE(line.find(path(aside[0])), std::string::npos) << line;
    EXPECT_NE(opened.notice.find("put aside"), std::string::npos) << opened.notice;
    EXPECT_NE(opened.notice.find("beiseitegelegt"), std::string::npos) << opened.notice;

    auto* fresh = dynamic_cast<SqliteStore*>(opened.store.get());
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->snapshot().ints.empty());
    fresh->setInt("Coins", 3);
    opened.store.reset();
    OpenedStore again = openStoreFile(file, log);
    EXPECT_EQ(again.store->getInt("Coins"), 3);
    EXPECT_EQ(again.notice, "");
  }
}

TEST_F(StoreFiles, TwoDamagedFilesInTheSameSecondKeepTheirOwnNames) {
  Log log;
  writeBytes(path("progress.db"), "first damaged file, long enough to be no database at all");
  openStoreFile(path("progress.db"), log);
  writeBytes(path("progress.db"), "second damaged file, long enough to be no database at all");
  openStoreFile(path("progress.db"), log);

  auto aside = filesStartingWith("progress.db.damaged-");
  ASSERT_EQ(aside.size(), 2u);
  std::vector<std::string> kept = {readBytes(path(aside[0])), readBytes(path(aside[1]))};
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(kept[0], "first damaged file, long enough to be no database at all");
  EXPECT_EQ(kept[1], "second damaged file, long enough to be no database at all");
}

TEST_F(StoreFiles, WhereNoFileStoreCanBeHadTheGamePlaysInMemoryAndTouchesNothing) {
  // Another program's database, a folder, and a place where no file can be made
  // (below a plain file) are all left as they are.
  writeBytes(path("plain"), "a plain file, not a folder");
  {
    RawDb foreign(path("other.db"));
    foreign.exec("CREATE TABLE notes (text TEXT); INSERT INTO notes VALUES ('mine')");
  }
  const std::string foreignBytes = readBytes(path("other.db"));
  fs::create_directories(path("folder.db"));

  for (const std::string& file : {path("other.db"), path("folder.db"), path("plain/progress.db")}) {
    SCOPED_TRACE(file);
    Log log;
    OpenedStore opened = openStoreFile(file, log);
    ASSERT_NE(dynamic_cast<MemoryStore*>(opened.store.get()), nullptr);
    EXPECT_NE(opened.notice.find("cannot be saved"), std::string::npos) << opened.notice;
    EXPECT_NE(opened.notice.find("nicht gespeichert"), std::string::npos) << opened.notice;
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find(file), std::string::npos) << log.lines()[0];
    EXPECT_NE(log.lines()[0].find("memory only"), std::string::npos) << log.lines()[0];
    opened.store->setInt("Coins", 4);
    EXPECT_EQ(opened.store->getInt("Coins"), 4);
  }
  EXPECT_EQ(readBytes(path("other.db")), foreignBytes);
  EXPECT_TRUE(fs::is_directory(path("folder.db")));
  EXPECT_TRUE(filesStartingWith("other.db.damaged").empty());
  EXPECT_TRUE(filesStartingWith("folder.db.damaged").empty());
}

// Runs `body` in a child process and returns what it gave back. With
// `asPlayer` the child has only an ordinary player's rights: root (as CI
// runs) reads and writes any file and would never meet the faults a player
// meets.
struct ChildResult {
  int status = 0;
  std::string out;
};
ChildResult inChild(const std::function<std::string()>& body, bool asPlayer = false) {
  int pipeEnds[2];
  if (::pipe(pipeEnds) != 0) return {-1, "no pipe"};
  pid_t pid = ::fork();
  if (pid == 0) {
    ::close(pipeEnds[0]);
    constexpr uid_t kNobody = 65534;
    if (asPlayer && ::geteuid() == 0 && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0))
      ::_exit(3);
    std::string out = body();
    for (size_t done = 0; done < out.size();) {
      ssize_t n = ::write(pipeEnds[1], out.data() + done, out.size() - done);
      if (n <= 0) break;
      done += static_cast<size_t>(n);
    }
    ::_exit(0);
  }
  ::close(pipeEnds[1]);
  ChildResult result;
  char buffer[4096];
  for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
    result.out.append(buffer, static_cast<size_t>(n));
  ::close(pipeEnds[0]);
  ::waitpid(pid, &result.status, 0);
  return result;
}

// What a store opened in a child says: its kind, its notice, its log.
std::string describeOpening(const std::string& file) {
  Log log;
  OpenedStore opened = openStoreFile(file, log);
  std::string out = dynamic_cast<MemoryStore*>(opened.store.get()) ? "memory\n" : "file\n";
  out += opened.notice + "\n";
  for (const auto& line : log.lines()) out += line + "\n";
  return out;
}

TEST_F(StoreFiles, AFileThatCannotBeReadOrOpenedHereIsLeftExactlyAsItIs) {
  // A sound store with progress in it, in a folder of its own.
  fs::create_directories(path("unreadable"));
  fs::create_directories(path("readonly"));
  for (const char* folder : {"unreadable", "readonly"}) {
    SqliteStore store(path(folder) + "/progress.db");
    store.setInt("Coins", 7);
  }
  fs::permissions(path("unreadable/progress.db"), fs::perms::none);
  fs::permissions(path("readonly"), fs::perms::owner_read | fs::perms::owner_exec |
                                        fs::perms::group_read | fs::perms::group_exec |
                                        fs::perms::others_read | fs::perms::others_exec);
  const std::string unreadableBytes = [&] {
    fs::permissions(path("unreadable/progress.db"), fs::perms::owner_read);
    std::string bytes = readBytes(path("unreadable/progress.db"));
    fs::permissions(path("unreadable/progress.db"), fs::perms::none);
    return bytes;
  }();
  const std::string readonlyBytes = readBytes(path("readonly/progress.db"));

  struct Case {
    const char* folder;
    std::vector<std::string> says;  // in the notice, then in the log line
  };
  const Case cases[] = {
      {"unreadable", {"cannot be read: Permission denied", "left as it is", "nicht gespeichert"}},
      {"readonly", {"folder cannot be written", "left as it is", "nicht gespeichert"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.folder);
    const std::string file = path(c.folder) + "/progress.db";
    ChildResult child = inChild([&] { return describeOpening(file); }, /*asPlayer=*/true);
    ASSERT_TRUE(WIFEXITED(child.status) && WEXITSTATUS(child.status) == 0) << child.out;
    EXPECT_EQ(child.out.rfind("memory\n", 0), 0u) << child.out;
    for (const auto& part : c.says) EXPECT_NE(child.out.find(part), std::string::npos) << child.out;
    EXPECT_NE(child.out.find(file + ": cannot be"), std::string::npos) << child.out;
    EXPECT_NE(child.out.find("left untouched"), std::string::npos) << child.out;
    EXPECT_EQ(child.out.find("damaged"), std::string::npos) << child.out;
  }
  fs::permissions(path("unreadable/progress.db"), fs::perms::owner_read | fs::perms::owner_write);
  fs::permissions(path("readonly"), fs::perms::owner_all);
  EXPECT_EQ(readBytes(path("unreadable/progress.db")), unreadableBytes);
  EXPECT_EQ(readBytes(path("readonly/progress.db")), readonlyBytes);
  for (const char* folder : {"unreadable", "readonly"}) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(path(folder)))
      names.push_back(entry.path().filename());
    EXPECT_EQ(names, std::vector<std::string>{"progress.db"})
        << folder << ": nothing moved, nothing beside it";
    EXPECT_EQ(SqliteStore(path(folder) + "/progress.db").getInt("Coins"), 7);
  }
}

TEST_F(StoreFiles, AnEmptyFileBecomesAFreshStoreWithANotice) {
  writeBytes(path("progress.db"), "");
  Log log;
  OpenedStore opened = openStoreFile(path("progress.db"), log);
  ASSERT_NE(dynamic_cast<SqliteStore*>(opened.store.get()), nullptr);
  EXPECT_NE(opened.notice.find("empty file; a new game begins"), std::string::npos)
      << opened.notice;
  EXPECT_NE(opened.notice.find("leere Datei"), std::string::npos) << opened.notice;
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_NE(log.lines()[0].find(path("progress.db") + ": was an empty file"), std::string::npos);
  EXPECT_TRUE(filesStartingWith("progress.db.damaged").empty()) << "nothing in it to keep";
  opened.store->setInt("Coins", 5);
  opened.store.reset();
  OpenedStore again = openStoreFile(path("progress.db"), log);
  EXPECT_EQ(again.store->getInt("Coins"), 5);
  EXPECT_EQ(again.notice, "");
}

// A disk on the edge of full: every other frame's commit fails. A size
// limit (ulimit -f) makes the failures here; without the signal it sends
// ignored, the first failed write would end the game.
TEST_F(StoreFiles, ASpellOfFailingSavesIsToldOnceAndItsEndOnce) {
  const std::string db = path("progress.db");
  constexpr int kFrames = 200;
  ChildResult child = inChild([&] {
    Log log;
    std::string out;
    SqliteStore store(db, &log);
    store.onSavingNotice = [&](const std::string& notice) { out += "notice: " + notice + "\n"; };
    rlimit open{};
    ::getrlimit(RLIMIT_FSIZE, &open);
    rlimit tight = open;
    tight.rlim_cur = 1;  // no write past the first byte of any file
    for (int frame = 1; frame <= kFrames; ++frame) {
      ::setrlimit(RLIMIT_FSIZE, frame % 2 ? &tight : &open);
      store.setInt("Frame", frame);
      store.setInt("Seen" + std::to_string(frame), frame);
      store.commitFrame();
    }
    ::setrlimit(RLIMIT_FSIZE, &open);
    for (int frame = 0; frame < SqliteStore::kCalmFrames; ++frame) store.commitFrame();
    for (const auto& line : log.lines()) out += "log: " + line + "\n";
    return out;
  });
  ASSERT_TRUE(WIFEXITED(child.status))
      << "the child was ended by signal " << WTERMSIG(child.status);
  ASSERT_EQ(WEXITSTATUS(child.status), 0) << child.out;
  auto count = [&](const std::string& what) {
    size_t n = 0;
    for (size_t at = child.out.find(what); at != std::string::npos;
         at = child.out.find(what, at + 1))
      ++n;
    return n;
  };
  EXPECT_EQ(count("log: "), 2u) << child.out;
  EXPECT_EQ(count("notice: "), 2u) << child.out;
  EXPECT_EQ(count("could not be saved"), 1u) << child.out;
  EXPECT_EQ(count("cannot be saved right now"), 1u) << child.out;
  EXPECT_EQ(count("nicht gespeichert werden"), 1u) << child.out;
  EXPECT_EQ(count("saved again"), 2u) << child.out;  // the log line and the notice
  // Every frame's writes reached the file in the end, which is whole.
  RawDb check(db);
  EXPECT_EQ(check.rows("PRAGMA integrity_check"), std::vector<std::string>{"ok"});
  SqliteStore reopened(db);
  EXPECT_EQ(reopened.getInt("Frame"), kFrames);
  for (int frame = 1; frame <= kFrames; ++frame)
    EXPECT_EQ(reopened.getInt("Seen" + std::to_string(frame)), frame);
}

// Starts store_writer on `db` with its stdout (the committed frames) in `report`.
pid_t startWriter(const std::string& db, const std::string& report, const std::string& errors) {
  pid_t pid = ::fork();
  if (pid == 0) {
    FILE* out = std::freopen(report.c_str(), "w", stdout);
    FILE* err = std::freopen(errors.c_str(), "w", stderr);
    if (out && err) {
      const std::string helper = ORBITREK_HELPER_DIR "/store_writer";
      ::execl(helper.c_str(), helper.c_str(), db.c_str(), static_cast<char*>(nullptr));
    }
    ::_exit(127);
  }
  return pid;
}

// The last frame number the writer finished printing, or `none`.
int32_t lastReportedFrame(const std::string& report, int32_t none) {
  std::ifstream in(report);
  std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  size_t end = text.rfind('\n');
  if (end == std::string::npos) return none;
  size_t begin = text.rfind('\n', end - 1);
  begin = begin == std::string::npos ? 0 : begin + 1;
  return std::stoi(text.substr(begin, end - begin));
}

TEST_F(StoreFiles, AWriterKilledAtAnyMomentLeavesASoundFileWithEveryCommittedFrame) {
  using Clock = std::chrono::steady_clock;
  const std::string db = path("progress.db");
  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("kill timing seed " + std::to_string(seed));
  std::mt19937 random(seed);
  // Most kills land mid-run; the short ones land while the file is opened.
  std::uniform_int_distribution<int> killAfterMs(0, 150);

  const auto start = Clock::now();
  int32_t frameOnDisk = 0;
  int rounds = 0;
  for (; rounds < 40 && Clock::now() - start < std::chrono::seconds(20); ++rounds) {
    SCOPED_TRACE("round " + std::to_string(rounds));
    pid_t writer = startWriter(db, path("report.txt"), path("errors.txt"));
    ASSERT_GT(writer, 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(killAfterMs(random)));
    ::kill(writer, SIGKILL);
    int status = 0;
    ::waitpid(writer, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status))
        << "the writer stopped by itself: " << readBytes(path("errors.txt"));
    const int32_t reported = lastReportedFrame(path("report.txt"), frameOnDisk);

    // Read as the next start of the game would, but without a checkpoint on
    // close, so that the next writer starts from the file exactly as the kill
    // left it.
    RawDb check(db);
    ASSERT_EQ(check.rows("PRAGMA integrity_check"), std::vector<std::string>{"ok"});
    // The tables are made in one transaction: a kill while the first writer
    // opens the file leaves both or neither.
    auto tables = check.rows("SELECT count(*) FROM sqlite_schema WHERE name IN ('ints', 'floats')");
    if (tables == std::vector<std::string>{"0"}) {
      ASSERT_EQ(reported, 0) << "frames were reported, but the file has no tables";
      continue;
    }
    ASSERT_EQ(tables, std::vector<std::string>{"2"});
    std::map<std::string, std::string> ints;
    auto keys = check.rows("SELECT key FROM ints ORDER BY key");
    auto values = check.rows("SELECT value FROM ints ORDER BY key");
    ASSERT_EQ(keys.size(), values.size());
    for (size_t i = 0; i < keys.size(); ++i) ints[keys[i]] = values[i];
    auto gauges = check.rows("SELECT DISTINCT value FROM floats");

    const int32_t frame = ints.count("Frame") ? std::stoi(ints["Frame"]) : 0;
    // Every reported frame is on disk; at most one more frame was committed
    // and killed before it could be reported.
    ASSERT_GE(frame, reported);
    ASSERT_LE(frame, reported + 1);
    // A frame lands whole or not at all.
    for (int slot = 0; slot < 10; ++slot) {
      ASSERT_EQ(ints["Slot" + std::to_string(slot)], frame > 0 ? std::to_string(frame) : "")
          << slot;
    }
    if (frame > 0) {
      ASSERT_EQ(gauges.size(), 1u);
      EXPECT_EQ(std::stod(gauges[0]), frame * 0.25);
    }
    int missing = 0;
    for (int32_t f = 1; f <= frame; ++f) {
      auto it = ints.find("Seen" + std::to_string(f));
      if (it == ints.end() || it->second != std::to_string(f)) ++missing;
    }
    ASSERT_EQ(missing, 0) << "frames up to " << frame << " should all be there";
    frameOnDisk = frame;
  }
  EXPECT_GE(rounds, 20);
  EXPECT_GT(frameOnDisk, 0) << "no frame was ever committed";
}

}  // namespace
}  // namespace orbitrek

namespace orbitrek {
namespace {

TEST_F(StoreFiles, FlightsAreCommittedWithTheFrameAndKeptAcrossOpenings) {
  const std::string bytes("ORBF\x01\x00\xff with a zero byte", 22);
  {
    SqliteStore store(path("progress.db"));
    store.setInt("Coins", 12);
    store.setFlight("Flight1901", bytes);
    store.commitFrame();
    EXPECT_EQ(store.commitCount(), 1u) << "the numbers and the flight in one transaction";
    store.setFlight("Flight1901", bytes);
    store.commitFrame();
    EXPECT_EQ(store.commitCount(), 1u) << "the same flight again writes nothing";
    store.setFlight("Flight1902", "x");
    store.setFlight("Flight1902", "");  // removed again in the same frame
  }
  SqliteStore again(path("progress.db"));
  EXPECT_EQ(again.getInt("Coins"), 12);
  EXPECT_EQ(again.getFlight("Flight1901"), bytes);
  EXPECT_EQ(again.getFlight("Flight1902"), "");
  EXPECT_EQ(again.snapshot().flights.size(), 1u);
}

TEST_F(StoreFiles, AFlightsTableThatCannotBeReadCostsNoProgress) {
  {
    SqliteStore store(path("progress.db"));
    store.setInt("Coins", 7);
    store.setFlight("Flight1901", "kept");
    store.commitFrame();
  }
  {
    // Another layout under the same name: its rows cannot be read as flights.
    RawDb db(path("progress.db"));
    ASSERT_EQ(db.exec("DROP TABLE flights; CREATE TABLE flights (key TEXT PRIMARY KEY, other INT)"),
              SQLITE_OK);
    ASSERT_EQ(db.exec("INSERT INTO flights VALUES ('Flight1901', 3)"), SQLITE_OK);
  }
  Log log;
  SqliteStore store(path("progress.db"), &log);
  EXPECT_EQ(store.getInt("Coins"), 7);
  EXPECT_EQ(store.getFlight("Flight1901"), "");
  ASSERT_FALSE(log.lines().empty());
  EXPECT_NE(log.lines().back().find("recorded flights cannot be read"), std::string::npos)
      << log.lines().back();
  // Play goes on and saves its numbers; the unread rows are left as they were.
  store.setFlight("Flight1901", "new");
  store.setInt("Coins", 8);
  store.commitFrame();
  RawDb db(path("progress.db"));
  EXPECT_EQ(db.rows("SELECT value FROM ints WHERE key = 'Coins'"), std::vector<std::string>{"8"});
  EXPECT_EQ(db.rows("SELECT other FROM flights"), std::vector<std::string>{"3"});
}

}  // namespace
}  // namespace orbitrek
