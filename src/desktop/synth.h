#pragma once
// The game's sounds, synthesised: every clip the scenes name is made from
// oscillators, noise and envelopes to the length the engine gives it
// (audioClipLength), so that sound and game agree when a clip ends. Loops
// ("engine", music) are made to join without a click.

#include <cstdint>
#include <string_view>
#include <vector>

namespace orbitrek {

inline constexpr int kSampleRate = 44100;

enum class Voice {
  Engine,
  Coin,
  Fuel,
  Repair,
  Pickup,
  Scrape,
  Explosion,
  TimeUp,
  Bonus,
  Fanfare,
  Music,
  Touchdown,
  Laser,  // the hum of a laser fence
  Blip,   // a clip nobody knows: a short neutral tone
};

// The voice for a clip name: by whole name, then by the words in it
// ("music_moon" is music), else Blip.
Voice voiceForClip(std::string_view clip);

// Mono samples, -32767..32767, `seconds` long. `variant` changes the tune of
// music so that each planet's platform sounds its own.
std::vector<int16_t> synthesize(Voice voice, float seconds, uint32_t variant = 0);

// The samples of a clip by name, at its registered length.
std::vector<int16_t> synthesizeClip(std::string_view clip);

}  // namespace orbitrek
