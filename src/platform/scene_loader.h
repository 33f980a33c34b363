#pragma once
// Builds objects from scene and prefab files (the format is in README.md).
// Any fault stops the load with an error that names the file, the JSON path
// of the fault and what was expected; the caller then keeps nothing of it.
// Physics values keep to what Box2D accepts (platform/world_limits.h), and
// objects nest at most kMaxNesting deep.

#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/content.h"

namespace orbitrek {

class ComponentRegistry;
class GameObject;
class Scene;

class SceneLoadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class SceneLoader {
 public:
  SceneLoader(const Content& content, const ComponentRegistry& registry)
      : content_(content), registry_(registry) {}

  // Fills an empty scene from content/scenes/NAME.json.
  void loadScene(Scene& scene, const std::string& name);
  // The same for a document already read; `file` names it in errors.
  void loadSceneDocument(Scene& scene, const nlohmann::json& document, const std::string& file);
  // One object from a prefab, below `parent` (a root object when null).
  GameObject& instantiate(Scene& scene, const std::string& prefab, GameObject* parent);

 private:
  // Where in which file the reader is: a chain of steps back to the top of
  // the document, on the stack beside the recursion. The path text is made
  // only when a fault names it, so deep nesting costs no copying.
  struct Place {
    explicit Place(const std::string& f, const Place* p = nullptr, std::string_view k = {},
                   long i = -1)
        : file(f), parent(p), key(k), index(i) {}
    const std::string& file;
    const Place* parent;
    std::string_view key;  // a member name, or empty for the top
    long index;            // the array index, or -1

    Place member(std::string_view name) const { return Place(file, this, name); }
    Place element(std::string_view array, size_t i) const {
      return Place(file, this, array, static_cast<long>(i));
    }
    std::string path() const;
  };
  GameObject& buildObject(Scene& scene, GameObject* parent, const nlohmann::json& j,
                          const Place& at);
  GameObject& buildPrefab(Scene& scene, GameObject* parent, const std::string& prefab,
                          const nlohmann::json* instance, const Place& at);
  void readTransform(GameObject& object, const nlohmann::json& j, const Place& at);
  void addComponent(GameObject& object, const nlohmann::json& j, const Place& at);
  void applySet(GameObject& instance, const nlohmann::json& set, const Place& at);
  void checkWorldPlaces(const GameObject& object, const std::string& file, int depth) const;
  [[noreturn]] void fail(const Place& at, const std::string& key,
                         const std::string& expected) const;

  const Content& content_;
  const ComponentRegistry& registry_;
  std::vector<std::string> prefabStack_;  // prefabs being expanded, to catch a cycle
  std::vector<const Place*> usedFrom_;    // where each of them is used
  int depth_ = 0;                         // objects open in the recursion, prefabs included
  std::map<std::string, nlohmann::json> prefabs_;  // prefab files read so far, by path
};

}  // namespace orbitrek
