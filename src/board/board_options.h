#pragma once
// orbitrek-board's command line.

#include <stdexcept>
#include <string>
#include <vector>

namespace orbitrek::board {

extern const char* const kBoardUsage;

struct BoardOptions {
  std::string host = "127.0.0.1";
  int port = 8765;
  std::string db = "orbitrek-board.db";  // a SQLite file or postgresql://...
  double submissionsPerMinute = 30;
  double submissionBurst = 10;
  double replayFramesPerMinute = 100000;
  double replayFrameBurst = 500000;
  int replayFlyers = 2;
  std::string content;  // the content folder replays are flown in; empty: the built-in one
  bool help = false;
};

class BoardOptionsError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// args[0] is the program name. Throws BoardOptionsError naming the fault.
BoardOptions parseBoardOptions(const std::vector<std::string>& args);

}  // namespace orbitrek::board
