/*
 * Holds the SQL steps that build the board database, in the order they must run.
 */
#include "board/board_migrations.h"

namespace orbitrek::board {

std::span<const Migration> boardMigrations() {
  // Static because the returned span only points into this vector. The index ranks the highest
  // value first, then the earlier submission, then the player id.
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
  };
  return steps;
}

}  // namespace orbitrek::board
