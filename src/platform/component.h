#pragma once
// The base of every component: game classes (Player, Mine, ButtonMenu, ...)
// and the engine's own data components (colliders, Text, AudioSource, ...).
// The engine calls the virtual hooks; a component reaches its object, the
// scene and the engine through the accessors below.

#include <string>

namespace orbitrek {

class GameObject;
class Scene;
class Engine;
struct ComponentInfo;

class Component {
 public:
  virtual ~Component() = default;

  // Runs once before any other call, after every component of a freshly
  // loaded scene exists.
  virtual void start() {}
  virtual void update() {}
  virtual void fixedUpdate() {}
  virtual void onTriggerEnter(GameObject& /*other*/) {}
  virtual void onTriggerLeave(GameObject& /*other*/) {}
  virtual void onCollisionEnter(GameObject& /*other*/) {}
  virtual void onCollisionLeave(GameObject& /*other*/) {}
  virtual void onDestroy() {}

  // Engine data components return false: they take no part in the
  // per-frame and per-step loops, which keeps those loops short.
  virtual bool isBehaviour() const { return true; }

  GameObject& gameObject() const { return *object_; }
  Scene& scene() const;
  Engine& engine() const;
  const std::string& typeName() const;
  const ComponentInfo* info() const { return info_; }
  bool started() const { return started_; }
  // Whether this is a body or a collider, known from when it was attached:
  // the physics finds them on a moved object without asking each component
  // its type.
  enum class PhysicsRole : unsigned char { None, Body, Collider };
  PhysicsRole physicsRole() const { return physicsRole_; }

 private:
  friend class GameObject;
  friend class Scene;
  friend class ComponentRegistry;
  GameObject* object_ = nullptr;
  const ComponentInfo* info_ = nullptr;
  bool started_ = false;
  PhysicsRole physicsRole_ = PhysicsRole::None;
};

// Base of the engine's data components: state only, no per-frame hooks.
class EngineComponent : public Component {
 public:
  bool isBehaviour() const override { return false; }
};

}  // namespace orbitrek
