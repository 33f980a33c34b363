#include "platform/game_object.h"

#include <cmath>

#include "platform/component_registry.h"
#include "platform/engine.h"
#include "platform/physics.h"
#include "platform/scene.h"

namespace orbitrek {

Scene& Component::scene() const { return object_->scene(); }
Engine& Component::engine() const { return object_->scene().engine(); }
// The fallback is static because a reference is returned: it has to outlive the call when the
// component has no info_.
const std::string& Component::typeName() const {
  static const std::string unknown = "Component";
  return info_ ? info_->name : unknown;
}

GameObject::GameObject(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)) {}

// Members are destroyed in reverse order of declaration, so an object's own components go before
// its children.
GameObject::~GameObject() = default;

// The index is changed while name_ still holds the old key, and name is moved from last; moving it
// earlier would index the object under an emptied string.
void GameObject::setName(std::string name) {
  if (indexed_) {
    scene_->removeFromIndex(scene_->byName_, name_, this);
    scene_->addToIndex(scene_->byName_, name, this);
  }
  name_ = std::move(name);
}

void GameObject::setTag(std::string tag) {
  if (indexed_) {
    scene_->removeFromIndex(scene_->byTag_, tag_, this);
    scene_->addToIndex(scene_->byTag_, tag, this);
  }
  tag_ = std::move(tag);
}

// Relies on each child's flag already matching its parent's, which is why addChild runs this on a
// subtree before linking it in.
void GameObject::refreshActive(bool parentActive) {
  bool now = parentActive && active_;
  if (now == activeInHierarchy_) return;  // then the subtree is up to date too
  activeInHierarchy_ = now;
  for (const auto& child : children_) child->refreshActive(now);
}

void GameObject::setActive(bool active) {
  if (active_ == active) return;
  active_ = active;
  // Reads parent_ rather than parent(), so the scene's root counts here too; an object not yet in
  // a tree is treated as having an active parent.
  refreshActive(parent_ ? parent_->activeInHierarchy_ : true);
  scene_->notifyActiveChanged();
}

GameObject* GameObject::parent() const {
  // The scene's unnamed root is no one's parent as far as the game is concerned.
  return parent_ && parent_ != &scene_->root() ? parent_ : nullptr;
}

GameObject* GameObject::child(size_t index) const {
  return index < children_.size() ? children_[index].get() : nullptr;
}

// Takes one name per turn: "A/B" looks for "A", then for "B" under it. Empty parts are skipped, so
// "A//B" finds the same object and an empty path gives this one. Among children of equal name the
// first wins, with no second try: if only the second "A" holds "B", the result is null.
GameObject* GameObject::findChild(std::string_view path) const {
  const GameObject* at = this;
  while (!path.empty() && at) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (part.empty()) continue;
    const GameObject* next = nullptr;
    for (const auto& c : at->children_)
      if (c->name_ == part) {
        next = c.get();
        break;
      }
    at = next;
  }
  return const_cast<GameObject*>(at);
}

std::string GameObject::path() const {
  std::string result = name_;
  for (const GameObject* o = parent(); o; o = o->parent()) result = o->name_ + "/" + result;
  return result;
}

void GameObject::markMoved() {
  // Only bodies and colliders need to follow a moved transform; a camera or
  // a HUD object moves without costing the physics anything.
  if (!indexed_ || physicsInSubtree_ == 0) return;
  scene_->onMoved(*this);
}

void GameObject::setLocalPosition(Vec3 p) {
  localPosition_ = p;
  forgetWorldPosition();
  markMoved();
}

void GameObject::forgetWorldPose() {
  // The pose is worked out by walking up from each object, never from a
  // parent's remembered one, so a child may know its pose while its parent
  // does not: the whole subtree forgets, down to where nothing below knows
  // (the lander's flames, moved with it every step, are seldom asked).
  if (!poseKnownBelow_) return;
  poseKnownBelow_ = positionKnownBelow_ = false;
  worldKnown_ = turnKnown_ = false;
  for (const auto& child : children_) child->forgetWorldPose();
}

void GameObject::forgetWorldPosition() {
  if (!positionKnownBelow_) return;
  positionKnownBelow_ = false;
  worldKnown_ = false;
  for (const auto& child : children_) child->forgetWorldPosition();
}

Vec2 GameObject::intoParent(Vec2 p) const {
  // Most objects are neither scaled nor turned: multiplying by 1 and
  // turning by 0 degrees change nothing, so they are skipped.
  if (localScale_.x != 1 || localScale_.y != 1) p = {p.x * localScale_.x, p.y * localScale_.y};
  if (localRotation_ != 0)
    p = {p.x * rotationCos_ - p.y * rotationSin_, p.x * rotationSin_ + p.y * rotationCos_};
  return {p.x + localPosition_.x, p.y + localPosition_.y};
}

