/*
 * Checks the synthesizer's 16-bit samples by measured properties: length, peak level, difference
 * between clips and the step across a loop's seam. Expected lengths come from the audio clip
 * registry, so synthesis and registry are held to the same figures.
 */
#include "desktop/synth.h"

#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>

#include "platform/audio.h"

namespace orbitrek {
namespace {

// Every clip the game's scenes play.
const char* const kClips[] = {"engine", "coin",      "fuel",   "repair",     "pickup",
                              "scrape", "explosion", "timeup", "bonus",      "fanfare",
                              "music",  "touchdown", "laser",  "damage_zone"};

// Widening to int first lets -32768 count as 32768, which 16 bits cannot hold. Without samples the
// peak is 0, so an empty clip fails the loudness check.
int peak(const std::vector<int16_t>& s) {
  int p = 0;
  for (int16_t v : s) p = std::max(p, std::abs(static_cast<int>(v)));
  return p;
}

TEST(Synth, EveryClipSoundsForItsRegisteredLength) {
  for (const char* clip : kClips) {
    auto samples = synthesizeClip(clip);
    size_t expected = static_cast<size_t>(audioClipLength(clip) * kSampleRate);
    EXPECT_NEAR(static_cast<double>(samples.size()), static_cast<double>(expected), 2) << clip;
    EXPECT_GT(peak(samples), 5000) << clip << " is (nearly) silent";
    EXPECT_LT(peak(samples), 32767) << clip << " clips";
  }
}

TEST(Synth, ClipsAreToldApartByName) {
  EXPECT_EQ(voiceForClip("engine"), Voice::Engine);
  EXPECT_EQ(voiceForClip("music_moon"), Voice::Music);
  EXPECT_EQ(voiceForClip("Explosion"), Voice::Explosion);
  EXPECT_EQ(voiceForClip("no such clip"), Voice::Blip);
  EXPECT_NE(synthesizeClip("coin"), synthesizeClip("fuel"));
}

TEST(Synth, LoopsJoinWithoutAClick) {
  for (const char* clip : {"engine", "music"}) {
    auto s = synthesizeClip(clip);
    // front() and back() need at least one sample, so a clip this short ends the test here.
    ASSERT_GT(s.size(), 100u);
    // The step from the last sample back to the first is no bigger than the
    // steps inside the clip.
    int joint = std::abs(s.front() - s.back());
    int largest = 0;
    for (size_t i = 1; i < s.size(); ++i) largest = std::max(largest, std::abs(s[i] - s[i - 1]));
    EXPECT_LE(joint, largest) << clip;
  }
}

TEST(Synth, ARegisteredLengthIsFollowed) {
  // Registered before synthesis, under a name absent from kClips, so those clips keep their
  // lengths.
  registerAudioClipLength("fanfare_long_test", 3.5f);
  EXPECT_EQ(synthesizeClip("fanfare_long_test").size(), static_cast<size_t>(3.5f * kSampleRate));
}

}  // namespace
}  // namespace orbitrek
