// Operations of Player that the landing, the level end, the run end and the
// tutorial fill in. The flight code already calls each at its place, so a
// level starts and flies with them as they stand here.

#include "flight/player.h"

namespace orbitrek {

// Tutorial tasks: for now only the task number is kept.
void Player::SetAufgabe(int nr) { aufgabe = nr; }

// Landing evaluation after a touchdown (the frame after the platform saw it).
void Player::Gelandet() {}

// The landing gauges of the approach zone.
void Player::updateLandingGauges() {}

// The delay between touchdown and level evaluation.
void Player::evaluationDelayStep() {}

// The wrap-up of a finished level.
void Player::wrapUpStep() {}

// The run-end panel after the lander was lost; the loss itself (frozen
// lander, one more "Tod", full tank and hull) is the flight control's.
void Player::LanderHighscore() {}

}  // namespace orbitrek
