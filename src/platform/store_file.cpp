#include "platform/store_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "platform/log.h"
#include "platform/memory_store.h"
#include "platform/sqlite_store.h"

namespace orbitrek {

namespace {

namespace fs = std::filesystem;

// What the player is told: an English line, then a German line.
constexpr const char* kNoticeMovedAside =
    "Your saved progress was damaged and has been put aside; a new game begins.\n"
    "Dein Spielstand war beschädigt und wurde beiseitegelegt; ein neues Spiel beginnt.";
constexpr const char* kNoticeMovedAsideNotSaved =
    "Your saved progress was damaged and has been put aside; this game cannot be saved.\n"
    "Dein Spielstand war beschädigt und wurde beiseitegelegt; dieses Spiel kann nicht "
    "gespeichert werden.";
constexpr const char* kNoticeDamagedLeft =
    "Your saved progress is damaged and was left as it is; this game cannot be saved.\n"
    "Dein Spielstand ist beschädigt und bleibt, wie er ist; dieses Spiel kann nicht "
    "gespeichert werden.";
constexpr const char* kNoticeForeign =
    "The chosen file is not an Orbitrek save and was left alone; this game cannot be saved.\n"
    "Die gewählte Datei ist kein Orbitrek-Spielstand und bleibt unberührt; dieses Spiel kann "
    "nicht gespeichert werden.";
constexpr const char* kNoticeInUse =
    "Your saved progress is in use by another program; this game cannot be saved.\n"
    "Dein Spielstand wird von einem anderen Programm benutzt; dieses Spiel kann nicht "
    "gespeichert werden.";
constexpr const char* kNoticeReadOnly =
    "Your save file is write-protected; this game cannot be saved.\n"
    "Deine Spielstand-Datei ist schreibgeschützt; dieses Spiel kann nicht gespeichert werden.";
constexpr const char* kNoticeEmpty =
    "Your saved progress was an empty file; a new game begins.\n"
    "Dein Spielstand war eine leere Datei; ein neues Spiel beginnt.";
constexpr const char* kNoticeNotSaved =
    "No save file can be made here; this game cannot be saved.\n"
    "Hier kann kein Spielstand angelegt werden; dieses Spiel kann nicht gespeichert werden.";

// SQLite keeps a database's unfinished state in files beside it; they belong
// to the damaged file and must not meet the fresh one.
constexpr const char* kCompanions[] = {"-wal", "-shm", "-journal"};

bool present(const std::string& path) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(path, ec));
}

std::string timeStamp() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

// A name no file has yet: a second damaged file in the same second must not
// replace the first.
std::string asideName(const std::string& path) {
  std::string base = path + ".damaged-" + timeStamp();
  for (int n = 1; n < 1000; ++n) {
    std::string name = n == 1 ? base : base + "-" + std::to_string(n);
    bool taken = present(name);
    for (const char* companion : kCompanions) taken = taken || present(name + companion);
    if (!taken) return name;
  }
  return "";
}

struct Moved {
  std::string to;     // where the file went, empty if it stayed
  std::string error;  // empty when the file and its companions all moved
};

Moved moveAside(const std::string& path) {
  Moved moved;
  std::string to = asideName(path);
  if (to.empty()) {
    moved.error = "no free name beside it";
    return moved;
  }
  std::error_code ec;
  fs::rename(path, to, ec);
  if (ec) {
    moved.error = ec.message();
    return moved;
  }
  moved.to = to;
  for (const char* companion : kCompanions) {
    if (!present(path + companion)) continue;
    fs::rename(path + companion, to + companion, ec);
    if (ec && moved.error.empty()) moved.error = path + companion + " stayed: " + ec.message();
  }
  return moved;
}

OpenedStore inMemory(const std::string& notice) {
  return {std::make_unique<MemoryStore>(), notice};
}

// A file the game cannot read, or cannot open here, is not damaged: it is
// left exactly as it is, and the player is told why nothing is saved.
std::string noticeLeftAlone(const std::string& reason) {
  return "Your saved progress cannot be used here (" + reason +
         "); it was left as it is and this game cannot be saved.\n"
         "Dein Spielstand kann hier nicht benutzt werden (" +
         reason + "); er bleibt, wie er ist, und dieses Spiel kann nicht gespeichert werden.";
}

