/*
 * Turns the command line into a BoardOptions, starting from the struct's defaults and overwriting
 * what is named. Parse errors and the final check on the database both leave as BoardOptionsError.
 */
#include "board/board_options.h"

#include "game/command_line.h"

namespace orbitrek::board {

// The defaults are spelled out here by hand, so a change in BoardOptions needs the same change in
// this text.
const char* const kBoardUsage =
    "usage: orbitrek-board [--port N] [--db FILE|postgresql://...] [--host ADDRESS]\n"
    "                      [--rate-limit PER_MINUTE] [--burst N] [--help]\n"
    "\n"
    "  --port N        the HTTP port (default 8765; 0 picks a free one and prints it)\n"
    "  --db FILE       a SQLite file, created when missing (default orbitrek-board.db)\n"
    "  --db postgresql://USER@HOST:PORT/DATABASE\n"
    "                  a PostgreSQL database (libpq's connection string; a password\n"
    "                  belongs in ~/.pgpass or PGPASSWORD, not on the command line)\n"
    "  --host ADDRESS  the address to listen on (default 127.0.0.1; put a proxy that\n"
    "                  ends TLS in front rather than opening this port to the world)\n"
    "  --rate-limit N  submissions a player may make per minute (default 30)\n"
    "  --burst N       submissions a player may make at once before the limit (default 10)\n";

// When an option is repeated, the last one wins.
BoardOptions parseBoardOptions(const std::vector<std::string>& args) {
  BoardOptions o;
  try {
    CommandLine line(args);
    while (line.next()) {
      // Help only sets a flag and parsing goes on, so an unknown option after it still throws.
      if (line.is("--help") || line.is("-h"))
        o.help = true;
      else if (line.is("--port"))
        o.port = static_cast<int>(line.wholeNumber(0, 65535));
      else if (line.is("--db"))
        o.db = line.value();
      else if (line.is("--host"))
        o.host = line.value();
      else if (line.is("--rate-limit"))
        o.submissionsPerMinute = static_cast<double>(line.wholeNumber(1, 1000000));
      else if (line.is("--burst"))
        o.submissionBurst = static_cast<double>(line.wholeNumber(1, 1000000));
      else
        line.unknown();
    }
  } catch (const CommandLineError& e) {
    // Rethrown as the board's own type, so callers need not know CommandLineError.
    throw BoardOptionsError(e.what());
  }
  // Catches an explicitly empty --db value; without the option the default is not empty.
  if (o.db.empty()) throw BoardOptionsError("--db: expected a file or a postgresql:// address");
  return o;
}

}  // namespace orbitrek::board
