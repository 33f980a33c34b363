/*
 * Converts between JSON and typed component fields, turns message arguments into the type a
 * handler takes, and finds and creates registered component types. The setters and getters that
 * ComponentType stores pick a readField or fieldJson overload by the member's type. Each readField
 * returns "" on success and otherwise says what was expected, leaving its target unchanged. The
 * messageArgAs functions report no failure: what cannot be converted becomes 0 or "". To make a
 * component, look up its info with find() and pass that to create().
 */
#include "platform/component_registry.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/float_text.h"
#include "platform/game_object.h"

namespace orbitrek {

namespace {

// May leave out partly filled when a later element fails, so callers pass a local array and copy
// it only on success.
std::string readNumberArray(const nlohmann::json& j, float* out, size_t n, const char* expected) {
  if (!j.is_array() || j.size() != n) return expected;
  for (size_t i = 0; i < n; ++i) {
    if (!readFloat(j[i], out[i])) return expected;
  }
  return "";
}

}  // namespace

bool readFloat(const nlohmann::json& j, float& out) {
  if (!j.is_number()) return false;
  // A double beyond the float range has no float (converting it would be
  // undefined), so it is refused rather than turned into infinity.
  double d = j.get<double>();
  // The negated <= also refuses NaN, for which every ordered comparison is false.
  if (!(std::fabs(d) <= static_cast<double>(std::numeric_limits<float>::max()))) return false;
  out = static_cast<float>(d);
  return true;
}

std::string readField(const nlohmann::json& j, int& out) {
  // Unsigned values go first because is_number_integer() is true for them too:
  // 18446744073709551615 read as int64_t would become -1 and pass the range check below.
  if (j.is_number_unsigned()) {
    if (j.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int>::max()))
      return "a 32-bit integer";
    out = static_cast<int>(j.get<uint64_t>());
    return "";
  }
  if (j.is_number_integer()) {
    auto v = j.get<int64_t>();
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
      return "a 32-bit integer";
    out = static_cast<int>(v);
    return "";
  }
  // 3.0 is accepted as 3; 3.5 is not an integer.
  if (j.is_number_float()) {
    double d = j.get<double>();
    if (std::floor(d) == d && std::fabs(d) < 2147483647.0) {
      out = static_cast<int>(d);
      return "";
    }
  }
  return "an integer";
}

std::string readField(const nlohmann::json& j, float& out) {
  if (!j.is_number()) return "a number";
  // Reached with a number such as 1e39, so the message names the range instead of the type.
  if (!readFloat(j, out)) return "a number a float can hold (within 3.4e38 either way)";
  return "";
}

std::string readField(const nlohmann::json& j, double& out) {
  if (!j.is_number()) return "a number";
  out = j.get<double>();
  return "";
}

std::string readField(const nlohmann::json& j, bool& out) {
  if (!j.is_boolean()) return "true or false";
  out = j.get<bool>();
  return "";
}

std::string readField(const nlohmann::json& j, std::string& out) {
  if (!j.is_string()) return "a string";
  out = j.get<std::string>();
  return "";
}

std::string readField(const nlohmann::json& j, Vec2& out) {
  float v[2];
  auto err = readNumberArray(j, v, 2, "an array of 2 numbers");
  if (err.empty()) out = {v[0], v[1]};
  return err;
}

std::string readField(const nlohmann::json& j, Vec3& out) {
  // [x, y] leaves z at 0: scene files mostly give 2D positions.
  if (j.is_array() && j.size() == 2) {
    float v[2];
    auto err = readNumberArray(j, v, 2, "an array of 2 or 3 numbers");
    if (err.empty()) out = {v[0], v[1], 0};
    return err;
  }
  float v[3];
  auto err = readNumberArray(j, v, 3, "an array of 2 or 3 numbers");
  if (err.empty()) out = {v[0], v[1], v[2]};
  return err;
}

std::string readField(const nlohmann::json& j, Color& out) {
  const char* expected = "an array [r, g, b] or [r, g, b, a] of numbers 0 to 255";
  if (!j.is_array() || (j.size() != 3 && j.size() != 4)) return expected;
  // Alpha starts at 255, so [255, 128, 0] reads as an opaque colour.
  float v[4] = {255, 255, 255, 255};
  for (size_t i = 0; i < j.size(); ++i) {
    if (!readFloat(j[i], v[i]) || v[i] < 0 || v[i] > 255) return expected;
  }
  out = {v[0], v[1], v[2], v[3]};
  return "";
}

