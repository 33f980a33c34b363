// The engine's own component types and the scene-file fields each takes.

#include <cmath>
#include <cstdio>

#include "platform/audio.h"
#include "platform/component_registry.h"
#include "platform/physics.h"
#include "platform/ui.h"
#include "platform/world_limits.h"

namespace orbitrek {

namespace {

std::string number(float v) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", static_cast<double>(v));
  return text;
}

// The physics fields keep to what Box2D accepts (platform/world_limits.h).
template <class C>
std::function<std::string(C&, const nlohmann::json&)> numberFrom(float C::*member, float lo,
                                                                 float hi) {
  // The member pointer and the limits are captured by value, because the returned reader is called
  // long after this function has ended. Like the other readers here, it returns "" once the value
  // is stored, or else a description of what was expected.
  return [member, lo, hi](C& c, const nlohmann::json& j) -> std::string {
    float v = 0;
    // Both limits are themselves allowed. The value goes into a local first, so a refused one
    // leaves the component's field as it was.
    if (!readFloat(j, v) || v < lo || v > hi)
      return "a number from " + number(lo) + " to " + number(hi);
    c.*member = v;
    return "";
  };
}

std::string readMass(Rigidbody2D& rb, const nlohmann::json& j) {
  float v = 0;
  // Zero is refused, unlike in numberFrom, whose lower limit is inclusive. Written as !(v > 0),
  // the test also turns down NaN, which v <= 0 would let through.
  if (!readFloat(j, v) || !(v > 0) || v > kMaxMass)
    return "a number above 0 and at most " + number(kMaxMass);
  rb.mass = v;
  return "";
}

std::string pointFault(Vec2 p) {
  // Each axis is tested by itself, and the limit itself is allowed. The test asks for the good
  // case, so NaN, for which every comparison is false, ends up with the fault text.
  if (std::fabs(p.x) <= kWorldExtent && std::fabs(p.y) <= kWorldExtent) return "";
  return "numbers within " + number(kWorldExtent) + " either way";
}

template <class C>
std::function<std::string(C&, const nlohmann::json&)> vectorWithin(Vec2 C::*member) {
  // Reads one [x, y] pair in two stages, first its form through readField, then its range through
  // pointFault. The component is written only when both have passed.
  return [member](C& c, const nlohmann::json& j) -> std::string {
    Vec2 v;
    auto err = readField(j, v);
    if (err.empty()) err = pointFault(v);
    // rfind with position 0 is a starts-with test. A message that already speaks of an array is
    // passed on; the text from pointFault, which starts with "numbers within", becomes "an array
    // of 2 numbers within ... either way".
    if (!err.empty()) return err.rfind("an array", 0) == 0 ? err : "an array of 2 " + err;
    c.*member = v;
    return "";
  };
}

template <class C>
std::function<std::string(C&, const nlohmann::json&)> pointsWithin(std::vector<Vec2> C::*member) {
  return [member](C& c, const nlohmann::json& j) -> std::string {
    std::vector<Vec2> points;
    // Filled apart from the component, so one bad point refuses the whole list and the old points
    // stay.
    auto err = readField(j, points);
    if (!err.empty()) return err;
    for (Vec2 p : points)
      if (!pointFault(p).empty())
        return "an array of [x, y] points within " + number(kWorldExtent) + " either way";
    c.*member = std::move(points);
    return "";
  };
}

std::string readBodyType(Rigidbody2D& rb, const nlohmann::json& j) {
  std::string s;
  if (!readField(j, s).empty()) return "\"dynamic\", \"kinematic\" or \"static\"";
  // The match is exact and case counts: "Dynamic" is refused. The words must stay the same as
  // those in bodyTypeJson, or a written value could not be read back.
  if (s == "dynamic")
    rb.bodyType = BodyType::Dynamic;
  else if (s == "kinematic")
    rb.bodyType = BodyType::Kinematic;
  else if (s == "static")
    rb.bodyType = BodyType::Static;
  else
    return "\"dynamic\", \"kinematic\" or \"static\"";
  return "";
}

nlohmann::json bodyTypeJson(const Rigidbody2D& rb) {
  switch (rb.bodyType) {
    case BodyType::Dynamic: return "dynamic";
    case BodyType::Kinematic: return "kinematic";
    case BodyType::Static: return "static";
  }
  // Reached only when the field holds none of the three named values; the result is then a JSON
  // null.
  return nullptr;
}

// The form readBindings reads.
nlohmann::json bindingsJson(const std::vector<UiBinding>& bindings) {
  // Made an array from the start: a default json is null, so an empty list would come out as null,
  // which readBindings refuses, instead of [].
  nlohmann::json array = nlohmann::json::array();
  for (const UiBinding& b : bindings) {
    nlohmann::json j = {{"object", b.object}, {"method", b.method}};
    // An argument that is none of these three types gets no "arg" key. readBindings takes a
    // binding without that key and leaves its argument empty, and fireBinding then sends the
    // control's value.
    if (auto* i = std::get_if<int>(&b.arg))
      j["arg"] = *i;
    else if (auto* f = std::get_if<float>(&b.arg))
      j["arg"] = *f;
    else if (auto* t = std::get_if<std::string>(&b.arg))
      j["arg"] = *t;
    array.push_back(std::move(j));
  }
  return array;
}

// [{"object": PATH, "method": NAME, "arg": VALUE}, ...]
std::string readBindings(std::vector<UiBinding>& out, const nlohmann::json& j) {
  const char* expected = "an array of {\"object\": PATH, \"method\": NAME, \"arg\": VALUE}";
  if (!j.is_array()) return expected;
  // Collected apart from `out`, which is replaced only at the end. One faulty entry therefore
  // refuses the whole list and keeps the old bindings; an empty array is accepted and clears them.
  std::vector<UiBinding> result;
  for (const auto& b : j) {
    // The order of the tests matters: on a const json, operator[] with a key that is not there is
    // undefined behaviour, so contains comes first, and is_object before both.
    if (!b.is_object() || !b.contains("object") || !b["object"].is_string() ||
        !b.contains("method") || !b["method"].is_string())
      return expected;
    UiBinding binding{b["object"].get<std::string>(), b["method"].get<std::string>(), {}};
    if (b.contains("arg")) {
      const auto& a = b["arg"];
      int asInt = 0;
      float asFloat = 0;
      // Integers are asked for first because is_number is true for them as well. So 3 arrives at
      // the handler as an int and 3.0 as a float.
      if (a.is_number_integer()) {
        if (!readField(a, asInt).empty()) return expected;
        binding.arg = asInt;
      } else if (a.is_number()) {
        if (!readFloat(a, asFloat)) return expected;
        binding.arg = asFloat;
      } else if (a.is_string())
        binding.arg = a.get<std::string>();
      else if (a.is_boolean())
        binding.arg = a.get<bool>() ? 1 : 0;
      else
        return expected;
    }
    // Unknown keys are refused, so a slip such as "args" is reported instead of the argument
    // quietly going missing.
    for (const auto& [key, value] : b.items())
      if (key != "object" && key != "method" && key != "arg") return expected;
    result.push_back(std::move(binding));
  }
  out = std::move(result);
  return "";
}

std::string readAlign(Text& t, const nlohmann::json& j) {
  std::string s;
  // The || makes sure that s is compared only after readField has filled it. Text::align stays a
  // string, so this check is what holds values from a scene file to the three words.
  if (!readField(j, s).empty() || (s != "left" && s != "center" && s != "right"))
    return "\"left\", \"center\" or \"right\"";
  t.align = s;
  return "";
}

template <class C>
void colliderFields(ComponentType<C> type) {
  // The handle is taken by value while callers go on adding fields to their own, so this relies on
  // copies of a ComponentType adding to the same registered type.
  type.field("isTrigger", &C::isTrigger)
      .field("offset", vectorWithin<C>(&C::offset))
      .field("friction", numberFrom<C>(&C::friction, 0, kMaxBodyFactor))
      .field("bounciness", numberFrom<C>(&C::bounciness, 0, kMaxBodyFactor))
      .reads("offset", &C::offset)
      .reads("friction", &C::friction)
      .reads("bounciness", &C::bounciness);
}

}  // namespace

