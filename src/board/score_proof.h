#pragma once
// How far a kept score is proved by the replays it came with:
//
//   unproven  no replays came with it: an older game, a lander board (a run
//             of levels has no one flight that gives it), or a planet total
//             the kept flights do not reach (a best time and a best landing
//             flown in different flights)
//   verified  the board flew every replay again with its own game code, each
//             ended as recorded (the same coins, landing and stars, its time
//             within one physics step), and together they give the score
//   flagged   replays of another game version that did not end as recorded
//             here: physics that differ in the last digits can do that, so
//             the score is kept, but marked, with the note saying which level
//             flew how
//
// The board's JSON names the proof of every entry ("proof", and "verified":
// true or false); the game shows "verified" beside a verified entry.

#include <string>
#include <string_view>

namespace orbitrek::board {

enum class ProofKind { Unproven, Verified, Flagged };

struct Proof {
  ProofKind kind = ProofKind::Unproven;
  std::string note;  // a flagged proof: which level flew how; empty otherwise
};

std::string_view proofName(ProofKind kind);
// The kind a stored name stands for; unproven for anything else.
ProofKind proofKindOf(std::string_view name);

}  // namespace orbitrek::board
