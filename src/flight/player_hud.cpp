// The display helpers of Player: the big centred message, the debug label
// and the fuel and hull bars.

#include <string>

#include "flight/flight_parameters.h"
#include "flight/player.h"
#include "flight/scene_lookup.h"
#include "platform/float_text.h"

namespace orbitrek {

namespace {
constexpr const char* kWho = "Player";
}  // namespace

void Player::BigInfo(const std::string& text, float zeit) {
  // There is no queue: a new message replaces the text and remaining time of the one on screen.
  biginfoTime = zeit;
  // Looked up on first use and then kept; while the object is not found, each call searches again.
  if (!bigInfo_) {
    bigInfo_ = lookUpBelow(hudPanel_, "BigInfo", kWho);
    bigInfoLabel_ = labelOf(bigInfo_);
  }
  setActive(bigInfo_, true);
  setText(bigInfoLabel_, text);
}

void Player::Info(const std::string& text) {
  if (!debugLabel_) debugLabel_ = lookUpComponent<Text>(scene(), "TextDebug", kWho);
  // With test off the label is emptied, not left with its old text.
  setText(debugLabel_, test ? text : std::string());
}

void Player::Info(int i) { Info(std::to_string(i)); }

void Player::Info(float i) { Info(shortestFloatText(i)); }

void Player::refreshFuelBar() {
  // The value comes from both fuel and fuelMax, so a change to either needs this call.
  if (ProgressBarFuel) ProgressBarFuel->value = static_cast<float>(barPercent(fuel, fuelMax));
}

void Player::refreshHullBar() {
  if (ProgressBarHealth)
    ProgressBarHealth->value =
        static_cast<float>(barPercent(static_cast<float>(health), static_cast<float>(healthMax)));
}

}  // namespace orbitrek
