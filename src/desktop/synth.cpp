/*
 * Makes the game's sounds from arithmetic alone, without sample files. synthesizeClip() derives a
 * voice, a length and a variant from the clip's name, and synthesize() lets that voice fill a
 * float buffer with tones, glides and filtered noise. The levels inside a voice only balance its
 * parts, because normalise() scales the finished buffer to the voice's peak before it becomes
 * 16-bit mono samples. Oscillators and noise start afresh on each call, so equal arguments give
 * equal samples.
 */
#include "desktop/synth.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <string>

#include "platform/audio.h"

namespace orbitrek {

namespace {

constexpr float kTwoPi = 6.28318530718f;
constexpr float kRate = static_cast<float>(kSampleRate);

// A small, repeatable noise source.
struct Noise {
  uint32_t state = 0x12345678u;
  // A linear congruential generator that relies on unsigned wrap-around. The low 8 bits repeat
  // soonest and are dropped; the other 24, divided by 2^23 and lowered by 1, give values from -1
  // up to just below 1.
  float next() {
    state = state * 1664525u + 1013904223u;
    return static_cast<float>(state >> 8) / 8388608.0f - 1.0f;
  }
};

// A one-pole filter: each sample moves y by the fraction k towards the input, and a higher cutoff
// brings k closer to 1. It carries state, so each signal needs its own instance.
struct LowPass {
  float k, y = 0;
  explicit LowPass(float cutoff) : k(1 - std::exp(-kTwoPi * cutoff / kRate)) {}
  // Leaves y alone, so the cutoff can change on every sample without a jump in the output.
  void setCutoff(float cutoff) { k = 1 - std::exp(-kTwoPi * cutoff / kRate); }
  float operator()(float x) { return y += k * (x - y); }
};

// Equal temperament, 12 semitones to a doubling: 0 is 440 Hz, 12 is 880 Hz, 3 is C5 at about 523
// Hz and -9 is C4 at about 262 Hz.
float note(int semitonesFromA4) {
  return 440.0f * std::pow(2.0f, static_cast<float>(semitonesFromA4) / 12.0f);
}

float square(float phase) { return std::sin(phase) > 0 ? 0.6f : -0.6f; }
// Takes a phase in radians, which must not be negative because fmod keeps the sign. It starts at
// 1, reaches -1 half a cycle later and climbs back.
float triangle(float phase) {
  float t = std::fmod(phase / kTwoPi, 1.0f);
  return 4 * std::fabs(t - 0.5f) - 1;
}
float saw(float phase) { return 2 * std::fmod(phase / kTwoPi, 1.0f) - 1; }

// Attack, then an exponential fall.
float pluck(float t, float attack, float decay) {
  if (t < 0) return 0;
  // The rise ends at 1, exactly where the fall begins, so the curve has no step. After another
  // `decay` seconds about 37% is left.
  if (t < attack) return t / attack;
  return std::exp(-(t - attack) / decay);
}

using Buffer = std::vector<float>;

// Adds to the buffer instead of overwriting it, so notes may overlap. Whatever reaches past the
// buffer's end is cut off, and a tone starting beyond it adds nothing.
void addTone(Buffer& b, float start, float length, float freq, float level, float decay,
             const std::function<float(float)>& wave) {
  size_t from = static_cast<size_t>(std::max(0.0f, start) * kRate);
  size_t to = std::min(b.size(), static_cast<size_t>((start + length) * kRate));
  float phase = 0;
  for (size_t i = from; i < to; ++i) {
    float t = static_cast<float>(i - from) / kRate;
    float tail = std::min(1.0f, (length - t) / 0.01f);  // no click at the end
    b[i] += wave(phase) * level * pluck(t, 0.004f, decay) * std::max(0.0f, tail);
    phase += kTwoPi * freq / kRate;
  }
}

// Glides by equal ratios, which the ear hears as an even rise: from 600 to 1900 Hz the halfway
// point is about 1068 Hz, not 1250. Both frequencies must be above zero, and `start` must not be
// negative, as it is not clamped here.
void sweep(Buffer& b, float start, float length, float f0, float f1, float level, float decay) {
  size_t from = static_cast<size_t>(start * kRate);
  size_t to = std::min(b.size(), static_cast<size_t>((start + length) * kRate));
  float phase = 0;
  for (size_t i = from; i < to; ++i) {
    float t = static_cast<float>(i - from) / kRate;
    float f = f0 * std::pow(f1 / f0, t / length);
    float tail = std::min(1.0f, (length - t) / 0.01f);
    b[i] += std::sin(phase) * level * pluck(t, 0.003f, decay) * std::max(0.0f, tail);
    // The phase is summed sample by sample because the frequency changes; sin(2 * pi * f * t) with
    // a moving f would give the wrong pitch.
    phase += kTwoPi * f / kRate;
  }
}

// Mixes what rang on past the end back into the start, so the loop joins.
void wrapTail(Buffer& b, size_t length) {
  // With a length of 100 and 130 samples, samples 100 to 129 are added onto 0 to 29. This has to
  // happen before the resize drops them.
  for (size_t i = length; i < b.size(); ++i) b[i - length] += b[i];
  b.resize(length);
}

void engine(Buffer& b) {
  Noise n;
  LowPass low(180), lower(60);
  size_t len = b.size(), fade = static_cast<size_t>(0.05f * kRate);
  // Noise does not repeat by itself, so 0.05 s more than needed is made to blend the loop's end
  // into its start.
  Buffer raw(len + fade);
  for (size_t i = 0; i < raw.size(); ++i) {
    float t = static_cast<float>(i) / kRate;
    float rumble = low(n.next()) * 2.2f + lower(n.next()) * 2.5f;
    // Whole cycles per second, so that the one-second loop joins.
    float hum = 0.35f * std::sin(kTwoPi * 55 * t) * (0.8f + 0.2f * std::sin(kTwoPi * 6 * t)) +
                0.15f * saw(kTwoPi * 110 * t);
    raw[i] = rumble + hum * 0.6f;
  }
  for (size_t i = 0; i < len; ++i) b[i] = raw[i];
  for (size_t i = 0; i < fade && i < len; ++i) {
    float k = static_cast<float>(i) / static_cast<float>(fade);
    // At i = 0 this is raw[len], the sample that follows the buffer's last one, raw[len - 1], so
    // the jump back to the start is seamless. Over the fade it shifts to the plain start of raw.
    b[i] = raw[i] * k + raw[len + i] * (1 - k);
  }
}

void explosion(Buffer& b, float seconds) {
  Noise n;
  LowPass lp(3000);
  for (size_t i = 0; i < b.size(); ++i) {
    float t = static_cast<float>(i) / kRate;
    // The noise starts bright and grows dull: the cutoff is 3000 Hz at first, about 1230 Hz after
    // a quarter of a second, and approaches 200 Hz.
    lp.setCutoff(200 + 2800 * std::exp(-t * 4));
    float body = lp(n.next()) * pluck(t, 0.005f, seconds * 0.3f);
    float thump =
        std::sin(kTwoPi * (60 - 25 * std::min(1.0f, t * 3)) * t) * pluck(t, 0.003f, 0.18f);
    b[i] = body * 1.6f + thump * 0.9f;
  }
}

void scrape(Buffer& b, float seconds) {
  Noise n;
  LowPass hi(400), lo(2500);
  float grit = 0;
  for (size_t i = 0; i < b.size(); ++i) {
    float t = static_cast<float>(i) / kRate;
    float x = n.next();
    // Both filters are low-passes; taking the 400 Hz one from the 2500 Hz one leaves the band
    // between.
    float band = lo(x) - hi(x);
    // A new roughness between 0.5 and 1 every 300 samples makes the scrape uneven. Sample 0 draws
    // one too, so the initial 0 is never heard.
    if (i % 300 == 0) grit = 0.5f + 0.5f * std::fabs(n.next());
    b[i] = band * grit * pluck(t, 0.01f, seconds * 0.45f) * 2.0f;
  }
}

void fuel(Buffer& b, float seconds) {
  // Three rising gulps: for 0.9 s they start at 0, 0.3 and 0.6 s and last 0.27 s each. Every gulp
  // starts 40 Hz and ends 60 Hz above the one before.
  float part = seconds / 3;
  for (int i = 0; i < 3; ++i)
    sweep(b, part * static_cast<float>(i), part * 0.9f, 180 + 40.0f * static_cast<float>(i),
          520 + 60.0f * static_cast<float>(i), 0.6f, part * 0.5f);
  Noise n;
  LowPass lp(500);
  for (size_t i = 0; i < b.size(); ++i) {
    float t = static_cast<float>(i) / kRate;
    b[i] += lp(n.next()) * 0.5f * pluck(t, 0.02f, seconds * 0.5f);
  }
}

void music(Buffer& b, float seconds, uint32_t variant) {
  // Four chords, a soft pad under a slow arpeggio; the key follows the variant.
  static const int kProgressions[4][4][3] = {
      {{0, 4, 7}, {-3, 0, 4}, {5, 9, 12}, {7, 11, 14}},
      {{0, 3, 7}, {-4, 0, 3}, {-2, 2, 5}, {-5, -1, 2}},
      {{0, 4, 7}, {5, 9, 12}, {-3, 0, 4}, {7, 11, 14}},
      {{0, 3, 7}, {5, 8, 12}, {3, 7, 10}, {-2, 2, 5}},
  };
  // The progression repeats every 4 variants and the key every 5, so there are 20 different
  // pieces.
  const auto& prog = kProgressions[variant % 4];
  int key = -9 + static_cast<int>(variant % 5);  // around C4
  size_t length = b.size();
  // Room for notes that ring past the end. The last pad runs 1.2 s over, within the 1.5 s added,
  // and wrapTail() folds this back into the start.
  b.resize(length + static_cast<size_t>(1.5f * kRate), 0);
  float bar = seconds / 4;
  for (int c = 0; c < 4; ++c) {
    float start = bar * static_cast<float>(c);
    for (int k = 0; k < 3; ++k) {
      float f = note(key + prog[c][k] - 12);
      // Pad: two detuned sines with a slow swell.
      size_t from = static_cast<size_t>(start * kRate),
             to = std::min(b.size(), static_cast<size_t>((start + bar + 1.2f) * kRate));
      for (size_t i = from; i < to; ++i) {
        float t = static_cast<float>(i - from) / kRate;
        // Swells over 0.4 s, holds to the end of the bar, then fades under the next chord, down to
        // about 3% when the pad is cut 1.2 s later.
        float env = std::min(1.0f, t / 0.4f) * (t < bar ? 1.0f : std::exp(-(t - bar) / 0.35f));
        b[i] += 0.12f * env * (std::sin(kTwoPi * f * t) + 0.6f * std::sin(kTwoPi * f * 1.005f * t));
      }
    }
    for (int step = 0; step < 8; ++step) {
      // Over the eight steps this picks chord notes 0, 1, 2, 1, 1, 2, 0, 1; the odd steps sound an
      // octave higher.
      int k = step % 4 == 3 ? 1 : step % 3;
      float f = note(key + prog[c][k] + 12 * (step % 2 == 0 ? 0 : 1));
      addTone(b, start + bar * static_cast<float>(step) / 8, bar / 8 + 0.3f, f, 0.16f, 0.22f,
              triangle);
    }
  }
  wrapTail(b, length);
}

void fanfare(Buffer& b, float seconds) {
  // The timings are laid out for 2.5 s and stretch with the length. At that length four short
  // notes start 0.18 s apart, and the held chord enters at 0.75 s.
  float s = seconds / 2.5f;
  const int tune[] = {-2, 3, 7, 10};
  for (int i = 0; i < 4; ++i) {
    float f = note(tune[i]);
    float start = 0.18f * s * static_cast<float>(i);
    addTone(b, start, 0.2f * s, f, 0.4f, 0.25f, saw);
    addTone(b, start, 0.2f * s, f * 2, 0.12f, 0.2f, square);
  }
  for (int k : {3, 7, 10, 15}) {
    float f = note(k);
    addTone(b, 0.75f * s, seconds - 0.75f * s, f, 0.22f, 0.9f * s, saw);
    addTone(b, 0.75f * s, seconds - 0.75f * s, f * 1.003f, 0.12f, 0.9f * s, triangle);
  }
  // Filters the finished mix to take the edge off the saw and square waves.
  LowPass lp(2400);
  for (float& x : b) x = lp(x);
}

void normalise(Buffer& b, float peak) {
  float top = 0;
  for (float x : b) top = std::max(top, std::fabs(x));
  // A silent buffer has no peak to scale by and stays silent instead of being divided by zero.
  if (top <= 0) return;
  float k = peak / top;
  for (float& x : b) x *= k;
}

}  // namespace

// The first rule whose word occurs in the name wins, ignoring case, so "coin_pickup" is a coin and
// not a pickup. Blip means no word matched, which SoundPlayer::chunkFor() uses to log the clip.
Voice voiceForClip(std::string_view clip) {
  std::string c(clip);
  for (char& ch : c) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  struct Rule {
    const char* word;
    Voice voice;
  };
  static const Rule kRules[] = {
      {"engine", Voice::Engine},     {"duese", Voice::Engine},
      {"thrust", Voice::Engine},     {"coin", Voice::Coin},
      {"fuel", Voice::Fuel},         {"repair", Voice::Repair},
      {"health", Voice::Repair},     {"pickup", Voice::Pickup},
      {"scrape", Voice::Scrape},     {"explosion", Voice::Explosion},
      {"explode", Voice::Explosion}, {"timeup", Voice::TimeUp},
      {"time_up", Voice::TimeUp},    {"bonus", Voice::Bonus},
      {"fanfare", Voice::Fanfare},   {"music", Voice::Music},
      {"musik", Voice::Music},       {"touchdown", Voice::Touchdown},
      {"landing", Voice::Touchdown}, {"laser", Voice::Laser},
      {"damage", Voice::Scrape},     {"schaden", Voice::Scrape},
  };
  for (const Rule& r : kRules)
    if (c.find(r.word) != std::string::npos) return r.voice;
  return Voice::Blip;
}

std::vector<int16_t> synthesize(Voice voice, float seconds, uint32_t variant) {
  // The limits keep the buffer from being empty and bound the memory and work for one clip.
  seconds = std::clamp(seconds, 0.02f, 60.0f);
  Buffer b(static_cast<size_t>(seconds * kRate), 0.0f);
  float peak = 0.8f;
  switch (voice) {
    case Voice::Engine:
      engine(b);
      peak = 0.55f;
      break;
    case Voice::Coin:
      addTone(b, 0, 0.07f, note(14), 0.5f, 0.05f, triangle);
      // The second, higher note enters 0.01 s before the first ends, with a quiet sine an octave
      // above it.
      addTone(b, 0.06f, seconds - 0.06f, note(19), 0.6f, seconds * 0.35f, triangle);
      addTone(b, 0.06f, seconds - 0.06f, note(31), 0.15f, seconds * 0.2f,
              [](float p) { return std::sin(p); });
      peak = 0.6f;
      break;
    case Voice::Fuel:
      fuel(b, seconds);
      peak = 0.6f;
      break;
    case Voice::Repair: {
      const int steps[] = {3, 7, 10, 15};
      for (int i = 0; i < 4; ++i)
        addTone(b, seconds / 4 * static_cast<float>(i), seconds / 4 + 0.05f, note(steps[i]), 0.4f,
                0.12f, square);
      peak = 0.55f;
      break;
    }
    case Voice::Pickup:
      sweep(b, 0, seconds, 600, 1900, 0.7f, seconds * 0.5f);
      sweep(b, 0.03f, seconds - 0.03f, 900, 2800, 0.3f, seconds * 0.4f);
      peak = 0.6f;
      break;
    case Voice::Scrape:
      scrape(b, seconds);
      peak = 0.6f;
      break;
    case Voice::Explosion:
      explosion(b, seconds);
      peak = 0.9f;
      break;
    case Voice::TimeUp:
      addTone(b, 0, seconds / 2, note(7), 0.4f, seconds * 0.4f, square);
      addTone(b, seconds / 2, seconds / 2, note(2), 0.4f, seconds * 0.4f, square);
      addTone(b, seconds / 2, seconds / 2, note(2) * 1.01f, 0.3f, seconds * 0.4f, saw);
      peak = 0.55f;
      break;
    case Voice::Bonus: {
      const int steps[] = {3, 7, 10, 15, 19, 22};
      float step = seconds * 0.09f;
      for (int i = 0; i < 6; ++i)
        addTone(b, step * static_cast<float>(i), seconds - step * static_cast<float>(i),
                note(steps[i] + 12), 0.35f, 0.25f, triangle);
      peak = 0.6f;
      break;
    }
    case Voice::Fanfare:
      fanfare(b, seconds);
      peak = 0.7f;
      break;
    case Voice::Music:
      music(b, seconds, variant);
      peak = 0.45f;
      break;
    case Voice::Touchdown:
      sweep(b, 0, std::min(seconds, 0.2f), 110, 45, 1.0f, 0.08f);
      addTone(b, 0.05f, seconds - 0.05f, note(15), 0.35f, seconds * 0.3f,
              [](float p) { return std::sin(p); });
      peak = 0.7f;
      break;
    case Voice::Laser: {
      // A buzzing hum with a fast wobble; whole cycles, so it may loop.
      for (size_t i = 0; i < b.size(); ++i) {
        float t = static_cast<float>(i) / kRate;
        float wobble = 1 + 0.3f * std::sin(kTwoPi * 30 * t);
        // The last two factors fade the sound in and out over 0.02 s, so a loop joins near
        // silence.
        b[i] = (0.5f * saw(kTwoPi * 120 * t) + 0.3f * square(kTwoPi * 240 * t)) * wobble *
               std::min(1.0f, t / 0.02f) * std::min(1.0f, (seconds - t) / 0.02f);
      }
      LowPass lp(1800);
      for (float& x : b) x = lp(x);
      peak = 0.45f;
      break;
    }
    case Voice::Blip:
      addTone(b, 0, std::min(seconds, 0.15f), note(7), 0.5f, 0.05f,
              [](float p) { return std::sin(p); });
      peak = 0.4f;
      break;
  }
  // Must come before the conversion: overlapping tones can exceed 1 and would be clipped by the
  // clamp. A peak of 0.6 ends up as a sample of about 19660.
  normalise(b, peak);
  std::vector<int16_t> out(b.size());
  for (size_t i = 0; i < b.size(); ++i)
    out[i] = static_cast<int16_t>(std::clamp(b[i], -1.0f, 1.0f) * 32767);
  return out;
}

std::vector<int16_t> synthesizeClip(std::string_view clip) {
  // The variant comes from the name, so different music clips can get different pieces. Only
  // Voice::Music uses it, and std::hash need not give the same value with another standard
  // library.
  uint32_t variant = static_cast<uint32_t>(std::hash<std::string_view>{}(clip));
  return synthesize(voiceForClip(clip), audioClipLength(clip), variant);
}

}  // namespace orbitrek
