#pragma once
// What the game keeps of the shared boards beside the player's progress: the
// player's token from the one registration, and the outbox of scores not yet
// delivered, in the order they were reached, each with the replays that
// prove it. A table of its own in the progress file (or in memory without
// one). Game thread only.

#include <cstdint>
#include <string>
#include <vector>

struct sqlite3;

namespace orbitrek {

class Log;

struct PendingScore {
  int64_t id = 0;  // increasing: the order of sending
  std::string board;
  int64_t value = 0;
  std::vector<std::string> replays;  // recorded flights in base64, as the board takes them
};

class BoardAccount {
 public:
  // ":memory:" or an empty path keeps nothing beyond this session.
  BoardAccount(const std::string& path, Log& log);
  ~BoardAccount();
  BoardAccount(const BoardAccount&) = delete;
  BoardAccount& operator=(const BoardAccount&) = delete;

  // The token for `server`, empty when the player has none there.
  std::string token(const std::string& server) const;
  void setToken(const std::string& server, const std::string& token);

  // Returns the new entry's id.
  int64_t addPending(const std::string& board, int64_t value,
                     const std::vector<std::string>& replays = {});
  void removePending(int64_t id);
  std::vector<PendingScore> pending() const;

 private:
  bool open(const std::string& path);
  Log& log_;
  sqlite3* db_ = nullptr;
};

}  // namespace orbitrek
