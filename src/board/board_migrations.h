#pragma once
// The board database's schema, as the steps that build it: step N brings a
// database from version N-1 to N. A step is never changed once it has
// shipped; a change of schema is a new step at the end. Every statement is
// SQL that SQLite and PostgreSQL both take.

#include <span>
#include <string_view>
#include <vector>

namespace orbitrek::board {

using Migration = std::vector<std::string_view>;  // the statements of one step

std::span<const Migration> boardMigrations();

}  // namespace orbitrek::board
