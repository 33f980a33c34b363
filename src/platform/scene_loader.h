#pragma once
// Builds objects from scene and prefab files (the format is in README.md).
// Any fault stops the load with an error that names the file, the JSON path
// of the fault and what was expected; the caller then keeps nothing of it.

#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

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
  // One object from a prefab, below `parent` (a root object when null).
  GameObject& instantiate(Scene& scene, const std::string& prefab, GameObject* parent);

 private:
  struct Place {
    std::string file;
    std::string path;
  };
  GameObject& buildObject(Scene& scene, GameObject* parent, const nlohmann::json& j, const Place& at);
  GameObject& buildPrefab(Scene& scene, GameObject* parent, const std::string& prefab,
                          const nlohmann::json* instance, const Place& at);
  void readTransform(GameObject& object, const nlohmann::json& j, const Place& at);
  void addComponent(GameObject& object, const nlohmann::json& j, const Place& at);
  void applySet(GameObject& instance, const nlohmann::json& set, const Place& at);
  [[noreturn]] void fail(const Place& at, const std::string& key, const std::string& expected) const;

  const Content& content_;
  const ComponentRegistry& registry_;
  std::vector<std::string> prefabStack_;  // prefabs being expanded, to catch a cycle
  std::vector<std::string> usedFrom_;     // "Level901.json at objects[4]" for each of them
};

}  // namespace orbitrek
