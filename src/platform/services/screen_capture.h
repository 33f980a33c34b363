#pragma once
// Screenshots to numbered files, for making videos of the game. Paths are
// relative to the working directory. Failures are not reported.

#include <string>

namespace orbitrek {

class ScreenCapture {
 public:
  virtual ~ScreenCapture() = default;
  // Saves the next rendered frame, sizeMultiplier times the screen's
  // resolution, as a PNG file.
  virtual void captureScreen(const std::string& path, int sizeMultiplier) = 0;
  virtual bool directoryExists(const std::string& path) const = 0;
  virtual bool createDirectory(const std::string& path) = 0;
};

}  // namespace orbitrek
