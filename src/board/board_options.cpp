/*
 * Fills a BoardOptions from the program's arguments: the struct's initialisers are the defaults,
 * CommandLine walks the list, and a recognised flag overwrites its field. Whatever is wrong with
 * the arguments leaves as a BoardOptionsError, so a returned value has passed the checks made
 * here. Nothing is opened or connected; the database and content values are handed on as text.
 */
#include "board/board_options.h"

#include "game/command_line.h"

namespace orbitrek::board {

// Written out by hand, not built from BoardOptions: defaults such as 8765 and 500000 repeat the
// struct's initialisers, so a change to one belongs in both.
const char* const kBoardUsage =
    "usage: orbitrek-board [--port N] [--db FILE|postgresql://...] [--host ADDRESS]\n"
    "                      [--rate-limit PER_MINUTE] [--burst N] [--content DIR]\n"
    "                      [--replay-frames PER_MINUTE] [--replay-burst N]\n"
    "                      [--replay-flyers N] [--help]\n"
    "\n"
    "  --port N        the HTTP port (default 8765; 0 picks a free one and prints it)\n"
    "  --db FILE       a SQLite file, created when missing (default orbitrek-board.db)\n"
    "  --db postgresql://USER@HOST:PORT/DATABASE\n"
    "                  a PostgreSQL database (libpq's connection string; a password\n"
    "                  belongs in ~/.pgpass or PGPASSWORD, not on the command line)\n"
    "  --host ADDRESS  the address to listen on (default 127.0.0.1; put a proxy that\n"
    "                  ends TLS in front rather than opening this port to the world)\n"
    "  --rate-limit N  submissions a player may make per minute (default 30)\n"
    "  --burst N       submissions a player may make at once before the limit (default 10)\n"
    "  --content DIR   the game's content folder, whose scenes replays are flown in\n"
    "                  (default: the one installed beside the program)\n"
    "  --replay-frames N\n"
    "                  replay frames the board flies for a player a minute (default 100000)\n"
    "  --replay-burst N\n"
    "                  replay frames it flies for a player at once (default 500000)\n"
    "  --replay-flyers N\n"
    "                  submissions whose replays are flown at the same time (default 2);\n"
    "                  more wait with 503 and Retry-After\n";

// A repeated flag keeps its last value, since a match simply assigns. --help only sets a field and
// the loop goes on, so the arguments after it are still parsed.
BoardOptions parseBoardOptions(const std::vector<std::string>& args) {
  BoardOptions o;
  try {
    CommandLine line(args);
    while (line.next()) {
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
      else if (line.is("--content"))
        o.content = line.value();
      else if (line.is("--replay-frames"))
        o.replayFramesPerMinute = static_cast<double>(line.wholeNumber(1, 1000000000));
      else if (line.is("--replay-burst"))
        o.replayFrameBurst = static_cast<double>(line.wholeNumber(1, 1000000000));
      else if (line.is("--replay-flyers"))
        o.replayFlyers = static_cast<int>(line.wholeNumber(1, 1024));
      else
        line.unknown();
    }
  } catch (const CommandLineError& e) {
    // The caller has one exception type to catch; CommandLine's message is kept as it is.
    throw BoardOptionsError(e.what());
  }
  // The default is not empty, so only an explicitly empty --db value is refused here.
  if (o.db.empty()) throw BoardOptionsError("--db: expected a file or a postgresql:// address");
  return o;
}

}  // namespace orbitrek::board