const GameObject::WorldPose& GameObject::worldPose() const {
  if (worldKnown_) return world_;
  // One walk up the tree: the point goes through every object below the
  // scene's root, as in transformPoint, and depth, rotation and scale add up
  // the root's too, each in the same order as a walk of its own would.
  // A known rotation and scale are kept: only the position is worked out.
  const bool turnKnown = turnKnown_;
  Vec2 p{0, 0};
  float z = 0, r = 0;
  Vec2 s{1, 1};
  const GameObject* root = &scene_->root();
  for (const GameObject* o = this; o; o = o->parent_) {
    if (o != root) p = o->intoParent(p);
    z += o->localPosition_.z;
    if (!turnKnown) {
      r += o->localRotation_;
      s = {s.x * o->localScale_.x, s.y * o->localScale_.y};
    }
  }
  world_.position = {p.x, p.y, z};
  if (!turnKnown) {
    world_.rotation = r;
    world_.scale = s;
  }
  worldKnown_ = turnKnown_ = true;
  // Whoever knows its position knows its turn: the position's mark above
  // means both marks are there.
  for (const GameObject* o = this; o && !o->positionKnownBelow_; o = o->parent_)
    o->poseKnownBelow_ = o->positionKnownBelow_ = true;
  return world_;
}

void GameObject::setLocalRotation(float degrees) {
  setLocalRotationOnly(degrees);
  markMoved();
}

void GameObject::setLocalRotationOnly(float degrees) {
  if (degrees == localRotation_) return;
  localRotation_ = degrees;
  forgetWorldPose();
  // Worked out once per change rather than at every walk through the tree:
  // the same numbers, so every pose comes out as before.
  const float r = degrees * kDegToRad;
  rotationCos_ = std::cos(r);
  rotationSin_ = std::sin(r);
}

void GameObject::setLocalScale(Vec2 s) {
  localScale_ = s;
  forgetWorldPose();
  markMoved();
}

Vec2 GameObject::transformPoint(Vec2 local) const {
  Vec2 p = local;
  for (const GameObject* o = this; o && o != &scene_->root(); o = o->parent_) p = o->intoParent(p);
  return p;
}

Vec2 GameObject::worldToParent(Vec2 world) const { return worldToParent(world, parent()); }

inline Vec2 GameObject::worldToParent(Vec2 world, const GameObject* par) {
  if (!par) return world;
  const WorldPose& parentPose = par->worldPose();
  const float turned = parentPose.rotation;
  Vec2 p = world - parentPose.position.xy();
  if (turned != 0) {
    const float r = -turned * kDegToRad;
    const float c = std::cos(r), s = std::sin(r);
    p = {p.x * c - p.y * s, p.x * s + p.y * c};
  }
  const Vec2 s = parentPose.scale;
  if (s.x == 1 && s.y == 1) return p;
  return {s.x != 0 ? p.x / s.x : 0, s.y != 0 ? p.y / s.y : 0};
}

void GameObject::setPosition(Vec3 p) {
  const GameObject* par = parent();
  Vec2 local = worldToParent(p.xy(), par);
  float parentZ = par ? par->worldPose().position.z : 0;
  setLocalPosition({local.x, local.y, p.z - parentZ});
}

float GameObject::rotationUp() const {
  // The sum worldPose() makes, without the rest of the pose: the background
  // is turned by nothing and asked its rotation after every move.
  float r = 0;
  for (const GameObject* o = this; o; o = o->parent_) r += o->localRotation_;
  return r;
}

void GameObject::setRotation(float degrees) {
  setLocalRotation(degrees - (parent() ? parent()->rotation() : 0.0f));
}

void GameObject::setPoseFromPhysics(Vec2 worldPosition, float worldRotation) {
  const GameObject* par = parent();
  Vec2 local = worldToParent(worldPosition, par);
  localPosition_ = {local.x, local.y, localPosition_.z};
  forgetWorldPosition();
  setLocalRotationOnly(worldRotation - (par ? par->rotation() : 0.0f));
}

Component* GameObject::getByType(std::string_view typeName) const {
  for (const auto& c : components_)
    if (c->typeName() == typeName) return c.get();
  return nullptr;
}

Component* GameObject::addComponent(std::string_view typeName) {
  const ComponentInfo* info = scene_->engine().registry().find(typeName);
  if (!info) {
    scene_->engine().log().write("addComponent: no component type " + std::string(typeName));
    return nullptr;
  }
  attachComponent(scene_->engine().registry().create(*info));
  Component* added = components_.back().get();
  // Comes after attaching, so the engine sees the object with its new component in place.
  if (indexed_) scene_->engine().onObjectAddedAtRunTime(*this);
  return added;
}

void GameObject::countPhysics(int delta) {
  for (GameObject* o = this; o; o = o->parent_) o->physicsInSubtree_ += delta;
}

GameObject& GameObject::addChild(std::unique_ptr<GameObject> child) {
  child->parent_ = this;
  child->forgetWorldPose();
  // The child's count already covers its own subtree, so only this object and those above add it.
  if (child->physicsInSubtree_) countPhysics(child->physicsInSubtree_);
  child->refreshActive(activeInHierarchy_);
  GameObject& added = *child;
  children_.push_back(std::move(child));
  // Done last, when the child is linked, its activity is settled and its physics parts are
  // counted.
  if (indexed_) scene_->indexSubtree(added);
  return added;
}

void GameObject::attachComponent(std::unique_ptr<Component> component) {
  component->object_ = this;
  if (dynamic_cast<Rigidbody2D*>(component.get()))
    component->physicsRole_ = Component::PhysicsRole::Body;
  else if (dynamic_cast<Collider2D*>(component.get()))
    component->physicsRole_ = Component::PhysicsRole::Collider;
  if (component->physicsRole_ != Component::PhysicsRole::None) countPhysics(1);
  Component& added = *component;
  components_.push_back(std::move(component));
  found_.clear();  // a type found missing may be here now
  if (indexed_) scene_->onComponentAttached(added);
}

}  // namespace orbitrek
