#include "flight/end_panel.h"

#include <deque>

#include "platform/engine.h"
#include "platform/scene.h"

namespace orbitrek {

GameObject* panelPart(GameObject* panel, std::string_view name, std::string_view who) {
  if (!panel) return nullptr;
  // Breadth first: a panel's own "TextTitel" comes before a sub-panel's.
  // The panels are small, and they are searched only when they open.
  std::deque<GameObject*> open;
  for (size_t i = 0; i < panel->childCount(); ++i) open.push_back(panel->child(i));
  while (!open.empty()) {
    GameObject* o = open.front();
    open.pop_front();
    if (o->name() == name) return o;
    for (size_t i = 0; i < o->childCount(); ++i) open.push_back(o->child(i));
  }
  panel->scene().engine().log().write(std::string(who) + ": the panel " + panel->path() +
                                      " has no \"" + std::string(name) + "\"");
  return nullptr;
}

Text* panelLabel(GameObject* panel, std::string_view name, std::string_view who) {
  GameObject* part = panelPart(panel, name, who);
  return part ? part->get<Text>() : nullptr;
}

}  // namespace orbitrek
