#pragma once
// Every component type registers here by its name: a factory, the fields a
// scene file may set, the fields that can be read back by name (every field
// a scene may set, and what a class adds with `reads`: orbitrek-sim's
// --dump Lander1:Player.fuel), and the message handlers that `send` can call.
//
//   registry.add<Mine>("Mine")
//       .field("aus", &Mine::aus)
//       .reads("timer", &Mine::timer)
//       .handler("Explode", &Mine::explode);

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/component.h"
#include "platform/message.h"
#include "platform/vec.h"

namespace orbitrek {

// A JSON number that a float can hold; false for anything else.
bool readFloat(const nlohmann::json& j, float& out);

// Reads one JSON value into a field. Returns an empty string on success,
// otherwise what was expected ("a number", "an array of 2 numbers", ...).
std::string readField(const nlohmann::json& j, int& out);
std::string readField(const nlohmann::json& j, float& out);
std::string readField(const nlohmann::json& j, double& out);
std::string readField(const nlohmann::json& j, bool& out);
std::string readField(const nlohmann::json& j, std::string& out);
std::string readField(const nlohmann::json& j, Vec2& out);
std::string readField(const nlohmann::json& j, Vec3& out);
std::string readField(const nlohmann::json& j, Color& out);
std::string readField(const nlohmann::json& j, std::vector<int>& out);
std::string readField(const nlohmann::json& j, std::vector<float>& out);
std::string readField(const nlohmann::json& j, std::vector<std::string>& out);
std::string readField(const nlohmann::json& j, std::vector<Vec2>& out);

// A field's value as JSON, as a scene file would give it; a reference to an
// object or a component reads as the object's name (null when unset).
nlohmann::json fieldJson(int v);
nlohmann::json fieldJson(float v);
nlohmann::json fieldJson(double v);
nlohmann::json fieldJson(bool v);
nlohmann::json fieldJson(const std::string& v);
nlohmann::json fieldJson(Vec2 v);
nlohmann::json fieldJson(Vec3 v);
nlohmann::json fieldJson(Color v);
nlohmann::json fieldJson(const GameObject* o);
nlohmann::json fieldJson(const Component* c);
template <class E>
nlohmann::json fieldJson(const std::vector<E>& v) {
  nlohmann::json array = nlohmann::json::array();
  for (const E& e : v) array.push_back(fieldJson(e));
  return array;
}
template <class E, size_t N>
nlohmann::json fieldJson(const std::array<E, N>& v) {
  nlohmann::json array = nlohmann::json::array();
  for (const E& e : v) array.push_back(fieldJson(e));
  return array;
}

struct ComponentInfo {
  using Factory = std::function<std::unique_ptr<Component>()>;
  // Returns what was expected when the value does not fit, else "".
  using FieldSetter = std::function<std::string(Component&, const nlohmann::json&)>;
  using Handler = std::function<void(Component&, const MessageArg&)>;
  using FieldGetter = std::function<nlohmann::json(const Component&)>;

  std::string name;
  Factory create;
  std::map<std::string, FieldSetter, std::less<>> fields;
  std::map<std::string, FieldGetter, std::less<>> readable;
  std::map<std::string, Handler, std::less<>> handlers;
  // Whether the type has its own update and fixedUpdate: the frame calls
  // only those that do (most level objects, coins and platforms, have
  // neither).
  bool hasUpdate = true;
  bool hasFixedUpdate = true;
};

template <class T>
class ComponentType {
 public:
  explicit ComponentType(ComponentInfo& info) : info_(info) {}

  // A field a scene file may set, with the member's own type. It reads
  // back by the same name.
  template <class M, class Owner>
  ComponentType& field(const std::string& name, M Owner::*member) {
    static_assert(std::is_base_of_v<Owner, T>);
    info_.fields[name] = [member](Component& c, const nlohmann::json& j) {
      return readField(j, static_cast<Owner&>(static_cast<T&>(c)).*member);
    };
    return reads(name, member);
  }

