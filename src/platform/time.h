#pragma once
// The engine's clock. Frame work reads `deltaTime` (scaled); fixed-step work
// runs at 50 steps per game second. `timeScale` 0 stops both.

#include <cstdint>

namespace orbitrek {

struct Time {
  static constexpr float kFixedDeltaTime = 0.02f;
  // A frame never advances the game by more than this, so a stall does not
  // become a burst of physics steps.
  static constexpr double kMaxFrameSeconds = 0.333;

  float timeScale = 1;
  float deltaTime = 0;          // scaled seconds of this frame (0.02 inside fixed steps)
  float unscaledDeltaTime = 0;  // real seconds of this frame
  double time = 0;              // scaled seconds since the program started
  double realtime = 0;          // real seconds since the program started
  int64_t frameCount = 0;
  int64_t fixedStepCount = 0;
  // When above 0, every frame advances the clock by exactly 1 / rate × timeScale
  // whatever real time passed: screenshot sequences rely on it.
  float captureFramerate = 0;
  bool inFixedStep = false;
};

}  // namespace orbitrek
