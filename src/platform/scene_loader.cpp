/*
 * Turns scene and prefab JSON into game objects. loadSceneDocument passes each entry of "objects"
 * to buildObject, which recurses into children and hands an entry with a "prefab" key to
 * buildPrefab; that builds the prefab's document through buildObject again and lays the entry's
 * own values over the result. The Place chain, depth_, prefabStack_ and usedFrom_ follow this
 * recursion, and fail turns the places into the text of a SceneLoadError. Local transforms are
 * checked as they are read, and a scene's world transforms once its whole tree stands.
 */
#include "platform/scene_loader.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/component_registry.h"
#include "platform/game_object.h"
#include "platform/scene.h"
#include "platform/world_limits.h"

namespace orbitrek {

namespace {

// "objects[2]" and "name" give "objects[2].name"; with an empty base the key stands alone, without
// a leading dot.
std::string joinPath(const std::string& base, std::string_view key) {
  if (base.empty()) return std::string(key);
  if (!key.empty() && key[0] == '[') return base + std::string(key);
  return base + "." + std::string(key);
}

// buildObject refuses a key that is not in this list, and its error message spells the list out by
// hand, so the two must change together.
const char* kObjectKeys[] = {"name",  "tag",        "active",   "position", "rotation",
                             "scale", "components", "children", "prefab",   "set"};

// Counts an object open in the recursion for as long as it is being built.
struct DepthGuard {
  int& depth;
  // The reference binds to the loader's own counter after raising it, and the destructor lowers it
  // on a normal return and when fail throws.
  explicit DepthGuard(int& d) : depth(++d) {}
  ~DepthGuard() { --depth; }
};

// "%g" drops trailing zeros, so a limit of 250 reads " within 250 either way".
std::string withinText(float limit) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", static_cast<double>(limit));
  return std::string(" within ") + text + " either way";
}

}  // namespace

// The chain runs from the innermost step outwards, so the steps are collected first and joined in
// reverse. The top adds nothing, having an empty key and index -1; "objects" with index 2, then
// "components" with index 0, give "objects[2].components[0]".
std::string SceneLoader::Place::path() const {
  std::vector<const Place*> steps;
  for (const Place* p = this; p; p = p->parent) steps.push_back(p);
  std::string out;
  for (auto it = steps.rbegin(); it != steps.rend(); ++it) {
    const Place& p = **it;
    if (!p.key.empty()) out = joinPath(out, p.key);
    if (p.index >= 0) out += "[" + std::to_string(p.index) + "]";
  }
  return out;
}

void SceneLoader::fail(const Place& at, const std::string& key, const std::string& expected) const {
  std::string message = at.file + ": " + joinPath(at.path(), key) + ": expected " + expected;
  // The innermost use comes first, so a fault in a nested prefab reads outwards to the scene. An
  // empty path, as instantiate's place has, is shown as "(top)".
  for (auto it = usedFrom_.rbegin(); it != usedFrom_.rend(); ++it) {
    std::string where = (*it)->path();
    message +=
        " (used by " + (*it)->file + " at " + (where.empty() ? std::string("(top)") : where) + ")";
  }
  throw SceneLoadError(message);
}

void SceneLoader::loadScene(Scene& scene, const std::string& name) {
  std::string file = content_.scenePath(name);
  JsonFile read = readJsonFile(file);
  if (!read.error.empty()) throw SceneLoadError(read.error);
  loadSceneDocument(scene, read.value, file);
}

void SceneLoader::loadSceneDocument(Scene& scene, const nlohmann::json& j,
                                    const std::string& file) {
  Place at(file);
  if (!j.is_object()) fail(at, "", "an object with \"objects\"");
  // Runs before the test for "objects", so a misspelt key is named itself instead of being
  // reported as a missing array.
  for (const auto& [key, value] : j.items())
    if (key != "objects") fail(at, key, "only the key \"objects\" at the top");
  if (!j.contains("objects") || !j["objects"].is_array())
    fail(at, "objects", "an array of objects");
  const auto& objects = j["objects"];
  for (size_t i = 0; i < objects.size(); ++i)
    buildObject(scene, nullptr, objects[i], at.element("objects", i));
  // Parents move and scale their children: only the whole tree shows where
  // everything ends up.
  for (size_t i = 0; i < scene.root().childCount(); ++i)
    checkWorldPlaces(*scene.root().child(i), file, 1);
}