// Each add names a component type as scene files spell it, and the calls chained to it name its
// fields. A field given as a member pointer stands alone; one with its own reader function is
// paired with a reads call under the same name, which supplies the value for the way out. Keep the
// pair together when adding such a field.
void registerEngineComponents(ComponentRegistry& r) {
  // gravityScale may be negative, down to the mirror of its upper limit, so a body can be made to
  // fall upwards; the two drags start at 0.
  r.add<Rigidbody2D>("Rigidbody2D")
      .field("bodyType",
             std::function<std::string(Rigidbody2D&, const nlohmann::json&)>(readBodyType))
      .field("mass", std::function<std::string(Rigidbody2D&, const nlohmann::json&)>(readMass))
      .field("gravityScale",
             numberFrom(&Rigidbody2D::gravityScale, -kMaxBodyFactor, kMaxBodyFactor))
      .field("drag", numberFrom(&Rigidbody2D::drag, 0, kMaxBodyFactor))
      .field("angularDrag", numberFrom(&Rigidbody2D::angularDrag, 0, kMaxBodyFactor))
      .field("fixedRotation", &Rigidbody2D::fixedRotation)
      .reads("bodyType", std::function<nlohmann::json(const Rigidbody2D&)>(bodyTypeJson))
      .reads("mass", &Rigidbody2D::mass)
      .reads("gravityScale", &Rigidbody2D::gravityScale)
      .reads("drag", &Rigidbody2D::drag)
      .reads("angularDrag", &Rigidbody2D::angularDrag);

  auto box = r.add<BoxCollider2D>("BoxCollider2D");
  // The fields common to all four colliders come from colliderFields; only the shape's own field
  // is added here and for the three below.
  colliderFields(box);
  box.field("size", vectorWithin(&BoxCollider2D::size)).reads("size", &BoxCollider2D::size);
  auto circle = r.add<CircleCollider2D>("CircleCollider2D");
  colliderFields(circle);
  circle.field("radius", numberFrom(&CircleCollider2D::radius, 0, kWorldExtent))
      .reads("radius", &CircleCollider2D::radius);
  auto polygon = r.add<PolygonCollider2D>("PolygonCollider2D");
  colliderFields(polygon);
  // Polygon and edge points share one reader, so both are held to kWorldExtent on each axis.
  polygon.field("points", pointsWithin(&PolygonCollider2D::points))
      .reads("points", &PolygonCollider2D::points);
  auto edge = r.add<EdgeCollider2D>("EdgeCollider2D");
  colliderFields(edge);
  edge.field("points", pointsWithin(&EdgeCollider2D::points))
      .reads("points", &EdgeCollider2D::points);

  // Drawing fields are plain member pointers without the range limits above, which are there for
  // the sake of Box2D.
  r.add<SpriteRenderer>("SpriteRenderer")
      .field("sprite", &SpriteRenderer::sprite)
      .field("color", &SpriteRenderer::color)
      .field("size", &SpriteRenderer::size)
      .field("order", &SpriteRenderer::order)
      .field("flipX", &SpriteRenderer::flipX);
  r.add<Text>("Text")
      .field("text", &Text::text)
      .field("key", &Text::key)
      .field("fontSize", &Text::fontSize)
      .field("color", &Text::color)
      .field("align", std::function<std::string(Text&, const nlohmann::json&)>(readAlign))
      .reads("align", &Text::align);
  r.add<Image>("Image")
      .field("sprite", &Image::sprite)
      .field("color", &Image::color)
      .field("fillAmount", &Image::fillAmount);
  // The lambdas bridge a gap: a field reader is handed the whole component, whereas readBindings
  // and bindingsJson work on the list of bindings alone, and so serve buttons, toggles and sliders
  // alike.
  r.add<Button>("Button")
      .field("interactable", &Button::interactable)
      .field("onClick",
             std::function<std::string(Button&, const nlohmann::json&)>(
                 [](Button& b, const nlohmann::json& j) { return readBindings(b.onClick, j); }))
      .reads("onClick", std::function<nlohmann::json(const Button&)>(
                            [](const Button& b) { return bindingsJson(b.onClick); }));
  // Reading isOn only sets the starting state; the bindings in onValueChanged fire from
  // Engine::click.
  r.add<Toggle>("Toggle")
      .field("interactable", &Toggle::interactable)
      .field("isOn", &Toggle::isOn)
      .field("onValueChanged", std::function<std::string(Toggle&, const nlohmann::json&)>(
                                   [](Toggle& t, const nlohmann::json& j) {
                                     return readBindings(t.onValueChanged, j);
                                   }))
      .reads("onValueChanged", std::function<nlohmann::json(const Toggle&)>(
                                   [](const Toggle& t) { return bindingsJson(t.onValueChanged); }));
  // The three numbers are not checked against one another here. Engine::slide sorts min and max
  // before it clamps a new value.
  r.add<Slider>("Slider")
      .field("interactable", &Slider::interactable)
      .field("min", &Slider::min)
      .field("max", &Slider::max)
      .field("value", &Slider::value)
      .field("wholeNumbers", &Slider::wholeNumbers)
      .field("onValueChanged", std::function<std::string(Slider&, const nlohmann::json&)>(
                                   [](Slider& s, const nlohmann::json& j) {
                                     return readBindings(s.onValueChanged, j);
                                   }))
      .reads("onValueChanged", std::function<nlohmann::json(const Slider&)>(
                                   [](const Slider& s) { return bindingsJson(s.onValueChanged); }));
  r.add<ProgressBar>("ProgressBar")
      .field("value", &ProgressBar::value)
      .field("color", &ProgressBar::color);
  // playOnAwake is only a flag at this point. The engine looks at it once the scene or prefab is
  // built, and starts the source if its object is active.
  r.add<AudioSource>("AudioSource")
      .field("clip", &AudioSource::clip)
      .field("loop", &AudioSource::loop)
      .field("playOnAwake", &AudioSource::playOnAwake)
      .field("volume", &AudioSource::volume);
  r.add<Camera>("Camera")
      .field("orthographicSize", &Camera::orthographicSize)
      .field("viewport", &Camera::viewport)
      .field("depth", &Camera::depth)
      .field("background", &Camera::background);
  r.add<Canvas>("Canvas").field("sortOrder", &Canvas::sortOrder);
  r.add<RectTransform>("RectTransform")
      .field("anchorMin", &RectTransform::anchorMin)
      .field("anchorMax", &RectTransform::anchorMax)
      .field("pivot", &RectTransform::pivot)
      .field("position", &RectTransform::position)
      .field("size", &RectTransform::size);
}

}  // namespace orbitrek
