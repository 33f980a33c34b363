#pragma once
// Records the running game as numbered screenshots for making videos of it:
// a tool placed on a scene when a recording is wanted.
//
// The engine's capture frame rate makes every rendered frame advance the
// game clock by exactly 1 / frameRate seconds however long it really took,
// so a recording plays back at the game's own speed: at 25 frames per
// second, 250 files are 10 s of game time. Each run writes into a fresh
// folder (folder, folder1, folder2, ...) so no earlier recording is
// overwritten. When the scene ends the clock goes back to what it was, so
// the scenes after a recording run at real speed again.

#include <cstdint>
#include <string>

#include "platform/component.h"

namespace orbitrek {

class ScreenMovie : public Component {
 public:
  static constexpr const char* kDefaultFolder = "ScreenshotMovieOutput";
  std::string folder = kDefaultFolder;  // a plain name, below the working directory
  int frameRate = 25;                   // images per second of game time
  int sizeMultiplier = 1;               // of the screen's resolution
  std::string realFolder;               // the folder of this run

  void start() override;
  void update() override;
  void onDestroy() override;

  // "{folder}/shot 0037.png" for frame 37; more digits as the count grows.
  static std::string shotPath(const std::string& folder, int64_t frame);

 private:
  float captureRateBefore_ = 0;
};

}  // namespace orbitrek
