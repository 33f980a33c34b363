/*
 * Keeps a table of clip lengths by name and runs each source's playback clock against it: play()
 * restarts the clock, and advance() adds frame time until the length is reached, then stops or
 * loops.
 */
#include "platform/audio.h"

#include <map>

namespace orbitrek {

namespace {

std::map<std::string, float, std::less<>>& clipLengths() {
  // The game's clips; the desktop synthesises each to this length.
  static std::map<std::string, float, std::less<>> lengths = {
      {"engine", 1.0f},  {"coin", 0.25f},   {"fuel", 0.4f},      {"repair", 0.5f},
      {"pickup", 0.35f}, {"scrape", 0.3f},  {"explosion", 1.2f}, {"timeup", 0.8f},
      {"bonus", 1.5f},   {"fanfare", 2.5f}, {"music", 8.0f},     {"touchdown", 0.4f},
  };
  return lengths;
}

}  // namespace

float audioClipLength(std::string_view clip) {
  auto& lengths = clipLengths();
  auto it = lengths.find(clip);
  return it == lengths.end() ? 1.0f : it->second;
}

void registerAudioClipLength(std::string clip, float seconds) {
  clipLengths()[std::move(clip)] = seconds;
}

void AudioSource::play() {
  playing_ = true;
  // Fixed at the start, so changing the clip mid-play does not move this play's end.
  playingLength_ = clipLength();
  played_ = 0;
  ++playCount_;
}

void AudioSource::stop() {
  playing_ = false;
  played_ = 0;
}

void AudioSource::advance(float seconds) {
  if (!playing_) return;
  played_ += seconds;
  // A 0.25 s clip in 0.1 s frames ends on the third; looping leaves playCount_ alone.
  if (played_ >= playingLength_) {
    if (loop)
      played_ = 0;
    else
      stop();
  }
}

}  // namespace orbitrek