void SceneLoader::checkWorldPlaces(const GameObject& object, const std::string& file,
                                   int depth) const {
  Vec3 p = object.position();
  Vec2 s = object.lossyScale();
  // The comparison is negated so that NaN, for which every comparison is false, fails too.
  if (!(std::fabs(p.x) <= kWorldExtent && std::fabs(p.y) <= kWorldExtent &&
        std::fabs(p.z) <= kWorldExtent))
    throw SceneLoadError(file + ": object " + object.path() + ": expected a place" +
                         withinText(kWorldExtent) + " once its parents have moved it");
  if (!(std::fabs(s.x) <= kMaxScale && std::fabs(s.y) <= kMaxScale))
    throw SceneLoadError(file + ": object " + object.path() + ": expected a scale" +
                         withinText(kMaxScale) + " once its parents have scaled it");
  // Root objects count as depth 1, and buildObject never has more than kMaxNesting objects open,
  // so an object at this depth has no children left to check.
  if (depth >= kMaxNesting) return;  // the reader allows no deeper tree
  for (size_t i = 0; i < object.childCount(); ++i)
    checkWorldPlaces(*object.child(i), file, depth + 1);
}

GameObject& SceneLoader::instantiate(Scene& scene, const std::string& prefab, GameObject* parent) {
  // Built below a holder outside the scene and added whole: a broken prefab
  // leaves nothing behind, and no half-built object joins the frame.
  GameObject holder(scene, "");
  // Place keeps only a reference to the file name, so this text has to outlive the build.
  const std::string runTime = "(run time)";
  buildPrefab(scene, &holder, prefab, nullptr, Place{runTime});
  // The holder's children_ owns the new object. Moving it out leaves a null entry, which is popped
  // before the holder is destroyed.
  std::unique_ptr<GameObject> built = std::move(holder.children_.back());
  holder.children_.pop_back();
  return (parent ? *parent : scene.root()).addChild(std::move(built));
}

// Touches only what the JSON names, so on a prefab instance the prefab's own values stand for the
// keys left out. readField returns an empty text on success, and each setter runs only after its
// value has passed.
void SceneLoader::readTransform(GameObject& object, const nlohmann::json& j, const Place& at) {
  if (j.contains("position")) {
    Vec3 p;
    auto err = readField(j["position"], p);
    // The range is tested only after a good read, so that it doesn't replace the message about a
    // wrong type.
    if (err.empty() && !(std::fabs(p.x) <= kWorldExtent && std::fabs(p.y) <= kWorldExtent &&
                         std::fabs(p.z) <= kWorldExtent))
      err = "an array of 2 or 3 numbers" + withinText(kWorldExtent);
    if (!err.empty()) fail(at, "position", err);
    object.setLocalPosition(p);
  }
  if (j.contains("rotation")) {
    float r = 0;
    auto err = readField(j["rotation"], r);
    if (err.empty() && !(std::fabs(r) <= kMaxRotation)) err = "degrees" + withinText(kMaxRotation);
    if (!err.empty()) fail(at, "rotation", err);
    object.setLocalRotation(r);
  }
  if (j.contains("scale")) {
    Vec2 s;
    auto err = readField(j["scale"], s);
    if (err.empty() && !(std::fabs(s.x) <= kMaxScale && std::fabs(s.y) <= kMaxScale))
      err = "an array of 2 numbers" + withinText(kMaxScale);
    if (!err.empty()) fail(at, "scale", err);
    object.setLocalScale(s);
  }
  if (j.contains("active")) {
    bool a = true;
    auto err = readField(j["active"], a);
    if (!err.empty()) fail(at, "active", err);
    object.setActive(a);
  }
  if (j.contains("tag")) {
    std::string tag;
    auto err = readField(j["tag"], tag);
    if (!err.empty()) fail(at, "tag", err);
    object.setTag(tag);
  }
}

