/*
 * Decides which controls the focus can reach and where it moves next. navigableControls walks the
 * scene tree and gathers them in drawing order; moveFocus takes such a list and steps through it
 * or compares screen positions. Neither keeps any state, so the caller holds the focus and passes
 * it in again.
 */
#include "platform/ui_navigation.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/game_object.h"
#include "platform/scene.h"
#include "platform/ui.h"

namespace orbitrek {

namespace {

// The first component found decides: a disabled button rules the object out even if it also has a
// toggle.
bool isControl(const GameObject& o) {
  if (auto* b = o.get<Button>()) return b->interactable;
  if (auto* t = o.get<Toggle>()) return t->interactable;
  if (auto* s = o.get<Slider>()) return s->interactable;
  return false;
}

// A button with no bindings over at least half the screen only catches taps.
bool isBackdrop(const GameObject& o, float w, float h) {
  auto* b = o.get<Button>();
  if (!b || !b->onClick.empty()) return false;
  Rect r = screenRectOf(o, w, h);
  return r.w * r.h >= 0.5f * w * h;
}

Vec2 centreOf(const GameObject& o, float w, float h) {
  Rect r = screenRectOf(o, w, h);
  return {r.x + r.w / 2, r.y + r.h / 2};
}

}  // namespace

std::vector<GameObject*> navigableControls(Scene& scene, float w, float h) {
  std::vector<GameObject*> controls;
  auto visit = [&](auto&& self, GameObject& o) -> void {
    // An inactive object hides its whole subtree, since the walk does not go on to its children.
    if (!o.activeSelf()) return;
    if (isOnCanvas(o)) {
      // Tested before isControl, because a backdrop is a button too and would otherwise take the
      // focus. The walk goes on into its children and later siblings, so the dialog's own buttons
      // are still collected.
      if (isBackdrop(o, w, h))
        controls.clear();  // nothing below it can be reached
      else if (isControl(o))
        controls.push_back(&o);
    }
    for (size_t i = 0; i < o.childCount(); ++i) self(self, *o.child(i));
  };
  visit(visit, scene.root());
  return controls;
}

GameObject* moveFocus(const std::vector<GameObject*>& controls, GameObject* current,
                      NavigationMove move, float w, float h) {
  if (controls.empty()) return nullptr;
  auto at = std::find(controls.begin(), controls.end(), current);
  // This also covers a null focus and one that has left the list; past this point `current` is an
  // element of it and can be dereferenced.
  if (at == controls.end())
    return move == NavigationMove::Previous ? controls.back() : controls.front();
  if (move == NavigationMove::Next) return ++at == controls.end() ? controls.front() : *at;
  if (move == NavigationMove::Previous) return at == controls.begin() ? controls.back() : *(at - 1);

  // Screen y grows downwards.
  Vec2 dir = move == NavigationMove::Up     ? Vec2{0, -1}
             : move == NavigationMove::Down ? Vec2{0, 1}
             : move == NavigationMove::Left ? Vec2{-1, 0}
                                            : Vec2{1, 0};
  Vec2 from = centreOf(*current, w, h);
  GameObject* best = nullptr;
  float bestScore = std::numeric_limits<float>::max();
  for (GameObject* c : controls) {
    if (c == current) continue;
    Vec2 d = centreOf(*c, w, h) - from;
    float along = d.x * dir.x + d.y * dir.y;
    // A centre must lie more than one pixel ahead, which drops controls level with the current
    // one.
    if (along <= 1) continue;  // not that way
    // The cross product with a unit direction is the sideways distance. Moving right, a control
    // 100 ahead scores 100, while one 40 ahead and 50 aside scores 140 and loses.
    float across = std::fabs(d.x * dir.y - d.y * dir.x);
    // Straight ahead beats a nearer control far off to the side.
    float score = along + 2 * across;
    // On equal scores the control drawn earlier stays chosen.
    if (score < bestScore) {
      bestScore = score;
      best = c;
    }
  }
  // With nothing that way the focus stays put; directions do not wrap round.
  return best ? best : current;
}

}  // namespace orbitrek
