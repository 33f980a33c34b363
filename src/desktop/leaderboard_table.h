#pragma once
// The local leaderboards, kept in a table of their own in the player's
// progress file (or in memory when there is no file). Board and player names
// reach SQLite only as bound parameters.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct sqlite3;

namespace orbitrek {

class Log;

struct LeaderboardEntry {
  std::string player;
  int64_t score = 0;
  bool verified = false;  // a shared board's entry its replays proved; never a local one
};

class LeaderboardTable {
 public:
  // ":memory:" or an empty path keeps the boards for this session only. A
  // file that cannot take the table is logged and the boards live in memory.
  LeaderboardTable(const std::string& path, Log& log);
  ~LeaderboardTable();
  LeaderboardTable(const LeaderboardTable&) = delete;
  LeaderboardTable& operator=(const LeaderboardTable&) = delete;

  bool submit(const std::string& board, const std::string& player, int64_t score);
  // Best first: each player's best score on the board, at most `limit`.
  std::vector<LeaderboardEntry> top(const std::string& board, int limit) const;

  // The player who signed in on this machine, empty if none ever did.
  std::string signedInPlayer() const;
  bool setSignedInPlayer(const std::string& name);

  bool persistent() const { return persistent_; }

 private:
  bool open(const std::string& path);
  bool exec(const char* sql);

  Log& log_;
  sqlite3* db_ = nullptr;
  bool persistent_ = false;
};

}  // namespace orbitrek