GameObject& SceneLoader::buildObject(Scene& scene, GameObject* parent, const nlohmann::json& j,
                                     const Place& at) {
  if (!j.is_object()) fail(at, "", "an object");
  // Tested before the guard counts this object. A prefab use takes two levels while the prefab is
  // built: one for the entry that names it and one for the prefab's top object.
  if (depth_ >= kMaxNesting)
    fail(at, "",
         "objects nested at most " + std::to_string(kMaxNesting) + " deep (prefabs included)");
  DepthGuard deeper(depth_);
  for (const auto& [key, value] : j.items()) {
    if (std::find(std::begin(kObjectKeys), std::end(kObjectKeys), key) == std::end(kObjectKeys))
      fail(
          at, key,
          "one of name, tag, active, position, rotation, scale, components, children, prefab, set");
  }
  std::string name;
  // Read ahead of the prefab branch, so an instance's name has had its type checked by the time
  // buildPrefab takes it with get.
  if (j.contains("name")) {
    auto err = readField(j["name"], name);
    if (!err.empty()) fail(at, "name", err);
  }
  if (j.contains("prefab")) {
    std::string prefab;
    if (!readField(j["prefab"], prefab).empty()) fail(at, "prefab", "a prefab name");
    if (j.contains("components"))
      fail(at, "components", "no components beside \"prefab\" (use \"set\")");
    // No object is created for the entry itself; the prefab's top object takes its place below the
    // parent.
    return buildPrefab(scene, parent, prefab, &j, at);
  }
  if (j.contains("set")) fail(at, "set", "\"set\" only beside \"prefab\"");
  if (name.empty()) fail(at, "name", "a non-empty name");
  GameObject& object = scene.createObject(name, parent);
  // The transform, active flag and tag are set before any component is attached.
  readTransform(object, j, at);
  if (j.contains("components")) {
    const auto& comps = j["components"];
    if (!comps.is_array()) fail(at, "components", "an array of components");
    for (size_t i = 0; i < comps.size(); ++i)
      addComponent(object, comps[i], at.element("components", i));
  }
  if (j.contains("children")) {
    const auto& children = j["children"];
    if (!children.is_array()) fail(at, "children", "an array of objects");
    for (size_t i = 0; i < children.size(); ++i)
      buildObject(scene, &object, children[i], at.element("children", i));
  }
  return object;
}

GameObject& SceneLoader::buildPrefab(Scene& scene, GameObject* parent, const std::string& prefab,
                                     const nlohmann::json* instance, const Place& at) {
  std::string file = content_.prefabPath(prefab);
  if (file.empty())
    fail(at, "prefab", "the name of a file in prefabs/ (no prefab \"" + prefab + "\")");
  // If A uses B and B uses A, the stack holds A and B when A comes up again, and the load stops
  // here. Using one prefab twice side by side is allowed, since its name is popped after each
  // build.
  if (std::find(prefabStack_.begin(), prefabStack_.end(), prefab) != prefabStack_.end())
    fail(at, "prefab", "a prefab that does not contain itself (\"" + prefab + "\" does)");
  // A level uses the same few prefabs dozens of times: each file is read
  // and parsed once per load.
  auto cached = prefabs_.find(file);
  if (cached == prefabs_.end()) {
    JsonFile read = readJsonFile(file);
    // Fails before the emplace, so an unreadable file never enters the cache.
    if (!read.error.empty()) fail(at, "prefab", "a readable prefab: " + read.error);
    cached = prefabs_.emplace(file, std::move(read.value)).first;
  }
  const nlohmann::json& document = cached->second;  // map nodes stay put as prefabs are added

  prefabStack_.push_back(prefab);
  usedFrom_.push_back(&at);
  GameObject& object = buildObject(scene, parent, document, Place{file});
  // Popped before the instance's values are applied: a fault in those lies in the using file,
  // which `at` already names.
  usedFrom_.pop_back();
  prefabStack_.pop_back();

  if (instance) {
    const auto& j = *instance;
    if (j.contains("name")) object.setName(j["name"].get<std::string>());
    readTransform(object, j, at);
    // Must come before the instance's children are built. applySet searches the whole subtree, and
    // would otherwise also change components of the children added below.
    if (j.contains("set")) applySet(object, j["set"], at.member("set"));
    if (j.contains("children")) {
      const auto& children = j["children"];
      if (!children.is_array()) fail(at, "children", "an array of objects");
      for (size_t i = 0; i < children.size(); ++i)
        buildObject(scene, &object, children[i], at.element("children", i));
    }
  }
  return object;
}

