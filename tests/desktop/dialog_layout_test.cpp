// A question's answer buttons lie on its dialog box, not below it, in every
// menu that asks one, on a wide and a narrow screen.

#include <gtest/gtest.h>

#include "desktop/desktop_support.h"
#include "platform/game_object.h"
#include "platform/scene.h"
#include "platform/ui.h"

namespace orbitrek {
namespace {

using testing::SceneRig;

bool inside(const Rect& inner, const Rect& outer) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

TEST(DialogLayout, AnswerButtonsLieOnTheDialogBox) {
  for (const char* scene : {"MainMenu", "ShipMenu"}) {
    SceneRig rig(testing::builtInContent(), scene);
    ASSERT_TRUE(rig.loaded) << scene;
    Scene& s = rig.engine->scene();
    GameObject* box = s.findIncludingHidden("Canvas/PanelFrage/Panel");
    ASSERT_NE(box, nullptr) << scene;
    for (auto [w, h] :
         {std::pair{1280.0f, 720.0f}, std::pair{844.0f, 390.0f}, std::pair{600.0f, 800.0f}}) {
      const Rect panel = screenRectOf(*box, w, h);
      for (const char* button : {"Canvas/PanelFrage/ButtonJa", "Canvas/PanelFrage/ButtonNein"}) {
        GameObject* b = s.findIncludingHidden(button);
        ASSERT_NE(b, nullptr) << scene << " " << button;
        EXPECT_TRUE(inside(screenRectOf(*b, w, h), panel))
            << scene << " at " << w << "x" << h << ": " << button << " lies off the dialog box";
      }
    }
  }
}

}  // namespace
}  // namespace orbitrek
