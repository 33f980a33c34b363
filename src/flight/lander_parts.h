#pragma once
// The parts of a lander model by name. Each model ("Lander1" to "Lander4"
// in content/prefabs/level.json) keeps its effect children and its audio
// sources in the order given here; the numbers are spelt in lander_parts.cpp
// and nowhere else. Player and Move resolve the parts once, at start.

#include "platform/audio.h"
#include "platform/game_object.h"

namespace orbitrek {

struct LanderParts {
  // Children, shown and hidden by the flight.
  GameObject* lossEffect = nullptr;    // "Tod": shown once the lander is lost
  GameObject* mainFlame = nullptr;     // "Flamme": the main engine
  GameObject* leftFlame = nullptr;     // "FlammeLinks": the left steering thrust
  GameObject* rightFlame = nullptr;    // "FlammeRechts"
  GameObject* shieldEffect = nullptr;  // "Schild": while a shield runs
  GameObject* turboEffect = nullptr;   // "Turbo": while a turbo runs
  // Audio sources, in component order.
  AudioSource* engineSound = nullptr;  // the main engine; its clip also times a turbo pickup
  AudioSource* scrapeSound = nullptr;  // scraping along a cave wall
  AudioSource* coinSound = nullptr;
  AudioSource* repairSound = nullptr;
  AudioSource* fuelSound = nullptr;
  AudioSource* stockSound = nullptr;  // shield and turbo pickups
};

// The parts of a lander object; one the object lacks stays null.
LanderParts resolveLanderParts(GameObject& lander);

// What a child of a lander model is, for the renderer.
enum class LanderPart { None, LossEffect, Flame, ShieldEffect, TurboEffect };
// The part `child` is of the lander `parent`; None when it is none of them.
LanderPart landerPartOf(const GameObject& parent, const GameObject& child);

}  // namespace orbitrek
