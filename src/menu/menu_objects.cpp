// Finding and changing the objects of a menu scene. A scene that lacks an
// object the menu needs is a scene fault: the lookup writes one log line
// naming the object, and the menu goes on without that step.

#include "menu/button_menu.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/scene.h"
#include "platform/ui.h"

namespace orbitrek {

namespace {

constexpr std::string_view kWho = "ButtonMenu";

// The object's own label, or the first one below it (a button's caption).
Text* labelOf(GameObject* o) {
  if (!o) return nullptr;
  if (auto* own = o->get<Text>()) return own;
  for (size_t i = 0; i < o->childCount(); ++i)
    if (Text* below = labelOf(o->child(i))) return below;
  return nullptr;
}

void logMissing(Engine& engine, std::string_view what, std::string_view need) {
  engine.log().write(std::string(kWho) + ": the scene has no " + std::string(need) + " \"" +
                     std::string(what) + "\"");
}

}  // namespace

GameObject* ButtonMenu::object(std::string_view path) {
  GameObject* found = scene().findIncludingHidden(path);
  if (!found) logMissing(engine(), path, "object");
  return found;
}

GameObject* ButtonMenu::canvasChild(std::string_view path) {
  GameObject* canvas = object("Canvas");
  if (!canvas) return nullptr;
  GameObject* found = canvas->findChild(path);
  if (!found) logMissing(engine(), "Canvas/" + std::string(path), "object");
  return found;
}

Text* ButtonMenu::label(std::string_view path) {
  GameObject* o = object(path);
  if (!o) return nullptr;
  Text* text = labelOf(o);
  if (!text) logMissing(engine(), path, "label");
  return text;
}

void ButtonMenu::setText(std::string_view path, const std::string& text) {
  if (Text* t = label(path)) t->write(text);
}

void ButtonMenu::hide(std::string_view path) {
  if (GameObject* o = object(path)) o->setActive(false);
}

void ButtonMenu::setImage(std::string_view path, std::string_view sprite) {
  GameObject* o = object(path);
  if (!o) return;
  if (auto* image = o->get<Image>())
    image->sprite = std::string(sprite);
  else
    logMissing(engine(), path, "image");
}

void ButtonMenu::setImageColor(std::string_view path, Color color) {
  GameObject* o = object(path);
  if (!o) return;
  if (auto* image = o->get<Image>())
    image->color = color;
  else
    logMissing(engine(), path, "image");
}

void ButtonMenu::setTextColor(std::string_view path, Color color) {
  if (Text* t = label(path)) t->color = color;
}

void ButtonMenu::setInteractable(std::string_view path, bool interactable) {
  GameObject* o = object(path);
  if (!o) return;
  if (auto* button = o->get<Button>())
    button->interactable = interactable;
  else
    logMissing(engine(), path, "button");
}

void ButtonMenu::load(std::string_view sceneName) { engine().loadScene(sceneName); }

}  // namespace orbitrek
