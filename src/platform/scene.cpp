/*
 * Keeps the tree's side records in step as objects come and go, and runs the start and destroy
 * phases of the behaviours in it. Subtrees enter through indexSubtree, which fills the name and
 * tag lists and hands components to onComponentAttached; unindexSubtree undoes both. destroy only
 * queues a request; runDueDestroys carries out those that are due through destroyNow, which parks
 * the object in the graveyard. Behaviour lists get nulls instead of shrinking during a walk, and
 * callsVersion_ tells the cached call lists when to be rebuilt.
 */
#include "platform/scene.h"

#include <algorithm>
#include <functional>

#include "platform/audio.h"
#include "platform/component_registry.h"
#include "platform/engine.h"

namespace orbitrek {

// The root is built before the indexes and lists, which the class declares after it, so its
// construction must not touch them. As indexSubtree is not run on it here, it is neither counted
// nor found by name.
Scene::Scene(Engine& engine, std::string name, int buildIndex)
    : engine_(engine),
      name_(std::move(name)),
      buildIndex_(buildIndex),
      root_(std::make_unique<GameObject>(*this, "")) {
  root_->indexed_ = true;  // what is added below the root is in the scene
}

Scene::~Scene() = default;

void Scene::addToIndex(std::unordered_map<std::string, std::vector<GameObject*>>& index,
                       const std::string& key, GameObject* object) {
  index[key].push_back(object);
}

void Scene::removeFromIndex(std::unordered_map<std::string, std::vector<GameObject*>>& index,
                            const std::string& key, GameObject* object) {
  auto it = index.find(key);
  if (it == index.end()) return;
  auto& list = it->second;
  list.erase(std::remove(list.begin(), list.end(), object), list.end());
  // Dropping the empty list keeps names and tags no longer in use from piling up as keys.
  if (list.empty()) index.erase(it);
}

void Scene::indexSubtree(GameObject& object) {
  object.indexed_ = true;
  ++objectCount_;
  addToIndex(byName_, object.name_, &object);
  addToIndex(byTag_, object.tag_, &object);
  for (const auto& c : object.components_) onComponentAttached(*c);
  for (const auto& child : object.children_) indexSubtree(*child);
}

void Scene::unindexSubtree(GameObject& object) {
  for (const auto& child : object.children_) unindexSubtree(*child);
  object.indexed_ = false;
  --objectCount_;
  removeFromIndex(byName_, object.name_, &object);
  removeFromIndex(byTag_, object.tag_, &object);
  for (const auto& c : object.components_) {
    if (auto* audio = dynamic_cast<AudioSource*>(c.get()))
      audioSources_.erase(std::remove(audioSources_.begin(), audioSources_.end(), audio),
                          audioSources_.end());
    auto it = std::find(behaviours_.begin(), behaviours_.end(), c.get());
    // The slot is nulled, not erased, because loops by index may be running over this list and
    // erasing would make them skip an entry. runDueDestroys closes the gaps later.
    if (it != behaviours_.end()) {
      *it = nullptr;
      ++destroyedBehaviours_;
    }
    for (auto* list : {&updaters_.all, &fixedUpdaters_.all})
      std::replace(list->begin(), list->end(), c.get(), static_cast<Component*>(nullptr));
    ++callsVersion_;
    unstarted_.erase(std::remove(unstarted_.begin(), unstarted_.end(), c.get()), unstarted_.end());
  }
}

void Scene::onComponentAttached(Component& component) {
  if (auto* audio = dynamic_cast<AudioSource*>(&component)) audioSources_.push_back(audio);
  if (!component.isBehaviour()) return;
  behaviours_.push_back(&component);
  // A behaviour without info is taken to have both kinds of update, so that none of its calls is
  // lost.
  const ComponentInfo* info = component.info();
  if (!info || info->hasUpdate) updaters_.all.push_back(&component);
  if (!info || info->hasFixedUpdate) fixedUpdaters_.all.push_back(&component);
  ++callsVersion_;
  // One that has already started is not queued, so start runs once per component.
  if (!component.started_) unstarted_.push_back(&component);
}

void Scene::onMoved(GameObject& object) {
  // The mark keeps an object in the list at most once, however often it moves between two calls of
  // takeMovedObjects.
  if (object.movedMark_) return;
  object.movedMark_ = true;
  moved_.push_back(&object);
}

void Scene::takeMovedObjects(std::vector<GameObject*>& out) {
  out.clear();
  out.swap(moved_);
  for (auto* o : out) o->movedMark_ = false;
}

// Tries each object that bears the first name until one leads to a usable result, so a namesake
// without the wanted child does not end the search. For "/A/B" the leading slash is cut, first is
// "A" and rest is "B", and only an "A" without a parent() may start the path. Hidden state is
// checked on the object found.
GameObject* Scene::findImpl(std::string_view nameOrPath, bool includeHidden) const {
  auto usable = [&](GameObject* o) { return o && (includeHidden || o->activeInHierarchy()); };
  size_t slash = nameOrPath.find('/');
  if (slash == std::string_view::npos) {
    auto it = byName_.find(std::string(nameOrPath));
    if (it == byName_.end()) return nullptr;
    for (GameObject* o : it->second)
      if (usable(o)) return o;
    return nullptr;
  }
  bool fromRoot = slash == 0;
  if (fromRoot) {
    nameOrPath.remove_prefix(1);
    slash = nameOrPath.find('/');
  }
  std::string first(nameOrPath.substr(0, slash));
  std::string_view rest =
      slash == std::string_view::npos ? std::string_view{} : nameOrPath.substr(slash + 1);
  auto it = byName_.find(first);
  if (it == byName_.end()) return nullptr;
  for (GameObject* start : it->second) {
    if (fromRoot && start->parent()) continue;
    GameObject* found = start->findChild(rest);
    if (usable(found)) return found;
  }
  return nullptr;
}

GameObject* Scene::find(std::string_view nameOrPath) const { return findImpl(nameOrPath, false); }

GameObject* Scene::findIncludingHidden(std::string_view nameOrPath) const {
  return findImpl(nameOrPath, true);
}

GameObject* Scene::findWithTag(std::string_view tag) const {
  auto it = byTag_.find(std::string(tag));
  if (it == byTag_.end()) return nullptr;
  for (GameObject* o : it->second)
    if (o->activeInHierarchy()) return o;
  return nullptr;
}

std::vector<GameObject*> Scene::findAllWithTag(std::string_view tag) const {
  std::vector<GameObject*> result;
  auto it = byTag_.find(std::string(tag));
  if (it == byTag_.end()) return result;
  for (GameObject* o : it->second)
    if (o->activeInHierarchy()) result.push_back(o);
  return result;
}

GameObject& Scene::createObject(std::string name, GameObject* parent) {
  GameObject& at = parent ? *parent : *root_;
  return at.addChild(std::make_unique<GameObject>(*this, std::move(name)));
}

void Scene::destroy(GameObject& object, float delaySeconds) {
  if (object.destroyed_ || &object == root_.get()) return;
  // Two requests for one object keep the earlier time: asked at 10 with delay 5 and then with
  // delay 2, it goes at 12. A negative delay counts as 0.
  double at = engine_.time().time + std::max(0.0f, delaySeconds);
  nextDestroyAt_ = std::min(nextDestroyAt_, at);
  for (auto& pending : pendingDestroys_) {
    if (pending.object == &object) {
      pending.at = std::min(pending.at, at);  // the earlier request wins
      return;
    }
  }
  pendingDestroys_.push_back({&object, at});
}

void Scene::listCallable(CallList& list) const {
  list.callable.clear();
  // Positions are stored rather than pointers, so that a walk interrupted by a change can go on
  // from the same place in the full list.
  for (size_t i = 0; i < list.all.size(); ++i)
    if (isCallable(list.all[i])) list.callable.push_back(static_cast<uint32_t>(i));
  list.callableFor = callsVersion_;
}

void Scene::startWaiting() {
  // start may add components or activate objects; loop until nothing is left
  // that can start now. Inactive ones wait until they become active.
  bool progressed = true;
  while (progressed && !unstarted_.empty()) {
    progressed = false;
    // Works on a copy, since start may add to unstarted_ while the loop runs.
    auto waiting = unstarted_;
    unstarted_.clear();
    for (Component* c : waiting) {
      if (c->started_) continue;
      if (!c->gameObject().activeInHierarchy()) {
        unstarted_.push_back(c);
        continue;
      }
      c->started_ = true;
      ++callsVersion_;
      progressed = true;
      c->start();
    }
  }
  // Recorded after the last pass, so changes made by the start calls above are already covered and
  // startPending can return early next time.
  startCheckedVersion_ = activeVersion_;
  startCheckedCount_ = unstarted_.size();
}

// The onDestroy calls come first, while the subtree is still in the tree, the indexes and the
// physics world. Behaviours that never started get none.
void Scene::destroyNow(GameObject& object) {
  if (object.destroyed_) return;
  // Children before parents, later components before earlier ones.
  std::vector<Component*> all = object.getInChildren<Component>();
  for (auto it = all.rbegin(); it != all.rend(); ++it)
    if ((*it)->isBehaviour() && (*it)->started_) (*it)->onDestroy();
  // Marked before its contacts end: after onDestroy it gets no more calls,
  // only the other side hears the leave events.
  std::function<void(GameObject&)> mark = [&](GameObject& o) {
    o.destroyed_ = true;
    for (const auto& ch : o.children_) mark(*ch);
  };
  mark(object);
  engine_.physics().detach(object);
  engine_.physics().dispatchEvents();
  unindexSubtree(object);
  GameObject* parent = object.parent_;
  // The parent loses the whole subtree's physics count, not just the object's own.
  if (object.physicsInSubtree_) parent->countPhysics(-object.physicsInSubtree_);
  auto& siblings = parent->children_;
  auto it = std::find_if(siblings.begin(), siblings.end(),
                         [&](const auto& p) { return p.get() == &object; });
  if (it != siblings.end()) {
    // Ownership moves before the erase, which would otherwise delete the object that pending
    // requests or components may still point to.
    graveyard_.push_back(std::move(*it));
    siblings.erase(it);
  }
  notifyActiveChanged();
}

void Scene::runDueDestroys(double now) {
  // The slack covers a delay given as a float (0.1f is 0.1000000015).
  if (nextDestroyAt_ <= now + 1e-6) destroyDue(now);
  // Keep the behaviour list short after many destroys.
  if (destroyedBehaviours_ > 64 && destroyedBehaviours_ > behaviours_.size() / 4) {
    for (auto* list : {&behaviours_, &updaters_.all, &fixedUpdaters_.all})
      list->erase(std::remove(list->begin(), list->end(), nullptr), list->end());
    destroyedBehaviours_ = 0;
    // Erasing shifts the positions held in the call lists, so they have to be made anew.
    ++callsVersion_;
  }
}

void Scene::destroyDue(double now) {
  // The queue is emptied first because onDestroy may call destroy, whose new requests then wait
  // for a later call. An object that ends up queued twice is harmless, as destroyNow returns at
  // once for a destroyed one.
  auto due = pendingDestroys_;
  pendingDestroys_.clear();
  nextDestroyAt_ = kNoDestroy;
  for (const auto& pending : due) {
    if (pending.at <= now + 1e-6) {
      destroyNow(*pending.object);
    } else {
      pendingDestroys_.push_back(pending);
      nextDestroyAt_ = std::min(nextDestroyAt_, pending.at);
    }
  }
}

void Scene::destroyAll() {
  std::vector<Component*> all = root_->getInChildren<Component>();
  for (Component* c : all)
    if (c->isBehaviour() && c->started_) c->onDestroy();
  // Cleared after the calls, so requests made by onDestroy are dropped too.
  pendingDestroys_.clear();
  nextDestroyAt_ = kNoDestroy;
}

}  // namespace orbitrek
