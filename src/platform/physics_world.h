#pragma once
// The Box2D world of a scene and the bridge between it and the objects:
// bodies follow the objects' active state and transforms before a step, the
// objects follow the bodies after it, and contacts become trigger and
// collision events on both objects.

#include <memory>
#include <vector>

#include "platform/physics.h"

class b2World;

namespace orbitrek {

class GameObject;
class Scene;
class ContactQueue;

class PhysicsWorld {
 public:
  PhysicsWorld();
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // Creates the bodies and fixtures of an object and its descendants.
  void attach(GameObject& object);
  // Removes them; contacts they had end with leave events.
  void detach(GameObject& object);
  // Brings bodies in line with what the game changed (active flags,
  // enabled colliders, moved transforms).
  void sync(Scene& scene);
  // One step of `seconds`, then the objects follow their bodies.
  void step(float seconds);
  // Delivers the contact events collected since the last call.
  void dispatchEvents();
  // Drops every body (the scene is being unloaded).
  void clear();

  b2World& world() { return *world_; }
  size_t bodyCount() const;

 private:
  void attachBody(Rigidbody2D& rb);
  void buildFixtures(Collider2D& collider);
  void destroyFixtures(Collider2D& collider);
  void applyMass(Rigidbody2D& rb);
  bool colliderWanted(const Collider2D& collider) const;
  void resyncActive(Scene& scene);
  void placeBody(b2Body* body, GameObject& object);
  // Gives a collider's fixtures the points of its new size; false when it
  // must be built again instead.
  bool rescaleInPlace(Collider2D& collider);

  std::unique_ptr<b2World> world_;
  std::unique_ptr<ContactQueue> contacts_;
  std::vector<Rigidbody2D*> bodies_;    // attached rigidbodies
  std::vector<Collider2D*> colliders_;  // attached colliders
  uint64_t seenActiveVersion_ = 0;
  std::vector<GameObject*> moved_;  // the objects sync looks at, kept for their storage
};

}  // namespace orbitrek
