#include "platform/physics.h"

#include <box2d/box2d.h>

#include "platform/game_object.h"
#include "platform/scene.h"

namespace orbitrek {

namespace {
b2Vec2 toB2(Vec2 v) { return {v.x, v.y}; }
Vec2 fromB2(b2Vec2 v) { return {v.x, v.y}; }
}  // namespace

Vec2 Rigidbody2D::velocity() const { return body_ ? fromB2(body_->GetLinearVelocity()) : Vec2{}; }

void Rigidbody2D::setVelocity(Vec2 v) {
  if (!body_) return;
  unpark();
  body_->SetLinearVelocity(toB2(v));
}

void Rigidbody2D::unpark() {
  // Set moving, a parked body travels again: Box2D must step it.
  if (!parked_) return;
  parked_ = false;
  body_->SetEnabled(true);
}

float Rigidbody2D::angularVelocity() const {
  return body_ ? body_->GetAngularVelocity() * kRadToDeg : 0.0f;
}

void Rigidbody2D::setAngularVelocity(float degreesPerSecond) {
  if (!body_) return;
  unpark();
  body_->SetAngularVelocity(degreesPerSecond * kDegToRad);
}

void Rigidbody2D::addForce(Vec2 force) {
  if (body_) body_->ApplyForceToCenter(toB2(force), true);
}

void Rigidbody2D::addTorque(float torque) {
  if (body_) body_->ApplyTorque(torque, true);
}

Vec2 Rigidbody2D::position() const {
  return body_ ? fromB2(body_->GetPosition()) : gameObject().position().xy();
}

void Rigidbody2D::setPosition(Vec2 p) {
  // Box2D leaves a sleeping body asleep where it is put, with its old
  // contacts: it would hang in the air. Moving its object wakes it too.
  if (body_) {
    body_->SetTransform(toB2(p), body_->GetAngle());
    body_->SetAwake(true);
  }
  gameObject().setPoseFromPhysics(p, rotation());
}

float Rigidbody2D::rotation() const {
  if (!body_) return gameObject().rotation();
  const float radians = body_->GetAngle();
  if (hasSetRotation_ && radians == setRadians_) return setDegrees_;
  return radians * kRadToDeg;
}

void Rigidbody2D::rememberRotation(float degrees) {
  setDegrees_ = degrees;
  setRadians_ = body_->GetAngle();
  hasSetRotation_ = true;
}

void Rigidbody2D::setRotation(float degrees) {
  if (body_) {
    // Turning in place neither wakes a body nor keeps it awake: a lander
    // standing on a platform levels itself by a degree every step, and
    // waking it each time would keep Box2D solving its contacts with the
    // platform for as long as it stands there. A push wakes it.
    body_->SetTransform(body_->GetPosition(), degrees * kDegToRad);
    rememberRotation(degrees);
  }
  gameObject().setPoseFromPhysics(position(), degrees);
}

void Rigidbody2D::setPose(Vec2 p, float degrees) {
  if (body_) {
    body_->SetTransform(toB2(p), degrees * kDegToRad);
    body_->SetAwake(true);
    rememberRotation(degrees);
  }
  gameObject().setPoseFromPhysics(p, degrees);
}

Vec2 Rigidbody2D::centerOfMass() const {
  return body_ ? fromB2(body_->GetLocalCenter()) : centerOfMass_;
}

void Rigidbody2D::setCenterOfMass(Vec2 local) {
  centerOfMass_ = local;
  customCenter_ = true;
  if (!body_ || body_->GetType() != b2_dynamicBody) return;
  b2MassData md;
  body_->GetMassData(&md);
  // Box2D keeps the inertia about the body origin: move it with the centre.
  float centred = md.I - md.mass * b2Dot(md.center, md.center);
  md.center = toB2(local);
  md.I = centred + md.mass * b2Dot(md.center, md.center);
  body_->SetMassData(&md);
}

Vec2 Rigidbody2D::worldCenterOfMass() const {
  return body_ ? fromB2(body_->GetWorldCenter()) : position();
}

void Rigidbody2D::setMass(float m) {
  mass = m;
  if (!body_ || body_->GetType() != b2_dynamicBody || m <= 0) return;
  b2MassData md;
  body_->GetMassData(&md);
  if (md.mass > 0) md.I *= m / md.mass;
  md.mass = m;
  body_->SetMassData(&md);
}

void Rigidbody2D::setGravityScale(float s) {
  gravityScale = s;
  if (body_) body_->SetGravityScale(s);
}

void Rigidbody2D::setDrag(float d) {
  drag = d;
  if (body_) body_->SetLinearDamping(d);
}

void Rigidbody2D::setBodyType(BodyType type) {
  bodyType = type;
  if (!body_) return;
  body_->SetType(type == BodyType::Dynamic     ? b2_dynamicBody
                 : type == BodyType::Kinematic ? b2_kinematicBody
                                               : b2_staticBody);
  if (type == BodyType::Dynamic) setMass(mass);
}

void Rigidbody2D::sleep() {
  if (body_) body_->SetAwake(false);
}

void Rigidbody2D::wakeUp() {
  if (body_) body_->SetAwake(true);
}

bool Rigidbody2D::isSleeping() const { return body_ && !body_->IsAwake(); }

void Collider2D::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  gameObject().scene().notifyActiveChanged();
}

}  // namespace orbitrek
