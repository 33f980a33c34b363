/*
 * Moves a point towards an aim, either eased by a damped spring whose velocity the caller keeps
 * between calls, or in a straight step of capped length.
 */
#include "flight/smooth_damp.h"

#include <algorithm>
#include <cmath>

namespace orbitrek {

namespace {
float dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
}  // namespace

Vec3 smoothDamp(Vec3 current, Vec3 aim, Vec3& velocity, float smoothTime, float deltaTime) {
  // Keeps the division below finite for a smoothTime of 0 or less.
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  // For smoothTime 0.2 and a frame of 0.02 s, omega is 10, x is 0.2 and decay about 0.819.
  const float x = omega * deltaTime;
  // A cheap, close approximation of exp(-x).
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const Vec3 offset = current - aim;
  const Vec3 pull = (velocity + offset * omega) * deltaTime;
  velocity = (velocity - pull * omega) * decay;
  Vec3 result = aim + (offset + pull) * decay;
  // Past the aim: stop on it rather than swing back.
  if (dot(aim - current, result - aim) > 0) {
    result = aim;
    velocity = {};
  }
  return result;
}

Vec3 moveTowards(Vec3 current, Vec3 aim, float maxDistance) {
  const Vec3 gap = aim - current;
  const float distance = std::sqrt(dot(gap, gap));
  // The zero test matters for a negative maxDistance, which would otherwise divide by zero.
  if (distance <= maxDistance || distance == 0) return aim;
  return current + gap * (maxDistance / distance);
}

}  // namespace orbitrek
