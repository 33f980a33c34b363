/*
 * Stores sampled input: axes, touches and screen size hold until set again, while key presses,
 * releases, navigation and submit last until endFrame.
 */
#include "platform/input.h"

#include <algorithm>

namespace orbitrek {

float Input::otherAxis(std::string_view name) const {
  auto it = axes_.find(name);
  return it == axes_.end() ? 0.0f : it->second;
}

bool Input::keyDownAmong(Key key) const {
  return std::find(keysDown_.begin(), keysDown_.end(), key) != keysDown_.end();
}

void Input::setScreenSize(float width, float height) {
  screenWidth_ = width;
  screenHeight_ = height;
}

void Input::setAxis(std::string_view name, float value) {
  value = std::clamp(value, -1.0f, 1.0f);
  // axis() answers these two from their fields and never looks in the map for them.
  if (name == "Vertical" || name == "Horizontal") {
    (name == "Vertical" ? vertical_ : horizontal_) = value;
    return;
  }
  // Searching by view first means only a new name costs a string.
  auto it = axes_.find(name);
  if (it == axes_.end())
    axes_.emplace(std::string(name), value);
  else
    it->second = value;
}

void Input::pressKey(Key key) {
  // A key pressed twice in one frame is listed once.
  if (!keyDown(key)) keysDown_.push_back(key);
}

void Input::endFrame() {
  keysDown_.clear();
  releases_.clear();
  navigation_.clear();
  submit_ = false;
}

}  // namespace orbitrek
