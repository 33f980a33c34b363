#pragma once
// Rigid bodies and colliders on Box2D. A collider belongs to the body of the
// nearest Rigidbody2D on its object or above it; a collider with no body
// above it gets a static body of its own. Gravity is (0, -9.81).

#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/vec.h"

class b2Body;
class b2Fixture;

namespace orbitrek {

class PhysicsWorld;

enum class BodyType { Dynamic, Kinematic, Static };

class Rigidbody2D : public EngineComponent {
 public:
  // Scene fields; changes after the body exists go through the setters.
  BodyType bodyType = BodyType::Dynamic;
  float mass = 1;
  float gravityScale = 1;
  float drag = 0;  // linear damping
  float angularDrag = 0.05f;
  bool fixedRotation = false;

  Vec2 velocity() const;
  void setVelocity(Vec2 v);
  float angularVelocity() const;  // degrees per second
  void setAngularVelocity(float degreesPerSecond);
  // Added for the next physics step only, at the centre of mass.
  void addForce(Vec2 force);
  void addTorque(float torque);
  Vec2 position() const;
  void setPosition(Vec2 p);
  float rotation() const;  // degrees, not wrapped
  void setRotation(float degrees);
  // setPosition and setRotation at once, as Box2D is best told.
  void setPose(Vec2 p, float degrees);
  Vec2 centerOfMass() const;  // local to the body
  void setCenterOfMass(Vec2 local);
  Vec2 worldCenterOfMass() const;
  void setMass(float m);
  void setGravityScale(float s);
  void setDrag(float d);
  void setBodyType(BodyType type);
  void sleep();
  void wakeUp();
  bool isSleeping() const;

  b2Body* body() const { return body_; }

 private:
  friend class PhysicsWorld;
  void rememberRotation(float degrees);
  void unpark();

  b2Body* body_ = nullptr;
  // The rotation last set, in degrees, and the angle Box2D made of it. While
  // the body still has that angle, rotation() answers the degrees as set:
  // degrees to radians and back do not come out exact (-5 reads -4.999998),
  // and a rule written in degrees must see the value it wrote.
  float setDegrees_ = 0;
  float setRadians_ = 0;
  bool hasSetRotation_ = false;
  // A kinematic body left without a shape (a mine switched off) touches
  // nothing and goes only where the game puts it: Box2D leaves it out of its
  // steps until it has a shape again.
  bool parked_ = false;
  Vec2 centerOfMass_;
  bool customCenter_ = false;
};

class Collider2D : public EngineComponent {
 public:
  bool isTrigger = false;
  Vec2 offset;
  float friction = 0.4f;
  float bounciness = 0;

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);

 protected:
  friend class PhysicsWorld;
  bool enabled_ = true;
  std::vector<b2Fixture*> fixtures_;
  b2Body* ownBody_ = nullptr;  // static body made for a collider without a Rigidbody2D
  Rigidbody2D* attachedTo_ = nullptr;
  Vec2 builtScale_{1, 1};
  bool attached_ = false;
  bool polygonal_ = false;  // a box or a polygon: its pieces can be resized in place
  // The convex pieces of the shape's points, and the points they were cut from.
  std::vector<Vec2> piecesOf_;
  std::vector<std::vector<Vec2>> pieces_;
};

class BoxCollider2D : public Collider2D {
 public:
  Vec2 size{1, 1};
};

class CircleCollider2D : public Collider2D {
 public:
  float radius = 0.5f;
};

class PolygonCollider2D : public Collider2D {
 public:
  std::vector<Vec2> points;
};

class EdgeCollider2D : public Collider2D {
 public:
  std::vector<Vec2> points;
};

}  // namespace orbitrek
