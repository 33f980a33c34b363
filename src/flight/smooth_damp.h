#pragma once
// Critically damped smoothing towards a moving aim, with no speed limit: the
// follow cameras glide after the lander with it and never overshoot.

#include "platform/vec.h"

namespace orbitrek {

// One frame of smoothing from `current` towards `aim`, which takes about
// `smoothTime` seconds to close most of the gap. `velocity` is the state the
// smoothing keeps between frames. A frame of 0 seconds moves nothing.
Vec3 smoothDamp(Vec3 current, Vec3 aim, Vec3& velocity, float smoothTime, float deltaTime);

// `current` moved towards `aim` by at most `maxDistance`, stopping exactly on it.
Vec3 moveTowards(Vec3 current, Vec3 aim, float maxDistance);

}  // namespace orbitrek
