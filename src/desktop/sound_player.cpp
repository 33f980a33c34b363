/*
 * Once a frame, update() compares the scene's audio sources with the mixer channels it remembers
 * in playing_, and starts, stops or adjusts channels where the two disagree. The samples come from
 * chunkFor(), which synthesises a clip on first use and keeps the result in chunks_ until the
 * destructor. Channels are numbers the mixer hands out again, so halting one or setting its volume
 * for a source first goes through stillOurs().
 */
#include "desktop/sound_player.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "desktop/synth.h"
#include "platform/audio.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/scene.h"

namespace orbitrek {

namespace {

constexpr int kChannels = 32;

// A finished channel can be given to another sound. Mix_GetChunk still reports the last chunk
// after playback ends, hence the Mix_Playing test as well.
bool stillOurs(const int channel, Mix_Chunk* chunk) {
  return channel >= 0 && Mix_Playing(channel) && Mix_GetChunk(channel) == chunk;
}

}  // namespace

SoundPlayer::SoundPlayer(Log& log) : log_(log) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log_.write(std::string("Sound: no audio (") + SDL_GetError() + "); playing silently");
    return;
  }
  if (Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, 1024) != 0) {
    log_.write(std::string("Sound: no sound device (") + Mix_GetError() + "); playing silently");
    // The destructor returns early while open_ is false, so the audio subsystem has to be closed
    // here.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  Mix_AllocateChannels(kChannels);
  open_ = true;
}

SoundPlayer::~SoundPlayer() {
  if (!open_) return;
  // Channels stop before their chunks are freed, and the chunks go before the mixer closes.
  Mix_HaltChannel(-1);
  for (auto& [name, chunk] : chunks_) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SoundPlayer::chunkFor(const std::string& clip) {
  auto it = chunks_.find(clip);
  if (it != chunks_.end()) return it->second;
  if (voiceForClip(clip) == Voice::Blip)
    log_.write("Sound: no sound made for clip \"" + clip + "\"; a plain tone stands in");
  std::vector<int16_t> mono = synthesizeClip(clip);
  // The device runs in stereo at the synthesiser's rate.
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  Mix_QuerySpec(&frequency, &format, &channels);
  channels = std::max(1, channels);
  size_t bytes = mono.size() * static_cast<size_t>(channels) * sizeof(int16_t);
  auto* data = static_cast<int16_t*>(SDL_malloc(bytes));
  // The null is cached too, so a failed clip is not synthesised again on later frames.
  if (!data) return chunks_[clip] = nullptr;
  // Copies each mono sample to every channel: in stereo, sample 5 lands at indices 10 and 11.
  for (size_t i = 0; i < mono.size(); ++i)
    for (int c = 0; c < channels; ++c)
      data[i * static_cast<size_t>(channels) + static_cast<size_t>(c)] = mono[i];
  Mix_Chunk* chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(data), static_cast<Uint32>(bytes));
  if (chunk)
    chunk->allocated = 1;  // Mix_FreeChunk frees the samples too
  else
    SDL_free(data);
  return chunks_[clip] = chunk;
}

void SoundPlayer::stopAll() {
  if (open_) Mix_HaltChannel(-1);
  playing_.clear();
}

int SoundPlayer::playingCount() const { return open_ ? Mix_Playing(-1) : 0; }

void SoundPlayer::update(Scene& scene, size_t generation, float masterVolume) {
  if (!open_) return;
  if (generation != generation_) {
    // A new scene: the old scene's sources are gone.
    Mix_HaltChannel(-1);
    playing_.clear();
    generation_ = generation;
  }
  std::set<const AudioSource*> seen;
  for (AudioSource* source : scene.root().getInChildren<AudioSource>()) {
    seen.insert(source);
    bool audible = source->isPlaying() && source->gameObject().activeInHierarchy() &&
                   !source->gameObject().destroyed() && !source->clip.empty();
    auto it = playing_.find(source);
    if (!audible) {
      if (it != playing_.end()) {
        if (stillOurs(it->second.channel, it->second.chunk)) Mix_HaltChannel(it->second.channel);
        playing_.erase(it);
      }
      continue;
    }
    bool restarted = it != playing_.end() && it->second.playCount != source->playCount();
    bool running = it != playing_.end() && stillOurs(it->second.channel, it->second.chunk);
    // A one-shot that has run out is not started again while its source still reports playing;
    // only a new playCount does that. A loop without its channel is restarted.
    if (it == playing_.end() || restarted || (!running && source->loop)) {
      if (it != playing_.end() && running) Mix_HaltChannel(it->second.channel);
      Mix_Chunk* chunk = chunkFor(source->clip);
      int channel = chunk ? Mix_PlayChannel(-1, chunk, source->loop ? -1 : 0) : -1;
      playing_[source] = Playing{channel, source->playCount(), chunk};
      it = playing_.find(source);
    }
    if (it->second.channel >= 0 && stillOurs(it->second.channel, it->second.chunk)) {
      // Source volume 0.5 under master volume 0.5 gives 0.25, which is 32 of the mixer's 128
      // steps.
      float v = std::clamp(source->volume * masterVolume, 0.0f, 1.0f);
      Mix_Volume(it->second.channel, static_cast<int>(std::lround(v * MIX_MAX_VOLUME)));
    }
  }
  // Sources destroyed since the last frame.
  for (auto it = playing_.begin(); it != playing_.end();) {
    if (!seen.contains(it->first)) {
      if (stillOurs(it->second.channel, it->second.chunk)) Mix_HaltChannel(it->second.channel);
      it = playing_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace orbitrek
