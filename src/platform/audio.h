#pragma once
// Sound as state: sources that play and stop, and the master volume. The
// desktop program turns this into sound; clips are named and synthesised
// there, their lengths are known here so `isPlaying` ends on time headless.

#include <string>
#include <string_view>

#include "platform/component.h"

namespace orbitrek {

// Seconds a clip lasts; 1 for a clip nobody has registered.
float audioClipLength(std::string_view clip);
void registerAudioClipLength(std::string clip, float seconds);

class AudioSource : public EngineComponent {
 public:
  std::string clip;
  bool loop = false;
  bool playOnAwake = false;
  float volume = 1;

  void play();
  void stop();
  bool isPlaying() const { return playing_; }
  float clipLength() const { return audioClipLength(clip); }
  float playedSeconds() const { return played_; }
  // Times a play started since the scene loaded; lets the desktop notice a restart.
  int playCount() const { return playCount_; }

  // Called by the engine every frame with the frame's time.
  void advance(float seconds);

 private:
  bool playing_ = false;
  float played_ = 0;
  float playingLength_ = 1;  // the clip's length, looked up once when it starts
  int playCount_ = 0;
};

struct AudioState {
  float masterVolume = 1;
};

}  // namespace orbitrek