  // A field with its own setter, for values that need more than a copy.
  // Give it a `reads` of the same name so that it reads back.
  ComponentType& field(const std::string& name,
                       std::function<std::string(T&, const nlohmann::json&)> set) {
    info_.fields[name] = [set](Component& c, const nlohmann::json& j) {
      return set(static_cast<T&>(c), j);
    };
    return *this;
  }

  // A field that reads back by name (and that no scene sets, unless `field`
  // names it too).
  template <class M, class Owner>
  ComponentType& reads(const std::string& name, M Owner::*member) {
    static_assert(std::is_base_of_v<Owner, T>);
    info_.readable[name] = [member](const Component& c) {
      return fieldJson(static_cast<const Owner&>(static_cast<const T&>(c)).*member);
    };
    return *this;
  }
  ComponentType& reads(const std::string& name, std::function<nlohmann::json(const T&)> get) {
    info_.readable[name] = [get](const Component& c) { return get(static_cast<const T&>(c)); };
    return *this;
  }

  ComponentType& handler(const std::string& name, void (T::*method)()) {
    info_.handlers[name] = [method](Component& c, const MessageArg&) {
      (static_cast<T&>(c).*method)();
    };
    return *this;
  }
  ComponentType& handler(const std::string& name, void (T::*method)(int)) {
    info_.handlers[name] = [method](Component& c, const MessageArg& arg) {
      (static_cast<T&>(c).*method)(argAsInt(arg));
    };
    return *this;
  }
  ComponentType& handler(const std::string& name, void (T::*method)(float)) {
    info_.handlers[name] = [method](Component& c, const MessageArg& arg) {
      (static_cast<T&>(c).*method)(argAsFloat(arg));
    };
    return *this;
  }
  ComponentType& handler(const std::string& name, void (T::*method)(const std::string&)) {
    info_.handlers[name] = [method](Component& c, const MessageArg& arg) {
      (static_cast<T&>(c).*method)(argAsString(arg));
    };
    return *this;
  }

  // Numbers convert between int and float; a missing argument reads 0 or "".
  static int argAsInt(const MessageArg& arg);
  static float argAsFloat(const MessageArg& arg);
  static std::string argAsString(const MessageArg& arg);

 private:
  ComponentInfo& info_;
};

int messageArgAsInt(const MessageArg& arg);
float messageArgAsFloat(const MessageArg& arg);
std::string messageArgAsString(const MessageArg& arg);

template <class T>
int ComponentType<T>::argAsInt(const MessageArg& arg) {
  return messageArgAsInt(arg);
}
template <class T>
float ComponentType<T>::argAsFloat(const MessageArg& arg) {
  return messageArgAsFloat(arg);
}
template <class T>
std::string ComponentType<T>::argAsString(const MessageArg& arg) {
  return messageArgAsString(arg);
}

class ComponentRegistry {
 public:
  template <class T>
  ComponentType<T> add(const std::string& name) {
    static_assert(std::is_base_of_v<Component, T>);
    auto& info = types_[name];
    info.name = name;
    info.create = [] { return std::make_unique<T>(); };
    info.fields.clear();
    info.readable.clear();
    info.handlers.clear();
    // &T::update names Component::update unless T or a base between them
    // overrides it.
    info.hasUpdate = !std::is_same_v<decltype(&T::update), void (Component::*)()>;
    info.hasFixedUpdate = !std::is_same_v<decltype(&T::fixedUpdate), void (Component::*)()>;
    return ComponentType<T>(info);
  }

  // More fields and handlers for a type already added, so that a class whose
  // operations live in several files can register each group beside its code.
  template <class T>
  ComponentType<T> extend(const std::string& name) {
    auto it = types_.find(name);
    if (it == types_.end()) return add<T>(name);
    return ComponentType<T>(it->second);
  }

  const ComponentInfo* find(std::string_view name) const;
  std::vector<std::string> names() const;

  // Makes a component of a registered type, bound to its info.
  std::unique_ptr<Component> create(const ComponentInfo& info) const;

 private:
  std::map<std::string, ComponentInfo, std::less<>> types_;
};

// The engine's own component types (colliders, UI, audio, camera, ...).
void registerEngineComponents(ComponentRegistry& registry);

}  // namespace orbitrek