void SceneLoader::applySet(GameObject& instance, const nlohmann::json& set, const Place& at) {
  // "Type" sets that component wherever it is in the prefab;
  // "Child/Path:Type" sets it on one object of the prefab only.
  if (!set.is_object()) fail(at, "", "an object of component types to field values");
  // The library keeps object keys sorted, so entries apply in key order, not file order.
  // "Arm:Lamp" comes before "Lamp", so for a field that both set, the value under "Lamp" stays.
  for (const auto& [key, fields] : set.items()) {
    Place here = at.member(key);
    if (!fields.is_object()) fail(here, "", "an object of field values");
    std::string type = key;
    GameObject* scope = &instance;
    bool onlyThere = false;
    // Splits at the last colon: "Arm/Hand:Lamp" gives the path "Arm/Hand" and the type "Lamp".
    if (auto colon = key.rfind(':'); colon != std::string::npos) {
      type = key.substr(colon + 1);
      scope = instance.findChild(key.substr(0, colon));
      if (!scope)
        fail(here, "", "a path to an object of the prefab (no \"" + key.substr(0, colon) + "\")");
      onlyThere = true;
    }
    // Collected first so that a type that matches nothing is an error; when several components
    // match, each gets the values.
    std::vector<Component*> targets;
    if (onlyThere) {
      for (const auto& c : scope->components())
        if (c->typeName() == type) targets.push_back(c.get());
    } else {
      for (Component* c : scope->getInChildren<Component>())
        if (c->typeName() == type) targets.push_back(c);
    }
    if (targets.empty()) fail(here, "", "a component " + type + " in the prefab");
    for (const auto& [field, value] : fields.items()) {
      for (Component* c : targets) {
        auto it = c->info()->fields.find(field);
        if (it == c->info()->fields.end()) fail(here, field, "a field of " + type);
        auto err = it->second(*c, value);
        if (!err.empty()) fail(here, field, err);
      }
    }
  }
}

void SceneLoader::addComponent(GameObject& object, const nlohmann::json& j, const Place& at) {
  if (!j.is_object()) fail(at, "", "a component object with \"type\"");
  if (!j.contains("type") || !j["type"].is_string()) fail(at, "type", "a component type name");
  std::string type = j["type"].get<std::string>();
  const ComponentInfo* info = registry_.find(type);
  if (!info) fail(at, "type", "a known component type (not \"" + type + "\")");
  // The component stays outside the object until all its fields are set, so a fault in one of them
  // drops it unattached.
  auto component = registry_.create(*info);
  for (const auto& [field, value] : j.items()) {
    if (field == "type") continue;
    auto it = info->fields.find(field);
    if (it == info->fields.end()) {
      // The list of known fields is put together only for the message, as in "a field of Lamp
      // (range, tint)".
      std::string known;
      for (const auto& [name, setter] : info->fields) known += (known.empty() ? "" : ", ") + name;
      fail(at, field,
           "a field of " + type + (known.empty() ? " (it has none)" : " (" + known + ")"));
    }
    auto err = it->second(*component, value);
    if (!err.empty()) fail(at, field, err);
  }
  object.attachComponent(std::move(component));
}

}  // namespace orbitrek
