#pragma once
// When the game flies by itself: left alone on the main menu for 30 seconds
// it flies a level the player has unlocked (any input ends it at once, back
// on the menu), and a level lost three times in a row offers "Show me",
// which flies that level once and then starts it again for the player.
// "Show me" is the level's own button (show_me_button.h), shown here while
// it is offered. Losses are counted for this session only (leaving and
// entering the level again keeps them): nothing is stored.

#include <map>
#include <string>

#include "pilot/demo_flight.h"

namespace orbitrek {

class Engine;
class GameObject;

class DemoDirector {
 public:
  static constexpr double kIdleSeconds = 30;
  static constexpr int kLossesBeforeShowMe = 3;

  explicit DemoDirector(Engine& engine) : engine_(engine), demo_(engine) {}

  // Before every frame, after the player's input is read: `playerActed`
  // says the player touched, clicked, pressed or moved anything. True when
  // that input ended a demo, so that it must not reach the menu too.
  bool beforeFrame(double realSeconds, bool playerActed);
  // After the player's input is applied to the engine: the pilot's inputs
  // for a demo in flight.
  void steer();

  bool demoRunning() const { return demo_.running(); }
  // The level being played has been lost three times in a row.
  bool showMeOffered() const;
  // Flies the level being played once, then starts it again.
  void showMe();

 private:
  void watchLevel();
  // Shows the level's "Show me" button while it is offered; takes its press.
  void offerShowMe();
  DemoLevel levelForMenuDemo() const;

  Engine& engine_;
  DemoFlight demo_;
  double idle_ = 0;
  int demosShown_ = 0;
  std::map<std::string, int> lossesInRow_;  // by level scene
  size_t loadsSeen_ = 0;
  bool outcomeCounted_ = false;         // this scene's loss or landing is counted
  GameObject* showMeButton_ = nullptr;  // this scene's, if it has one
};

}  // namespace orbitrek
