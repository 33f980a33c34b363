#include "flight/camera2d_follow.h"

#include <cmath>

#include "flight/scene_lookup.h"
#include "flight/smooth_damp.h"
#include "platform/engine.h"
#include "platform/physics.h"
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

bool hasPhysics(const GameObject& object) {
  return !object.getInChildren<Rigidbody2D>().empty() ||
         !object.getInChildren<Collider2D>().empty();
}

}  // namespace

float Camera2DFollow::zoomTarget() const {
  const int distance = engine().store().getInt(keys::kKameraentfernung);
  return distance < kNearestDistance ? kDefaultDistance : static_cast<float>(distance);
}

float Camera2DFollowMini::zoomTarget() const { return kMiniZoom; }

void Camera2DFollow::start() {
  const std::string& who = typeName();
  size = zoomTarget();
  kamera = gameObject().get<Camera>();
  if (kamera) kamera->orthographicSize = sizeStart;
  else logMissingComponent(gameObject(), who);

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
    m_LookAheadPos = moveTowards(m_LookAheadPos, Vec3{}, dt * lookAheadReturnSpeed);
  } else {
    m_LookAheadPos = Vec3{lookAheadFactor * (dx >= 0 ? 1.0f : -1.0f), 0, 0};
  }
  const Vec3 aim = followed + m_LookAheadPos + Vec3{0, 0, m_OffsetZ};
  // Nothing but this follow moves the camera: it remembers where it put
  // itself rather than working that out through the scene tree each frame.
  const Vec3 at = cameraHasPhysics_ ? gameObject().position() : placedAt_;
  placedAt_ = smoothDamp(at, aim, m_CurrentVelocity, damping, dt);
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
