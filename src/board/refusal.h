#pragma once
// A request the board turns down: the HTTP status, a code that programs
// tell apart ("bad_replay", "too_many") and a message for the person who
// reads it. The board answers it as {"error": code, "message": message}.

#include <string>

namespace orbitrek::board {

struct Refusal {
  int status = 400;
  std::string code;
  std::string message;
};

}  // namespace orbitrek::board
