// The menu scenes' layout on every screen shape from 4:3 to 21:9: every
// control, panel, picture and label lies whole on the screen, no two
// controls overlap and no title lies under a control, so a tap always
// reaches the button it is aimed at. Dialogs are checked on their own,
// opened. And every control's binding reaches an object that handles it.

#include <gtest/gtest.h>
#include <vector>

#include "menu_sim.h"
#include "platform/screen_shapes.h"

namespace orbitrek::test {
namespace {

// Any one of the three components makes an object a control. The backdrop has to be left out by
// name, since it would overlap every button of its dialog.
bool isControl(const GameObject& o) {
  if (o.name() == "Blocker") return false;  // a dialog's dimmed backdrop, deliberately full-screen
  auto* b = o.get<Button>();
  return b || o.get<Toggle>() || o.get<Slider>();
}

// An inactive object hides its whole subtree from the walk, so closed dialogs don't count against
// the canvas. A control inside another control is collected as well; checkLayer excuses such
// pairs.
void collectControls(GameObject& o, std::vector<GameObject*>& out) {
  if (!o.activeSelf()) return;
  if (isControl(o)) out.push_back(&o);
  for (size_t i = 0; i < o.childCount(); ++i) collectControls(*o.child(i), out);
}

void collectLabels(GameObject& o, std::vector<GameObject*>& out) {
  if (!o.activeSelf()) return;
  // Both components are needed: the text makes it a label, the rect transform gives it a place to
  // measure.
  if (o.get<Text>() && o.get<RectTransform>()) out.push_back(&o);
  for (size_t i = 0; i < o.childCount(); ++i) collectLabels(*o.child(i), out);
}

// Panels and pictures: everything laid out on the canvas.
void collectPlaced(GameObject& o, std::vector<GameObject*>& out) {
  if (!o.activeSelf()) return;
  if (o.get<RectTransform>() && o.name() != "Blocker") out.push_back(&o);
  for (size_t i = 0; i < o.childCount(); ++i) collectPlaced(*o.child(i), out);
}

// The comparisons are strict, so rectangles that merely touch don't overlap: with a from 0 to 100
// and b starting at 100, 100 < 100 is false.
bool overlap(const Rect& a, const Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// The walk starts at the parent, so an object is not below itself. Callers that mean "the same or
// below" have to compare the pointers too.
bool isBelow(const GameObject* o, const GameObject* ancestor) {
  for (const GameObject* p = o->parent(); p; p = p->parent())
    if (p == ancestor) return true;
  return false;
}

bool onScreen(const Rect& r, const ScreenShape& s) {
  // Half a unit of slack absorbs rounding in the computed rectangles: on a width of 1280 a right
  // edge at 1280.4 passes and one at 1280.6 fails.
  const float e = 0.5f;
  return r.x >= -e && r.y >= -e && r.x + r.w <= s.width + e && r.y + r.h <= s.height + e;
}

// Checks whatever is active under the layer at one screen shape, in three passes: controls against
// the screen and each other, every placed part against the screen, then free-standing labels
// against the controls.
void checkLayer(GameObject& layer, const ScreenShape& s) {
  std::vector<GameObject*> controls;
  collectControls(layer, controls);
  // Without a control the pair checks would pass having tested nothing, so an empty layer is a
  // failure. It ends this call only; the caller goes on with the next layer.
  ASSERT_FALSE(controls.empty()) << layer.path();
  for (size_t i = 0; i < controls.size(); ++i) {
    Rect a = screenRectOf(*controls[i], s.width, s.height);
    EXPECT_TRUE(onScreen(a, s)) << controls[i]->path() << " leaves the screen";
    // Starting at i + 1 takes each pair once and never compares a control with itself.
    for (size_t j = i + 1; j < controls.size(); ++j) {
      // A control nested in another is meant to lie on it, whichever of the two comes first in the
      // list.
      if (isBelow(controls[j], controls[i]) || isBelow(controls[i], controls[j])) continue;
      EXPECT_FALSE(overlap(a, screenRectOf(*controls[j], s.width, s.height)))
          << controls[i]->path() << " overlaps " << controls[j]->path();
    }
  }
  std::vector<GameObject*> placed;
  collectPlaced(layer, placed);
  for (GameObject* part : placed)
    EXPECT_TRUE(onScreen(screenRectOf(*part, s.width, s.height), s))
        << part->path() << " is cut off";
  std::vector<GameObject*> labels;
  collectLabels(layer, labels);
  for (GameObject* label : labels) {
    const Rect r = screenRectOf(*label, s.width, s.height);
    // A label of its own (a title, a hint) keeps clear of every control.
    bool onControl = false;
    // A button's caption lies on its button by design. The pointer comparison covers an object
    // that carries both the text and the control.
    for (GameObject* control : controls)
      onControl = onControl || control == label || isBelow(label, control);
    if (onControl) continue;
    // A control parented under the label is exempt too, for the same reason as nested controls.
    for (GameObject* control : controls)
      EXPECT_FALSE(!isBelow(control, label) &&
                   overlap(r, screenRectOf(*control, s.width, s.height)))
          << label->path() << " lies under " << control->path();
  }
}

// One loaded scene serves all shapes, because the rectangles are computed from the width and
// height passed in and not from a real window.
TEST(MenuLayout, ControlsFitEveryScreenShapeAndDoNotOverlap) {
  for (const char* scene : {"MainMenu", "ShipMenu", "Levels", "Info", "Hilfe", "Einstellungen"}) {
    SCOPED_TRACE(scene);
    MenuSim m({.scene = scene});
    GameObject& canvas = m.at("Canvas");
    // The canvas children that are inactive after loading are taken as the dialogs. The list is
    // made before any of them is opened, so it stays the same for every shape.
    std::vector<GameObject*> dialogs;
    for (size_t i = 0; i < canvas.childCount(); ++i)
      if (!canvas.child(i)->activeSelf()) dialogs.push_back(canvas.child(i));
    for (const ScreenShape& shape : kScreenShapes) {
      SCOPED_TRACE(shape.name());
      checkLayer(canvas, shape);
      for (GameObject* dialog : dialogs) {
        SCOPED_TRACE(dialog->name());
        // Opened only for its own check and closed again at once; left open, it would be measured
        // against the canvas controls at the next shape.
        dialog->setActive(true);
        checkLayer(*dialog, shape);
        dialog->setActive(false);
      }
    }
  }
}

// A component may have no info, so that is tested before its handlers are searched. One component
// with the method is enough.
bool handles(const GameObject& target, const std::string& method) {
  for (const auto& c : target.components())
    if (c->info() && c->info()->handlers.contains(method)) return true;
  return false;
}

// Unlike the layout walks, this one also enters inactive objects, so the buttons of closed dialogs
// are checked without opening them.
void checkBindings(GameObject& o, Scene& scene) {
  std::vector<UiBinding> bindings;
  if (auto* b = o.get<Button>()) bindings = b->onClick;
  if (auto* t = o.get<Toggle>()) bindings = t->onValueChanged;
  if (auto* s = o.get<Slider>()) bindings = s->onValueChanged;
  for (const UiBinding& binding : bindings) {
    // A binding may point at a panel that is still hidden, which must not count as missing.
    GameObject* target = scene.findIncludingHidden(binding.object);
    if (!target) {
      ADD_FAILURE() << o.path() << " is bound to a missing object " << binding.object;
      continue;
    }
    EXPECT_TRUE(handles(*target, binding.method))
        << o.path() << ": " << binding.object << " has no handler " << binding.method;
  }
  for (size_t i = 0; i < o.childCount(); ++i) checkBindings(*o.child(i), scene);
}

TEST(MenuBindings, EveryControlReachesAHandler) {
  for (const char* scene : {"MainMenu", "ShipMenu", "Levels", "Info", "Hilfe", "Einstellungen"}) {
    SCOPED_TRACE(scene);
    MenuSim m({.scene = scene});
    checkBindings(m.scene().root(), m.scene());
  }
}

}  // namespace
}  // namespace orbitrek::test
