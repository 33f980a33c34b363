#include "flight/camera2d_follow.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "flight/scene_lookup.h"
#include "platform/engine.h"
#include "platform/physics.h"
#include "progress/camera_distance.h"
#include "progress/keys.h"
#include "progress/landers.h"

namespace orbitrek {

namespace {

// A distance below 3 (a never-written 0 included) would put the camera too
// close to fly: 5 then.
constexpr int kNearestDistance = 3;
constexpr float kDefaultDistance = 5;
constexpr float kMiniZoom = 10;
constexpr float kZoomPerStep = 0.015f;
// The background travels a twelfth of the lander's way.
constexpr float kBackgroundParallax = 12;
// However fast the lander flies, the smoothing may trail it only so far: its
// centre stays within 60 % of the view's half width and half height of the
// view's centre (the inner 60 % of the picture), less this margin, which
// covers the lander's own half size, tilted, with its flames.
constexpr float kKeptInside = 0.6f;
constexpr float kTargetMargin = 0.5f;

bool hasPhysics(const GameObject& object) {
  return !object.getInChildren<Rigidbody2D>().empty() ||
         !object.getInChildren<Collider2D>().empty();
}

}  // namespace

float Camera2DFollow::zoomTarget() const {
  const int distance = readCameraDistance(engine().store(), engine().log());
  return distance < kNearestDistance ? kDefaultDistance : static_cast<float>(distance);
}

float Camera2DFollowMini::zoomTarget() const { return kMiniZoom; }

void Camera2DFollow::start() {
  const std::string& who = typeName();
  size = zoomTarget();
  kamera = gameObject().get<Camera>();
  if (kamera)
    kamera->orthographicSize = sizeStart;
  else
    logMissingComponent(gameObject(), who);

  const int chosen = readLander(engine().store(), engine().log());
  // The models are the children of "Lander", in the order of their numbers.
  GameObject* models = lookUp(scene(), "Lander", who);
  GameObject* model = models ? models->child(static_cast<size_t>(chosen - 1)) : nullptr;
  if (models && !model)
    engine().log().write(who + ": \"Lander\" has no model " + std::to_string(chosen));
  setActive(model, true);
  target = lookUp(scene(), "Lander" + std::to_string(chosen), who);
  background = lookUp(scene(), "Background", who);
  cameraHasPhysics_ = hasPhysics(gameObject());
  backgroundHasPhysics_ = background && hasPhysics(*background);
  if (!target) return;

  const Vec3 followed = target->position();
  // The camera keeps its own depth. It works in world space throughout, so
  // its place in the scene tree does not matter.
  Vec3 at = gameObject().position();
  placedAt_ = Vec3{followed.x, followed.y, at.z};
  gameObject().setPosition(placedAt_);
  m_LastTargetPosition = followed;
  m_OffsetZ = at.z - followed.z;
  posAlt = followed;
}

Vec3 Camera2DFollow::targetPosition() {
  if (target != bodyOf_) {
    bodyOf_ = target;
    targetBody_ = target->get<Rigidbody2D>();
    targetDepth_ = target->position().z;
  }
  // A body's object sits where the body is once the physics step is over;
  // reading the body spares working the pose out through the scene tree.
  if (targetBody_ && targetBody_->body()) {
    const Vec2 at = targetBody_->position();
    return {at.x, at.y, targetDepth_};
  }
  return target->position();
}

void Camera2DFollow::update() {
  if (!target) return;
  const float dt = engine().time().deltaTime;
  const Vec3 followed = targetPosition();

  const float dx = followed.x - m_LastTargetPosition.x;
  if (std::fabs(dx) <= lookAheadMoveThreshold) {
    // Back at no look-ahead (zeros of either sign), it stays there.
    m_LookAheadPos = m_LookAheadPos == Vec3{}
                         ? Vec3{}
                         : moveTowards(m_LookAheadPos, Vec3{}, dt * lookAheadReturnSpeed);
  } else {
    m_LookAheadPos = Vec3{lookAheadFactor * (dx >= 0 ? 1.0f : -1.0f), 0, 0};
  }
  const Vec3 aim = followed + m_LookAheadPos + Vec3{0, 0, m_OffsetZ};
  // Nothing but this follow moves the camera: it remembers where it put
  // itself rather than working that out through the scene tree each frame.
  const Vec3 at = cameraHasPhysics_ ? gameObject().position() : placedAt_;
  placedAt_ = follow_.step(at, aim, m_CurrentVelocity, damping, dt);
  keepInView(followed, dt);
  place(gameObject(), cameraHasPhysics_, placedAt_);
  m_LastTargetPosition = followed;

  if (background) {
    // Moved along the background's own axes, as a parallax layer would be.
    const float dxBack = (followed.x - posAlt.x) / kBackgroundParallax;
    const float dyBack = (followed.y - posAlt.y) / kBackgroundParallax;
    if (dxBack != 0 || dyBack != 0) {
      const float turn = background->rotation();
      Vec2 step{dxBack, dyBack};
      if (turn != 0) {
        const float c = std::cos(turn * kDegToRad), s = std::sin(turn * kDegToRad);
        step = {dxBack * c - dyBack * s, dxBack * s + dyBack * c};
      }
      const Vec3 p = background->position();
      place(*background, backgroundHasPhysics_, Vec3{p.x + step.x, p.y + step.y, p.z});
    }
  }
  posAlt = followed;
}

Vec2 Camera2DFollow::followReach() const {
  if (!kamera)
    return {std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity()};
  // The view's shape: its part of the screen, as the desktop draws it.
  const Input& input = engine().input();
  const std::vector<float>& vp = kamera->viewport;
  const float width = (vp.size() > 2 ? vp[2] : 1) * input.screenWidth();
  const float height = (vp.size() > 3 ? vp[3] : 1) * input.screenHeight();
  const float halfHeight = kamera->orthographicSize;
  // The view changes only while the level zooms in, or with the window.
  if (halfHeight == reach_.halfHeight && width == reach_.width && height == reach_.height)
    return reach_.reach;
  const float halfWidth = height > 0 ? halfHeight * width / height : halfHeight;
  reach_ = {halfHeight,
            width,
            height,
            {std::max(0.0f, kKeptInside * halfWidth - kTargetMargin),
             std::max(0.0f, kKeptInside * halfHeight - kTargetMargin)}};
  return reach_.reach;
}

void Camera2DFollow::keepInView(Vec3 followed, float dt) {
  const Vec2 reach = followReach();
  // Held at the edge, the camera travels with the lander from then on, so
  // that the smoothing takes over again without a jolt when it slows down.
  auto hold = [dt](float& at, float& velocity, float target, float last, float limit) {
    const float gap = at - target;
    if (std::fabs(gap) <= limit) return;
    at = target + (gap > 0 ? limit : -limit);
    velocity = dt > 0 ? (target - last) / dt : 0;
  };
  hold(placedAt_.x, m_CurrentVelocity.x, followed.x, m_LastTargetPosition.x, reach.x);
  hold(placedAt_.y, m_CurrentVelocity.y, followed.y, m_LastTargetPosition.y, reach.y);
}

void Camera2DFollow::place(GameObject& object, bool /*withPhysics*/, Vec3 at) {
  // The engine tells the physics only about moved objects that carry bodies
  // or colliders, so moving the camera or the background costs it nothing.
  object.setPosition(at);
}

void Camera2DFollow::fixedUpdate() {
  if (kamera && size < kamera->orthographicSize) kamera->orthographicSize -= kZoomPerStep;
}

void Camera2DFollow::ChangeTarget(const std::string& name) {
  if (GameObject* found = lookUp(scene(), name, typeName())) target = found;
}

}  // namespace orbitrek
