#pragma once
// Opens the game's rating page on the store and pays the one-time rating
// bonus. It sits on the rating buttons ("PanelStart/RateApp" in the main menu
// and the one of the lander run-end panel's rating panel).
//
// "Bewertet" goes from 0 to 1 once and never back; the in-level feedback
// button sets it too, so rating and feedback together pay the bonus once.
// The button greys out after use for the rest of the scene.

#include <string>

#include "platform/component.h"

namespace orbitrek {

class RateApp : public Component {
 public:
  static constexpr int kBonusDiamanten = 3;

  // The rating page, built when the scene starts; empty when the platform
  // cannot name this game.
  std::string url;

  void start() override;
  void Rate();
};

}  // namespace orbitrek
