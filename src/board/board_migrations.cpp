#include "board/board_migrations.h"

namespace orbitrek::board {

std::span<const Migration> boardMigrations() {
  static const std::vector<Migration> steps = {
      // 1: players and their best scores.
      {
          "CREATE TABLE players ("
          " id TEXT PRIMARY KEY,"
          " name TEXT NOT NULL,"
          " secret_hash TEXT NOT NULL,"
          " created_ms BIGINT NOT NULL)",
          "CREATE TABLE scores ("
          " board TEXT NOT NULL,"
          " player_id TEXT NOT NULL REFERENCES players (id),"
          " value BIGINT NOT NULL,"
          " levels TEXT NOT NULL,"
          " submitted_ms BIGINT NOT NULL,"
          " PRIMARY KEY (board, player_id))",
          "CREATE INDEX scores_by_rank ON scores (board, value DESC, submitted_ms, player_id)",
      },
      // 2: how far each kept score is proved by its replays ("unproven",
      // "verified" or "flagged", board/score_proof.h) and, for a flagged one,
      // why. Scores kept before replays were sent are unproven.
      {
          "ALTER TABLE scores ADD COLUMN proof TEXT NOT NULL DEFAULT 'unproven'",
          "ALTER TABLE scores ADD COLUMN proof_note TEXT NOT NULL DEFAULT ''",
      },
  };
  return steps;
}

}  // namespace orbitrek::board
