#pragma once
// The ghost: the best flight kept for a level and lander, flown again beside
// the player from the same start, as a translucent lander the front end
// draws. Its flight is re-flown in an engine of its own (FlightReplayer),
// never in the player's: it has no body there, so it cannot collide with,
// collect or trigger anything of the player's, and the store it flies on is
// a copy that goes with it. Of that flight only the lander's pose is kept,
// by level time; the player's level time picks the pose to draw, so the
// ghost waits while the player pauses. When the player's level ends with
// every coin, the level-end panel says by how much the player beat or
// missed the ghost.
//
// No ghost flies with ghosts switched off in the settings, without a kept
// flight, for a flight that no longer flies as it was recorded (another
// version of the game), or while the game flies by itself (the demo).
//
//   GhostFlight ghost;
//   // every frame:
//   engine.runFrame(dt);
//   ghost.afterFrame(engine);
//   if (std::optional<GhostPose> pose = ghost.pose()) draw it;

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/flight_recording.h"
#include "platform/vec.h"

namespace orbitrek {

class Engine;
class FlightReplayer;
class Player;

// Where the ghost is and what it shows.
struct GhostPose {
  Vec2 position;
  float rotation = 0;       // degrees, as the lander's
  bool mainFlame = false;   // the main engine fires
  bool leftFlame = false;   // the left steering thrust
  bool rightFlame = false;  // the right one

  bool operator==(const GhostPose&) const = default;
};

class GhostFlight {
 public:
  // Frames of the kept flight re-flown after each frame of the player's:
  // a minute's flight is ready within a quarter of a second of the level's
  // start, and no frame of the player's waits long for it.
  static constexpr long kReplayFramesPerFrame = 250;

  explicit GhostFlight(long replayFramesPerFrame = kReplayFramesPerFrame);
  ~GhostFlight();
  GhostFlight(const GhostFlight&) = delete;
  GhostFlight& operator=(const GhostFlight&) = delete;

  // After every frame of the player's engine. `playerFlies` is false while
  // the game flies by itself: that flight gets no ghost.
  void afterFrame(Engine& engine, bool playerFlies = true);

  // Where to draw the ghost now; none while no ghost flies (yet).
  std::optional<GhostPose> pose() const;
  // The lander the ghost flies (1 to 4); 0 while none flies.
  int lander() const { return ready() ? flight_->lander : 0; }
  // How the ghost's flight ended; none while no ghost flies.
  std::optional<FlightOutcome> outcome() const;

 private:
  struct Sample {
    float levelTime;
    GhostPose pose;
  };
  void begin(Engine& engine, bool playerFlies);
  void flyAhead(Engine& engine);
  void takeSample(Engine& replayEngine);
  void tellLevelEnd(Engine& engine);
  bool ready() const { return flight_ && !replayer_ && !track_.empty(); }

  long framesPerFrame_;
  size_t loadsSeen_ = 0;
  Player* player_ = nullptr;  // the player's lander in the scene being flown
  std::unique_ptr<FlightRecording> flight_;
  std::unique_ptr<FlightReplayer> replayer_;  // while the kept flight is re-flown
  std::vector<Sample> track_;
  float levelTime_ = 0;  // the player's, after the last frame
  bool told_ = false;    // the level-end panel has had its line
};

}  // namespace orbitrek
