#pragma once
// A cave wall: solid rock that scrapes the lander's hull on contact.
//
// The wall only reports the touch. The lander decides what it costs: it
// receives "HoehleHit" with the damage and, unless its hull or tank is
// already empty or a shield or the short protection of an earlier hit is
// running, plays its scrape sound, takes the damage through "Schaden" and
// starts kSchutzKurzSteps of protection (its `schutzKurz`), during which
// further walls and mines do no damage.

#include "platform/component.h"

namespace orbitrek {

class Hoehle : public Component {
 public:
  static constexpr int kSchaden = 25;
  static constexpr int kSchutzKurzSteps = 40;

  void onCollisionEnter(GameObject& other) override;
};

}  // namespace orbitrek
