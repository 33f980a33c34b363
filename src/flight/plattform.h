#pragma once
// The target platform: it plays the level's music, refuses a landing while
// coins are missing, and tells the lander of a valid touchdown, which the
// lander evaluates in its next frame (Player::Gelandet).

#include <vector>

#include "platform/audio.h"
#include "platform/component.h"

namespace orbitrek {

class Plattform : public Component {
 public:
  static constexpr size_t kMusic = 1;
  static constexpr size_t kTouchdownJingle = 2;
  // How long the refusal stays on screen, in seconds.
  static constexpr float kRefusalSeconds = 2.0f;

  // Every audio source of the platform object, in order, taken at start-up.
  std::vector<AudioSource*> sounds;

  void start() override;
  void onCollisionEnter(GameObject& other) override;

 private:
  // Music plays unless it is switched off, and never in the tutorial.
  bool musicWanted() const;
  AudioSource* sound(size_t index) const;
};

}  // namespace orbitrek
