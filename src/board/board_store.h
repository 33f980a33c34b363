#pragma once
// The boards' records over one database connection: players, and each
// player's best score per board. The schema and its migrations are one list
// of steps (board_migrations.cpp) that SQLite and PostgreSQL both run.
// Safe from any thread: every call holds the store's lock.

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "board/score_proof.h"
#include "board/sql_connection.h"

namespace orbitrek::board {

struct StoredPlayer {
  std::string id;
  std::string name;
  std::string secretHash;
};

struct BoardEntry {
  int64_t rank = 0;  // 1 for the best
  std::string playerId;
  std::string name;
  int64_t value = 0;
  ProofKind proof = ProofKind::Unproven;
};

struct SubmitOutcome {
  bool improved = false;  // the value beat the player's best and is kept
  int64_t best = 0;       // the player's best on the board afterwards
};

class BoardStore {
 public:
  // Runs every migration the database has not had yet.
  explicit BoardStore(std::unique_ptr<SqlConnection> connection);

  int schemaVersion();
  void addPlayer(const StoredPlayer& player, int64_t nowMs);
  std::optional<StoredPlayer> player(const std::string& id);
  // Keeps `value` as the player's best on `board` when it beats the one kept,
  // or equals it with a verified proof where the one kept has none.
  SubmitOutcome submit(const std::string& board, const std::string& playerId, int64_t value,
                       const std::string& levels, const Proof& proof, int64_t nowMs);
  // Best first; a tie goes to the earlier score.
  std::vector<BoardEntry> top(const std::string& board, int64_t limit);
  std::optional<BoardEntry> entryOf(const std::string& board, const std::string& playerId);
  // The proof kept with the player's score, and its note.
  std::optional<Proof> proofOf(const std::string& board, const std::string& playerId);

  std::string description() const { return connection_->description(); }

 private:
  void migrate();

  std::mutex mutex_;
  std::unique_ptr<SqlConnection> connection_;
};

}  // namespace orbitrek::board
