#pragma once
// Critically damped smoothing towards a moving aim, with no speed limit: the
// follow cameras glide after the lander with it and never overshoot.

#include "platform/vec.h"

namespace orbitrek {

// One frame of smoothing from `current` towards `aim`, which takes about
// `smoothTime` seconds to close most of the gap. `velocity` is the state the
// smoothing keeps between frames. A frame of 0 seconds moves nothing.
Vec3 smoothDamp(Vec3 current, Vec3 aim, Vec3& velocity, float smoothTime, float deltaTime);

// The same smoothing for a follower that calls it every frame: the factors
// that depend only on the two times are worked out again only when one of
// them changes (two divisions a frame spared), with the same results.
class SmoothDamper {
 public:
  Vec3 step(Vec3 current, Vec3 aim, Vec3& velocity, float smoothTime, float deltaTime);

 private:
  float smoothTime_ = -1;
  float deltaTime_ = -1;
  float omega_ = 0;
  float decay_ = 0;
};

// `current` moved towards `aim` by at most `maxDistance`, stopping exactly on it.
Vec3 moveTowards(Vec3 current, Vec3 aim, float maxDistance);

}  // namespace orbitrek
