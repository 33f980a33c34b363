/*
 * Converts proof kinds to the names they are stored under and back; text that is not one of the
 * two named there reads as Unproven.
 */
#include "board/score_proof.h"

namespace orbitrek::board {

std::string_view proofName(ProofKind kind) {
  switch (kind) {
    case ProofKind::Verified: return "verified";
    case ProofKind::Flagged: return "flagged";
    case ProofKind::Unproven: break;
  }
  return "unproven";
}

ProofKind proofKindOf(std::string_view name) {
  if (name == "verified") return ProofKind::Verified;
  if (name == "flagged") return ProofKind::Flagged;
  return ProofKind::Unproven;
}

}  // namespace orbitrek::board
