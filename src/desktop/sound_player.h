#pragma once
// Turns the scene's AudioSources into sound through SDL2_mixer: a source
// that starts playing (or starts again: its playCount moved) gets a channel,
// one that stops or whose object goes inactive is silenced, and every
// channel follows its source's volume times the master volume. Without a
// sound device the game plays on in silence after one log line.

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>
#include <string>

namespace orbitrek {

class Log;
class Scene;
class AudioSource;

class SoundPlayer {
 public:
  explicit SoundPlayer(Log& log);
  ~SoundPlayer();
  SoundPlayer(const SoundPlayer&) = delete;
  SoundPlayer& operator=(const SoundPlayer&) = delete;

  bool hasDevice() const { return open_; }

  // Called once a frame after the game ran. `sceneGeneration` changes with
  // every scene load, so sources of an old scene are never confused with
  // new ones at the same address.
  void update(Scene& scene, size_t sceneGeneration, float masterVolume);
  // Silences everything (while an advert card is up, on leaving).
  void stopAll();

  int playingCount() const;

 private:
  Mix_Chunk* chunkFor(const std::string& clip);

  struct Playing {
    int channel = -1;
    int playCount = 0;
    Mix_Chunk* chunk = nullptr;
  };

  Log& log_;
  bool open_ = false;
  size_t generation_ = static_cast<size_t>(-1);
  std::map<std::string, Mix_Chunk*> chunks_;
  std::map<const AudioSource*, Playing> playing_;
};

}  // namespace orbitrek
