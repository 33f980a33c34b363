/*
 * Takes one screenshot per update into a folder picked once in start(), which also fixes the
 * engine's capture rate; onDestroy() puts the earlier rate back.
 */
#include "social/screen_movie.h"

#include <cstdio>

#include "platform/content.h"
#include "platform/engine.h"
#include "platform/services/services.h"

namespace orbitrek {

std::string ScreenMovie::shotPath(const std::string& folder, int64_t frame) {
  char number[32];
  std::snprintf(number, sizeof number, "%04lld", static_cast<long long>(frame));
  return folder + "/shot " + number + ".png";
}

void ScreenMovie::start() {
  captureRateBefore_ = engine().time().captureFramerate;
  engine().time().captureFramerate = static_cast<float>(frameRate);
  ScreenCapture& capture = engine().services().screenCapture();
  // A scene names the folder; a scene from someone else's content folder
  // must not make the game write elsewhere than below the working directory.
  std::string base = folder;
  if (!isPlainContentName(base)) {
    engine().log().write("ScreenMovie: the folder \"" + folder +
                         "\" is not a plain name; recording into " + kDefaultFolder);
    base = kDefaultFolder;
  }
  realFolder = base;
  // The number is appended to base, not to the last name tried: with "shots" and "shots1" already
  // there, the loop ends at "shots2".
  for (int i = 1; capture.directoryExists(realFolder); ++i) realFolder = base + std::to_string(i);
  capture.createDirectory(realFolder);
}

void ScreenMovie::update() {
  std::string path = shotPath(realFolder, engine().time().frameCount);
  engine().services().screenCapture().captureScreen(path, sizeMultiplier);
}

void ScreenMovie::onDestroy() {
  // Without a start() the saved rate is still its initial 0, and writing that back would overwrite
  // a rate this component never changed.
  if (started()) engine().time().captureFramerate = captureRateBefore_;
}

}  // namespace orbitrek
