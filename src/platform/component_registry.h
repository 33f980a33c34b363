#pragma once
// Every component type registers here by its name: a factory, the fields a
// scene file may set, and the message handlers that `send` can call.
//
//   registry.add<Mine>("Mine")
//       .field("aus", &Mine::aus)
//       .handler("Explode", &Mine::explode);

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

struct ComponentInfo {
  using Factory = std::function<std::unique_ptr<Component>()>;
  // Returns what was expected when the value does not fit, else "".
  using FieldSetter = std::function<std::string(Component&, const nlohmann::json&)>;
  using Handler = std::function<void(Component&, const MessageArg&)>;

  std::string name;
  Factory create;
  std::map<std::string, FieldSetter, std::less<>> fields;
  std::map<std::string, Handler, std::less<>> handlers;
};

template <class T>
class ComponentType {
 public:
  explicit ComponentType(ComponentInfo& info) : info_(info) {}

  // A field a scene file may set, with the member's own type.
  template <class M, class Owner>
  ComponentType& field(const std::string& name, M Owner::*member) {
    static_assert(std::is_base_of_v<Owner, T>);
    info_.fields[name] = [member](Component& c, const nlohmann::json& j) {
      return readField(j, static_cast<Owner&>(static_cast<T&>(c)).*member);
    };
    return *this;
  }

  // A field with its own setter, for values that need more than a copy.
  ComponentType& field(const std::string& name,
                       std::function<std::string(T&, const nlohmann::json&)> set) {
    info_.fields[name] = [set](Component& c, const nlohmann::json& j) {
      return set(static_cast<T&>(c), j);
    };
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
int ComponentType<T>::argAsInt(const MessageArg& arg) { return messageArgAsInt(arg); }
template <class T>
float ComponentType<T>::argAsFloat(const MessageArg& arg) { return messageArgAsFloat(arg); }
template <class T>
std::string ComponentType<T>::argAsString(const MessageArg& arg) { return messageArgAsString(arg); }

class ComponentRegistry {
 public:
  template <class T>
  ComponentType<T> add(const std::string& name) {
    static_assert(std::is_base_of_v<Component, T>);
    auto& info = types_[name];
    info.name = name;
    info.create = [] { return std::make_unique<T>(); };
    info.fields.clear();
    info.handlers.clear();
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
