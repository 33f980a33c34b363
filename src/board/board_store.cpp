/*
 * Turns each board operation into SQL over a single connection, with one mutex held for the whole
 * of every call that runs a query. The constructor brings the schema up to date before any other
 * call can run. A player has one row per board in the scores table, which submit() fills or
 * replaces; ranks are worked out while reading and not stored there. The mutex is not recursive,
 * so a method that holds it must not call another one that locks.
 */
#include "board/board_store.h"

#include <string>

#include "board/board_migrations.h"

namespace orbitrek::board {

namespace {

// A NULL column counts as 0; text that does not start with a number makes std::stoll throw, which
// undoes the transaction when it happens inside one.
int64_t number(const std::optional<std::string>& text) { return text ? std::stoll(*text) : 0; }

// Runs `body` in a transaction, rolled back when it throws.
template <class Body>
auto inTransaction(SqlConnection& c, Body body) {
  c.begin();
  try {
    // The result is held until the commit has succeeded, so a caller never gets an outcome that
    // was not kept. It also means that `body` must return a value.
    auto result = body();
    c.commit();
    return result;
  } catch (...) {
    // A failing rollback is swallowed so that the first error, the one that tells what went wrong,
    // is what the caller sees.
    try {
      c.rollback();
    } catch (...) {}
    throw;
  }
}

// The ranking order, as the condition "scores before the row s".
constexpr const char* kAhead =
    "(value > $2 OR (value = $2 AND (submitted_ms < $3 OR (submitted_ms = $3 AND player_id < "
    "$4))))";

}  // namespace

BoardStore::BoardStore(std::unique_ptr<SqlConnection> connection)
    : connection_(std::move(connection)) {
  migrate();
}

void BoardStore::migrate() {
  std::lock_guard lock(mutex_);
  SqlConnection& c = *connection_;
  // The version table has to exist before its version can be read; on a new database it is empty
  // and the version reads as 0.
  c.query("CREATE TABLE IF NOT EXISTS board_schema (version INTEGER NOT NULL)", {});
  std::span<const Migration> steps = boardMigrations();
  // All outstanding steps and their version rows share one transaction: if one step fails, the
  // database stays at the version it had.
  inTransaction(c, [&] {
    const int64_t have =
        number(c.query("SELECT COALESCE(MAX(version), 0) FROM board_schema", {}).at(0).at(0));
    // A schema from a newer server is refused, which makes the constructor throw, since this code
    // cannot know what later steps changed.
    if (have > static_cast<int64_t>(steps.size()))
      throw DatabaseError("the database has schema version " + std::to_string(have) +
                          ", newer than this server's " + std::to_string(steps.size()));
    // Step v leads from version v to v + 1. With 2 recorded and 3 steps known, only steps[2] runs
    // and 3 is recorded. The order of the list must therefore stay fixed, with new steps added at
    // its end.
    for (size_t v = static_cast<size_t>(have); v < steps.size(); ++v) {
      for (std::string_view statement : steps[v]) c.query(std::string(statement), {});
      c.query("INSERT INTO board_schema (version) VALUES ($1)", {static_cast<int64_t>(v + 1)});
    }
    return 0;
  });
}

int BoardStore::schemaVersion() {
  std::lock_guard lock(mutex_);
  return static_cast<int>(number(
      connection_->query("SELECT COALESCE(MAX(version), 0) FROM board_schema", {}).at(0).at(0)));
}

void BoardStore::addPlayer(const StoredPlayer& player, int64_t nowMs) {
  std::lock_guard lock(mutex_);
  connection_->query(
      "INSERT INTO players (id, name, secret_hash, created_ms) VALUES ($1, $2, $3, $4)",
      {player.id, player.name, player.secretHash, nowMs});
}

std::optional<StoredPlayer> BoardStore::player(const std::string& id) {
  std::lock_guard lock(mutex_);
  auto rows = connection_->query("SELECT id, name, secret_hash FROM players WHERE id = $1", {id});
  if (rows.empty()) return std::nullopt;
  return StoredPlayer{rows[0][0].value_or(""), rows[0][1].value_or(""), rows[0][2].value_or("")};
}

SubmitOutcome BoardStore::submit(const std::string& board, const std::string& playerId,
                                 int64_t value, const std::string& levels, const Proof& proof,
                                 int64_t nowMs) {
  std::lock_guard lock(mutex_);
  SqlConnection& c = *connection_;
  return inTransaction(c, [&] {
    auto rows = c.query("SELECT value, proof FROM scores WHERE board = $1 AND player_id = $2",
                        {board, playerId});
    if (!rows.empty()) {
      const int64_t best = number(rows[0][0]);
      // The same score proved at last counts as better: it keeps its place
      // (its time) and gains the proof.
      const bool provedNow = best == value && proof.kind == ProofKind::Verified &&
                             proofKindOf(rows[0][1].value_or("")) != ProofKind::Verified;
      // submitted_ms is left out of this update on purpose: it decides ties, and a late proof must
      // not cost the player the place.
      if (provedNow) {
        c.query(
            "UPDATE scores SET proof = $3, proof_note = $4, levels = $5 WHERE board = $1 AND "
            "player_id = $2",
            {board, playerId, std::string(proofName(proof.kind)), proof.note, levels});
        return SubmitOutcome{true, value};
      }
      // With 500 kept, a 400 or another 500 without a new proof ends here and changes nothing,
      // while a 600 goes on to the write below.
      if (best >= value) return SubmitOutcome{false, best};
    }
    // One statement serves both the first score and a better one. Proof and note are replaced
    // along with the value, so they describe the score now kept and not an earlier one.
    c.query(
        "INSERT INTO scores (board, player_id, value, levels, submitted_ms, proof, proof_note) "
        "VALUES ($1, $2, $3, $4, $5, $6, $7) "
        "ON CONFLICT (board, player_id) DO UPDATE SET value = excluded.value, levels = "
        "excluded.levels, submitted_ms = excluded.submitted_ms, proof = excluded.proof, "
        "proof_note = excluded.proof_note",
        {board, playerId, value, levels, nowMs, std::string(proofName(proof.kind)), proof.note});
    return SubmitOutcome{true, value};
  });
}

std::vector<BoardEntry> BoardStore::top(const std::string& board, int64_t limit) {
  std::lock_guard lock(mutex_);
  auto rows = connection_->query(
      "SELECT s.player_id, p.name, s.value, s.proof FROM scores s JOIN players p ON p.id = "
      "s.player_id "
      "WHERE s.board = $1 ORDER BY s.value DESC, s.submitted_ms, s.player_id LIMIT $2",
      {board, limit});
  std::vector<BoardEntry> out;
  // The rank is the row's position, so the ORDER BY above must agree with kAhead, or top() and
  // entryOf() would give a player different ranks.
  for (size_t i = 0; i < rows.size(); ++i)
    out.push_back({static_cast<int64_t>(i + 1), rows[i][0].value_or(""), rows[i][1].value_or(""),
                   number(rows[i][2]), proofKindOf(rows[i][3].value_or(""))});
  return out;
}

std::optional<BoardEntry> BoardStore::entryOf(const std::string& board,
                                              const std::string& playerId) {
  std::lock_guard lock(mutex_);
  SqlConnection& c = *connection_;
  auto rows = c.query(
      "SELECT s.value, s.submitted_ms, p.name, s.proof FROM scores s JOIN players p ON p.id = "
      "s.player_id "
      "WHERE s.board = $1 AND s.player_id = $2",
      {board, playerId});
  if (rows.empty()) return std::nullopt;
  const int64_t value = number(rows[0][0]), submitted = number(rows[0][1]);
  // The rank is one more than the number of scores ahead: with 900, 700 and 700 on the board, the
  // later 700 has two ahead and ranks third. The lock spans both queries, so no submit() through
  // this store falls between them.
  auto ahead = c.query(std::string("SELECT COUNT(*) FROM scores WHERE board = $1 AND ") + kAhead,
                       {board, value, submitted, playerId});
  return BoardEntry{number(ahead.at(0).at(0)) + 1, playerId, rows[0][2].value_or(""), value,
                    proofKindOf(rows[0][3].value_or(""))};
}

std::optional<Proof> BoardStore::proofOf(const std::string& board, const std::string& playerId) {
  std::lock_guard lock(mutex_);
  auto rows =
      connection_->query("SELECT proof, proof_note FROM scores WHERE board = $1 AND player_id = $2",
                         {board, playerId});
  if (rows.empty()) return std::nullopt;
  return Proof{proofKindOf(rows[0][0].value_or("")), rows[0][1].value_or("")};
}

}  // namespace orbitrek::board
