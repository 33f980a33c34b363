#pragma once
// A loaded scene: the tree of objects below an unnamed root, with name and
// tag indexes so that no find walks the tree, the list of behaviours the
// frame loop calls, and the queue of objects to destroy.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/game_object.h"

namespace orbitrek {

class AudioSource;
class Engine;

class Scene {
 public:
  Scene(Engine& engine, std::string name, int buildIndex);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  int buildIndex() const { return buildIndex_; }
  Engine& engine() const { return engine_; }

  // The unnamed object whose children are the scene's root objects.
  GameObject& root() { return *root_; }
  const GameObject& root() const { return *root_; }

  // The first active object of that name. A name with "/" is a path: its
  // first part names an object (a root object when the path starts with
  // "/"), the rest are children below it.
  GameObject* find(std::string_view nameOrPath) const;
  // The same, hidden objects included.
  GameObject* findIncludingHidden(std::string_view nameOrPath) const;
  GameObject* findWithTag(std::string_view tag) const;
  std::vector<GameObject*> findAllWithTag(std::string_view tag) const;

  // A new empty object below `parent` (a root object when null).
  GameObject& createObject(std::string name, GameObject* parent = nullptr);

  // Destroyed at the end of the frame, or once `delaySeconds` of game time
  // have passed. Its components get onDestroy; its contacts end.
  void destroy(GameObject& object, float delaySeconds = 0);

  // Frame-loop plumbing, used by the engine.
  void startPending() {
    // Nothing waiting can have become startable unless an object was shown
    // or components arrived since the last look: then there is nothing to do.
    if (activeVersion_ == startCheckedVersion_ && unstarted_.size() == startCheckedCount_) return;
    startWaiting();
  }
  template <class F>
  void forEachActiveBehaviour(F&& call) {
    for (size_t i = 0; i < behaviours_.size(); ++i)
      if (isCallable(behaviours_[i])) call(*behaviours_[i]);
  }
  // The same, for the behaviours that have an update or a fixedUpdate of
  // their own: the frame calls only these.
  template <class F>
  void forEachActiveUpdater(F&& call) {
    forEachCallable(updaters_, call);
  }
  template <class F>
  void forEachActiveFixedUpdater(F&& call) {
    forEachCallable(fixedUpdaters_, call);
  }
  void runDueDestroys(double now);
  void destroyAll();  // the scene is being unloaded
  uint64_t activeVersion() const { return activeVersion_; }
  // The objects moved since the last call, into `out` (emptied first); the
  // two lists trade their storage, so that neither allocates every step.
  void takeMovedObjects(std::vector<GameObject*>& out);
  // Something that decides which colliders take part changed.
  void notifyActiveChanged() {
    ++activeVersion_;
    ++callsVersion_;
  }
  size_t objectCount() const { return objectCount_; }
  // Every audio source in the scene, so that the frame can run their clocks
  // without walking the tree.
  const std::vector<AudioSource*>& audioSources() const { return audioSources_; }

 private:
  friend class GameObject;
  void indexSubtree(GameObject& object);
  void unindexSubtree(GameObject& object);
  void addToIndex(std::unordered_map<std::string, std::vector<GameObject*>>& index,
                  const std::string& key, GameObject* object);
  void removeFromIndex(std::unordered_map<std::string, std::vector<GameObject*>>& index,
                       const std::string& key, GameObject* object);
  void onComponentAttached(Component& component);
  void onMoved(GameObject& object);
  void startWaiting();
  void destroyNow(GameObject& object);
  void destroyDue(double now);
  GameObject* findImpl(std::string_view nameOrPath, bool includeHidden) const;
  static bool isCallable(const Component* c) {
    return c && c->started() && c->gameObject().activeInHierarchy();
  }

  // The behaviours the frame calls every frame or step, and where in that
  // list the callable ones stood when it was last looked at. Most of a
  // level's behaviours sit on hidden panels or have not started; walking
  // past them every frame cost more than the calls. The places stay right
  // while callsVersion_ does not move: it moves whenever an object is shown,
  // hidden or destroyed, a behaviour arrives or starts.
  struct CallList {
    std::vector<Component*> all;  // tree order; null where one was destroyed
    std::vector<uint32_t> callable;
    uint64_t callableFor = 0;  // the callsVersion_ `callable` was made for
  };
  void listCallable(CallList& list) const;
  // The callable ones in list order, by index: a call may add behaviours
  // (they wait for their start) or show and hide objects. Once a call has
  // changed anything, the rest of the list is looked at one by one, as it
  // stands then, so that the calls are exactly those of a walk of the
  // whole list.
  template <class F>
  void forEachCallable(CallList& list, F& call) {
    if (list.callableFor != callsVersion_) listCallable(list);
    const uint64_t version = callsVersion_;
    for (size_t k = 0; k < list.callable.size(); ++k) {
      const size_t at = list.callable[k];
      if (isCallable(list.all[at])) call(*list.all[at]);
      if (callsVersion_ != version) {
        for (size_t i = at + 1; i < list.all.size(); ++i)
          if (isCallable(list.all[i])) call(*list.all[i]);
        return;
      }
    }
  }

  Engine& engine_;
  std::string name_;
  int buildIndex_;
  std::unique_ptr<GameObject> root_;
  std::unordered_map<std::string, std::vector<GameObject*>> byName_;
  std::unordered_map<std::string, std::vector<GameObject*>> byTag_;
  std::vector<Component*> behaviours_;  // tree order; null where one was destroyed
  CallList updaters_;                   // those of them with an update, likewise
  CallList fixedUpdaters_;
  std::vector<Component*> unstarted_;
  std::vector<AudioSource*> audioSources_;
  struct PendingDestroy {
    GameObject* object;
    double at;
  };
  std::vector<PendingDestroy> pendingDestroys_;
  double nextDestroyAt_ = kNoDestroy;  // the earliest of them
  static constexpr double kNoDestroy = 1e300;
  // Destroyed objects are kept until the scene unloads, so that a pointer a
  // component still holds never dangles; they are out of the tree and the
  // indexes and get no calls.
  std::vector<std::unique_ptr<GameObject>> graveyard_;
  std::vector<GameObject*> moved_;
  uint64_t activeVersion_ = 1;
  uint64_t callsVersion_ = 1;
  uint64_t startCheckedVersion_ = 0;  // what startPending last looked at
  size_t startCheckedCount_ = 0;
  size_t objectCount_ = 0;
  size_t destroyedBehaviours_ = 0;
};

}  // namespace orbitrek
