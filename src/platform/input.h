#pragma once
// What the player does, sampled once at the start of every frame by the
// desktop program or the headless runner. Positions are pixels from the
// top-left corner of the screen.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui_navigation.h"
#include "platform/vec.h"

namespace orbitrek {

enum class Key { Escape, Digit1, Digit2 };

struct Touch {
  int id = 0;
  Vec2 position;
};

class Input {
 public:
  // --- read by the game ---
  const std::vector<Touch>& touches() const { return touches_; }
  int touchCount() const { return static_cast<int>(touches_.size()); }
  float screenWidth() const { return screenWidth_; }
  float screenHeight() const { return screenHeight_; }
  // "Vertical" and "Horizontal", -1 to 1 (arrow keys, WASD, a pad's stick).
  float axis(std::string_view name) const {
    if (name == "Vertical") return vertical_;
    if (name == "Horizontal") return horizontal_;
    return otherAxis(name);
  }
  // The same two without the name: the flight asks them every step, and a
  // compiler may leave the comparison of names to a call.
  float vertical() const { return vertical_; }
  float horizontal() const { return horizontal_; }
  // True only in the frame the key went down. Asked several times a step,
  // nearly always with no key down: that answer costs no call.
  bool keyDown(Key key) const { return !keysDown_.empty() && keyDownAmong(key); }
  bool anyKeyDown() const { return !keysDown_.empty(); }

  // --- written by the program that samples the input ---
  void setScreenSize(float width, float height);
  void setTouches(std::vector<Touch> touches) { touches_ = std::move(touches); }
  void setAxis(std::string_view name, float value);
  void pressKey(Key key);
  // A finger or the mouse was lifted at this point this frame: the engine
  // fires the button under it.
  void addRelease(Vec2 position) { releases_.push_back(position); }
  const std::vector<Vec2>& releases() const { return releases_; }
  // Keyboard or pad moves between controls, and the key that presses the
  // focused one; the engine handles both after the releases.
  void addNavigation(NavigationMove move) { navigation_.push_back(move); }
  const std::vector<NavigationMove>& navigation() const { return navigation_; }
  void pressSubmit() { submit_ = true; }
  bool submitPressed() const { return submit_; }
  // Clears what holds for one frame only (keys went down, releases).
  void endFrame();

 private:
  bool keyDownAmong(Key key) const;
  std::vector<Touch> touches_;
  std::vector<Vec2> releases_;
  std::vector<NavigationMove> navigation_;
  bool submit_ = false;
  // The two axes the game reads every frame have places of their own;
  // any other name lives in the map.
  float otherAxis(std::string_view name) const;
  float vertical_ = 0;
  float horizontal_ = 0;
  std::map<std::string, float, std::less<>> axes_;
  std::vector<Key> keysDown_;
  float screenWidth_ = 1280;
  float screenHeight_ = 720;
};

}  // namespace orbitrek