// Builds the whole list aside and moves it into out at the end, so one bad element leaves the old
// list intact. The element's own message is replaced by the one for the list.
template <class E>
static std::string readVector(const nlohmann::json& j, std::vector<E>& out, const char* expected) {
  if (!j.is_array()) return expected;
  std::vector<E> result(j.size());
  for (size_t i = 0; i < j.size(); ++i) {
    if (!readField(j[i], result[i]).empty()) return expected;
  }
  out = std::move(result);
  return "";
}

std::string readField(const nlohmann::json& j, std::vector<int>& out) {
  return readVector(j, out, "an array of integers");
}
std::string readField(const nlohmann::json& j, std::vector<float>& out) {
  return readVector(j, out, "an array of numbers");
}
std::string readField(const nlohmann::json& j, std::vector<std::string>& out) {
  return readVector(j, out, "an array of strings");
}
std::string readField(const nlohmann::json& j, std::vector<Vec2>& out) {
  return readVector(j, out, "an array of [x, y] points");
}

nlohmann::json fieldJson(int v) { return v; }
nlohmann::json fieldJson(float v) { return v; }
nlohmann::json fieldJson(double v) { return v; }
nlohmann::json fieldJson(bool v) { return v; }
nlohmann::json fieldJson(const std::string& v) { return v; }
// Braces around plain numbers make a JSON array, the same shape the Vec2 reader accepts.
nlohmann::json fieldJson(Vec2 v) { return {v.x, v.y}; }
nlohmann::json fieldJson(Vec3 v) { return {v.x, v.y, v.z}; }
nlohmann::json fieldJson(Color v) { return {v.r, v.g, v.b, v.a}; }
nlohmann::json fieldJson(const GameObject* o) {
  if (!o) return nullptr;
  return o->name();
}
nlohmann::json fieldJson(const Component* c) {
  if (!c) return nullptr;
  return c->gameObject().name();
}

int messageArgAsInt(const MessageArg& arg) {
  if (auto* i = std::get_if<int>(&arg)) return *i;
  if (auto* f = std::get_if<float>(&arg)) {
    // NaN and floats beyond the int range have no int value: 0 and the ends.
    if (!std::isfinite(*f)) return 0;
    // 2147483520 is the largest float below 2^31, as floats there are 128 apart; clamping to
    // 2147483647 would round up to 2^31, which int cannot hold. The cast drops the fraction: 2.9
    // gives 2, -2.9 gives -2.
    return static_cast<int>(std::clamp(*f, -2147483520.0f, 2147483520.0f));
  }
  if (auto* s = std::get_if<std::string>(&arg)) {
    try {
      // stoi reads the leading integer and ignores the rest, so "12abc" gives 12 and "2.9" gives
      // 2. It throws for text without a number or beyond int, which then reads as 0.
      return std::stoi(*s);
    } catch (...) {
      return 0;
    }
  }
  return 0;
}

float messageArgAsFloat(const MessageArg& arg) {
  if (auto* f = std::get_if<float>(&arg)) return *f;
  if (auto* i = std::get_if<int>(&arg)) return static_cast<float>(*i);
  if (auto* s = std::get_if<std::string>(&arg)) {
    try {
      return std::stof(*s);
    } catch (...) {
      return 0;
    }
  }
  return 0;
}

std::string messageArgAsString(const MessageArg& arg) {
  if (auto* s = std::get_if<std::string>(&arg)) return *s;
  if (auto* i = std::get_if<int>(&arg)) return std::to_string(*i);
  if (auto* f = std::get_if<float>(&arg)) {
    // The shortest text that reads back as the same float: "2.5", "0.1".
    return shortestFloatText(*f);
  }
  return "";
}

// The pointer stays valid while the registry lives, since adding types to a std::map does not move
// its entries.
const ComponentInfo* ComponentRegistry::find(std::string_view name) const {
  auto it = types_.find(name);
  return it == types_.end() ? nullptr : &it->second;
}

// Names come out in sorted order, as the map keeps them.
std::vector<std::string> ComponentRegistry::names() const {
  std::vector<std::string> result;
  for (const auto& [name, info] : types_) result.push_back(name);
  return result;
}

// The component keeps a pointer to info, not a copy, so info must outlive it; pass the entry from
// find(), not a temporary. Its owning object is not set here.
std::unique_ptr<Component> ComponentRegistry::create(const ComponentInfo& info) const {
  auto component = info.create();
  component->info_ = &info;
  return component;
}

}  // namespace orbitrek
