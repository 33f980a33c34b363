#pragma once
// An object of a scene: a name, a tag, its own active flag, a transform,
// ordered children and components. It is active in the scene when it and
// all its parents are; inactive objects get no calls and take no part in
// physics.

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/component.h"
#include "platform/vec.h"

namespace orbitrek {

class Scene;

class GameObject {
 public:
  GameObject(Scene& scene, std::string name);
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  const std::string& name() const { return name_; }
  void setName(std::string name);
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag);
  bool compareTag(std::string_view tag) const { return tag_ == tag; }

  bool activeSelf() const { return active_; }
  // Kept up to date by setActive and addChild: the frame loop and every
  // find ask it for each object, so it must not walk up the tree.
  bool activeInHierarchy() const { return activeInHierarchy_ && !destroyed_; }
  void setActive(bool active);
  bool destroyed() const { return destroyed_; }

  // The tree. `child(i)` is null past the last child.
  GameObject* parent() const;  // null for a root object of the scene
  size_t childCount() const { return children_.size(); }
  GameObject* child(size_t index) const;
  // A path of child names below this object ("PanelAd/ButtonOk"); finds
  // inactive objects too, which is how hidden panels are shown.
  GameObject* findChild(std::string_view path) const;
  // The path from the scene's root ("Canvas/PanelLevel/ButtonFuel").
  std::string path() const;

  // Transform. Positions and rotation are local to the parent; the world
  // forms compose the parents' transforms (rotation in degrees about z).
  Vec3 localPosition() const { return localPosition_; }
  void setLocalPosition(Vec3 p);
  float localRotation() const { return localRotation_; }
  void setLocalRotation(float degrees);
  Vec2 localScale() const { return localScale_; }
  void setLocalScale(Vec2 s);
  // Inline: a remembered pose (the usual answer) costs no call.
  Vec3 position() const { return worldKnown_ ? world_.position : worldPose().position; }
  void setPosition(Vec3 p);
  void setPosition(Vec2 p) { setPosition(Vec3{p.x, p.y, localPosition_.z}); }
  float rotation() const { return turnKnown_ ? world_.rotation : rotationUp(); }
  void setRotation(float degrees);
  Vec2 lossyScale() const { return turnKnown_ ? world_.scale : worldPose().scale; }
  // Maps a point from this object's space to the world.
  Vec2 transformPoint(Vec2 local) const;
  // The physics engine moves an object to its body's pose this way, without
  // telling itself that the game moved it.
  void setPoseFromPhysics(Vec2 worldPosition, float worldRotation);

  // Components, in the order the scene file gave them.
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  // The first component that is a T. The answer is remembered until a
  // component is added: the game and its pilot ask the lander for its
  // Player and Move every frame, and a dynamic_cast down the list of
  // components for each would cost more than the question.
  template <class T>
  T* get() const {
    const std::type_info* type = &typeid(T);
    for (const Found& f : found_)
      if (f.type == type) return static_cast<T*>(f.component);
    T* first = nullptr;
    for (const auto& c : components_)
      if ((first = dynamic_cast<T*>(c.get()))) break;
    found_.push_back({type, first});
    return first;
  }
  template <class T>
  std::vector<T*> getAll() const {
    std::vector<T*> result;
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) result.push_back(t);
    return result;
  }
  // This object's and its descendants' components of type T, tree order.
  template <class T>
  std::vector<T*> getInChildren() const {
    std::vector<T*> result;
    collectInChildren<T>(*this, result);
    return result;
  }
  Component* getByType(std::string_view typeName) const;
  // Adds a registered component at run time; it gets start before its first call.
  Component* addComponent(std::string_view typeName);
  template <class T>
  T* addComponent(std::string_view typeName) {
    return dynamic_cast<T*>(addComponent(typeName));
  }

  Scene& scene() const { return *scene_; }
  // Bodies and colliders on this object and below it.
  int physicsInSubtree() const { return physicsInSubtree_; }

  // Tree building, for the scene loader and for objects made at run time.
  GameObject& addChild(std::unique_ptr<GameObject> child);
  void attachComponent(std::unique_ptr<Component> component);

 private:
  // A point of this object's own space in its parent's: scaled, turned, moved.
  Vec2 intoParent(Vec2 p) const;
  friend class Scene;
  friend class SceneLoader;  // builds run-time instances apart, then adds them whole
  template <class T>
  static void collectInChildren(const GameObject& o, std::vector<T*>& out) {
    for (const auto& c : o.components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (const auto& ch : o.children_) collectInChildren<T>(*ch, out);
  }
  void markMoved();
  void countPhysics(int delta);  // this object and every one above it
  void refreshActive(bool parentActive);
  void setLocalRotationOnly(float degrees);  // without telling the physics
  // The world pose, remembered until this object or one above it moves:
  // cameras, the physics and the drawing ask for it many times a frame.
  struct WorldPose {
    Vec3 position;
    float rotation;
    Vec2 scale;
  };
  const WorldPose& worldPose() const;
  void forgetWorldPose();
  // Moved without turning or resizing: the subtree's rotations and scales stay known.
  void forgetWorldPosition();
  // A world point in the space of this object's parent.
  Vec2 worldToParent(Vec2 world) const;
  static Vec2 worldToParent(Vec2 world, const GameObject* parent);  // parent() known
  float rotationUp() const;  // the world rotation summed up the tree

  Scene* scene_;
  GameObject* parent_ = nullptr;
  std::string name_;
  std::string tag_ = "Untagged";
  bool active_ = true;
  bool activeInHierarchy_ = true;  // active_ of this object and of all above it
  bool destroyed_ = false;
  bool indexed_ = false;
  bool movedMark_ = false;
  int physicsInSubtree_ = 0;  // bodies and colliders on this object and below it
  Vec3 localPosition_;
  float localRotation_ = 0;
  float rotationCos_ = 1;  // of localRotation_, kept with it
  float rotationSin_ = 0;
  mutable WorldPose world_{};
  mutable bool worldKnown_ = false;
  // world_'s rotation and scale hold (always so while worldKnown_): a move
  // leaves them, and the background, moved by both cameras, is asked its
  // rotation after every move.
  mutable bool turnKnown_ = false;
  // This object or one below it may know its world pose (its position, for
  // the second); when false, none does. Set up the tree by worldPose(),
  // cleared down it by forgetting.
  mutable bool poseKnownBelow_ = false;
  mutable bool positionKnownBelow_ = false;
  Vec2 localScale_{1, 1};
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  // What get<T> found, by type (null for none); forgotten when a component
  // is added.
  struct Found {
    const std::type_info* type;
    void* component;
  };
  mutable std::vector<Found> found_;
};

}  // namespace orbitrek
