#pragma once
// Finding the scene objects the flight code works on. The game goes on when
// one is missing (a scene fault): the lookup writes one log line naming the
// object and who wanted it, and the caller skips what it would have done.

#include <string>
#include <string_view>

#include "platform/game_object.h"
#include "platform/scene.h"
#include "platform/ui.h"

namespace orbitrek {

class Texts;

// An object by name or path from the scene's root; hidden ones are found
// too, so that a panel the scene starts hidden can be shown.
GameObject* lookUp(const Scene& scene, std::string_view nameOrPath, std::string_view who);
// An object by path below `parent` (hidden ones included); null and no log
// line when `parent` itself is missing, since that was logged already.
GameObject* lookUpBelow(GameObject* parent, std::string_view path, std::string_view who);

// A component of an object found as lookUp finds it; an object without one
// is logged too.
void logMissingComponent(const GameObject& object, std::string_view who);
template <class T>
T* lookUpComponent(const Scene& scene, std::string_view nameOrPath, std::string_view who) {
  GameObject* object = lookUp(scene, nameOrPath, who);
  if (!object) return nullptr;
  T* found = object->get<T>();
  if (!found) logMissingComponent(*object, who);
  return found;
}

// The text label of an object: its own, or the first one below it (a
// button's caption).
Text* labelOf(GameObject* object);

// Each does nothing on a missing object.
void setText(GameObject* object, const std::string& text);
void setText(Text* label, std::string_view text);
// The same with a whole number, written only when it reads differently:
// the HUD's counts are set every step and seldom change.
void setNumber(Text* label, int number);
void setActive(GameObject* object, bool active);
// Gives the label a text by key: it shows that text now and follows the
// player's controls when they change.
void setTextKey(GameObject* object, std::string_view key, const Texts& texts);

}  // namespace orbitrek