// Reads the first bytes of the file as SQLite would: "" when that works,
// else the reason it does not (permissions, an I/O error).
std::string readFault(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::strerror(errno);
  char header[100];
  ssize_t n = ::read(fd, header, sizeof header);
  std::string fault = n < 0 ? std::strerror(errno) : "";
  ::close(fd);
  return fault;
}

// Why SQLite could not open a readable file: most often its folder does not
// let it make the files it keeps beside the database.
std::string openFault(const std::string& path, const std::string& sqliteError) {
  fs::path folder = fs::path(path).parent_path();
  if (folder.empty()) folder = ".";
  if (::access(folder.c_str(), W_OK) != 0)
    return "its folder cannot be written: " + std::string(std::strerror(errno));
  return sqliteError;
}

const char* noticeFor(StoreFault fault) {
  switch (fault) {
    case StoreFault::kForeign: return kNoticeForeign;
    case StoreFault::kInUse: return kNoticeInUse;
    default: return kNoticeNotSaved;
  }
}

}  // namespace

OpenedStore openStoreFile(const std::string& path, Log& log) {
  if (path == ":memory:") return {std::make_unique<MemoryStore>(), ""};

  const std::string who = "Settings store ";
  const std::string inMemoryOnly = "; progress is kept in memory only this session";
  std::error_code ec;
  auto status = fs::status(path, ec);
  bool existed = fs::exists(status);
  // A folder or device in the way is the player's and is not ours to move.
  if (existed && !fs::is_regular_file(status)) {
    log.write(who + path + ": is not a regular file; left untouched" + inMemoryOnly);
    return inMemory(kNoticeNotSaved);
  }

  bool empty = false;
  if (existed) {
    if (std::string fault = readFault(path); !fault.empty()) {
      log.write(who + path + ": cannot be read (" + fault + "); left untouched" + inMemoryOnly);
      return inMemory(noticeLeftAlone("it cannot be read: " + fault));
    }
    empty = fs::file_size(path, ec) == 0 && !ec;
  }

  try {
    auto store = std::make_unique<SqliteStore>(path, &log);
    if (store->readOnly()) {
      log.write(who + path + ": is write-protected; its progress is read but not saved");
      return {std::move(store), kNoticeReadOnly};
    }
    if (empty) {
      // Nothing was in it to keep: the fresh store simply takes its place.
      log.write(who + path + ": was an empty file; starting on a fresh store");
      return {std::move(store), kNoticeEmpty};
    }
    return {std::move(store), ""};
  } catch (const StoreOpenError& error) {
    StoreFault fault = error.fault();
    // Only a file that could be read and is no sound database is damaged.
    bool damaged = fault == StoreFault::kNotADatabase || fault == StoreFault::kDamaged;
    if (existed && fault == StoreFault::kCannotOpen) {
      std::string what = error.what();
      if (what.rfind(path + ": ", 0) == 0) what = what.substr(path.size() + 2);
      std::string reason = openFault(path, what);
      log.write(who + path + ": cannot be opened (" + reason + "); left untouched" + inMemoryOnly);
      return inMemory(noticeLeftAlone(reason));
    }
    if (!existed || !damaged) {
      log.write(who + error.what() + (existed ? "; left untouched" : "") + inMemoryOnly);
      return inMemory(noticeFor(fault));
    }
    Moved moved = moveAside(path);
    if (moved.to.empty()) {
      log.write(who + error.what() + "; could not be moved aside (" + moved.error + ")" +
                inMemoryOnly);
      return inMemory(kNoticeDamagedLeft);
    }
    if (!moved.error.empty()) {
      // A stale WAL file left at the path would be played into a fresh store.
      log.write(who + error.what() + "; moved to " + moved.to + ", but " + moved.error +
                inMemoryOnly);
      return inMemory(kNoticeMovedAsideNotSaved);
    }
    log.write(who + error.what() + "; moved to " + moved.to + "; starting on a fresh store");
  } catch (const std::exception& error) {
    log.write(who + path + ": cannot be opened (" + error.what() + ")" + inMemoryOnly);
    return inMemory(kNoticeNotSaved);
  }

  try {
    return {std::make_unique<SqliteStore>(path, &log), kNoticeMovedAside};
  } catch (const std::exception& error) {
    log.write(who + error.what() + "; no fresh store can be made there" + inMemoryOnly);
    return inMemory(kNoticeMovedAsideNotSaved);
  }
}

}  // namespace orbitrek
