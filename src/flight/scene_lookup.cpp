/*
 * Finds scene objects and changes their labels and visibility, tolerating a missing object
 * throughout. The lookups return null on a miss and the setters accept null, so callers can nest
 * the two unchecked. Plain text and numbers meet in one function that skips needless writes; text
 * by key bypasses it.
 */
#include "flight/scene_lookup.h"

#include <charconv>

#include "platform/engine.h"
#include "platform/texts.h"

namespace orbitrek {

namespace {

void logMissing(const Scene& scene, std::string_view what, std::string_view who) {
  scene.engine().log().write(std::string(who) + ": the scene has no object \"" + std::string(what) +
                             "\"");
}

}  // namespace

void logMissingComponent(const GameObject& object, std::string_view who) {
  object.scene().engine().log().write(std::string(who) + ": \"" + object.path() +
                                      "\" lacks the component it needs");
}

GameObject* lookUp(const Scene& scene, std::string_view nameOrPath, std::string_view who) {
  GameObject* found = scene.findIncludingHidden(nameOrPath);
  if (!found) logMissing(scene, nameOrPath, who);
  return found;
}

GameObject* lookUpBelow(GameObject* parent, std::string_view path, std::string_view who) {
  if (!parent) return nullptr;
  GameObject* found = parent->findChild(path);
  if (!found) logMissing(parent->scene(), parent->name() + "/" + std::string(path), who);
  return found;
}

// Searches depth first, so a caption nested deep in the first child wins over one directly on the
// second.
Text* labelOf(GameObject* object) {
  if (!object) return nullptr;
  if (auto* own = object->get<Text>()) return own;
  for (size_t i = 0; i < object->childCount(); ++i)
    if (Text* below = labelOf(object->child(i))) return below;
  return nullptr;
}

void setText(GameObject* object, const std::string& text) { setText(labelOf(object), text); }

void setText(Text* label, std::string_view text) {
  // Equal text is skipped only on a label without a key.
  if (label && (label->text != text || !label->key.empty())) label->write(std::string(text));
}

void setNumber(Text* label, int number) {
  // A 32-bit int needs at most 11 characters, as in -2147483648; to_chars adds no terminating
  // zero, hence the explicit length.
  char digits[16];
  const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
  setText(label, std::string_view(digits, static_cast<size_t>(end - digits)));
}

void setTextKey(GameObject* object, std::string_view key, const Texts& texts) {
  Text* label = labelOf(object);
  if (!label) return;
  label->key = std::string(key);
  label->text = texts.text(key);
}

void setActive(GameObject* object, bool active) {
  if (object) object->setActive(active);
}

}  // namespace orbitrek
