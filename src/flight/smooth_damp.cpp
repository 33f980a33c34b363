/*
 * Eases a point towards an aim like a damped spring, or moves it there by a capped distance. The
 * caller keeps the velocity and must pass the same one back on each call, since the spring's
 * motion continues from it.
 */
#include "flight/smooth_damp.h"

#include <algorithm>
#include <cmath>

namespace orbitrek {

namespace {

float dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// The floor keeps a smoothTime of 0 from dividing by zero; 0.5 gives 4.
float omegaOf(float smoothTime) { return 2.0f / std::max(0.0001f, smoothTime); }

float decayOf(float omega, float deltaTime) {
  const float x = omega * deltaTime;
  // A cheap, close approximation of exp(-x).
  return 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
}

Vec3 damp(Vec3 current, Vec3 aim, Vec3& velocity, float omega, float decay, float deltaTime) {
  const Vec3 offset = current - aim;
  const Vec3 pull = (velocity + offset * omega) * deltaTime;
  velocity = (velocity - pull * omega) * decay;
  Vec3 result = aim + (offset + pull) * decay;
  // Past the aim: stop on it rather than swing back.
  if (dot(aim - current, result - aim) > 0) {
    // From 0 towards 10, a result of 10.5 gives 10 * 0.5 = 5, so it ends at 10.
    result = aim;
    velocity = {};
  }
  return result;
}

}  // namespace

Vec3 smoothDamp(Vec3 current, Vec3 aim, Vec3& velocity, float smoothTime, float deltaTime) {
  const float omega = omegaOf(smoothTime);
  return damp(current, aim, velocity, omega, decayOf(omega, deltaTime), deltaTime);
}

Vec3 SmoothDamper::step(Vec3 current, Vec3 aim, Vec3& velocity, float smoothTime, float deltaTime) {
  // With a constant time step the factors are computed once and reused.
  if (smoothTime != smoothTime_ || deltaTime != deltaTime_) {
    smoothTime_ = smoothTime;
    deltaTime_ = deltaTime;
    omega_ = omegaOf(smoothTime);
    decay_ = decayOf(omega_, deltaTime);
  }
  return damp(current, aim, velocity, omega_, decay_, deltaTime);
}

Vec3 moveTowards(Vec3 current, Vec3 aim, float maxDistance) {
  const Vec3 gap = aim - current;
  const float distance = std::sqrt(dot(gap, gap));
  // The zero test prevents a division by zero when maxDistance is negative.
  if (distance <= maxDistance || distance == 0) return aim;
  return current + gap * (maxDistance / distance);
}

}  // namespace orbitrek
