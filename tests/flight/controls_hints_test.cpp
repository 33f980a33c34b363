// The hints that name controls follow the device the player holds: the
// tutorial's task line and panels, the first level's shield and turbo
// tooltips, and the help page, in both languages.

#include <gtest/gtest.h>

#include "menu/menu_sim.h"
#include "platform/texts.h"
#include "progress/keys.h"

namespace orbitrek::test {
namespace {

TEST(ControlsHints, FollowTheDeviceInUse) {
  struct Case {
    const char* scene;
    int level;
    const char* language;
    const char* label;
    Controls controls;
    const char* text;
  };
  const Case cases[] = {
      {"Level0", 0, "en", "TextAufgabe", Controls::Touch,
       "Press left and right to start the lander"},
      {"Level0", 0, "en", "TextAufgabe", Controls::Keys,
       "Press the up arrow (or W) to start the lander"},
      {"Level0", 0, "de", "TextAufgabe", Controls::Pad,
       "Drücke den Stick nach oben, um zu starten"},
      {"Level0", 0, "en", "Anleitungen/PanelAnleitung0/Panel/Text2", Controls::Keys,
       "Hold the up arrow (or W) to fly up."},
      {"Level901", 901, "en", "PanelOberflaeche/ButtonSchild/Tooltip", Controls::Touch,
       "press here for shild on"},
      {"Level901", 901, "en", "PanelOberflaeche/ButtonSchild/Tooltip", Controls::Keys,
       "press 1 for shild on"},
      {"Level901", 901, "de", "PanelOberflaeche/ButtonTurbo/Tooltip", Controls::Pad,
       "Drücke B für den Turbo"},
      {"Hilfe", 0, "de", "PanelHilfe/ImageHilfe4/Text", Controls::Keys,
       "Drücke 1 oder klicke diesen Knopf, um ein Schutzschild einzuschalten"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.scene) + " " + c.label + " in " + c.language);
    MenuSim m(
        {.scene = c.scene, .ints = {{std::string(keys::kLevel), c.level}}, .lang = c.language});
    m.engine().setControls(c.controls);
    EXPECT_EQ(m.text(c.label), c.text);
    // Picking up another device switches the hint at once.
    m.engine().setControls(c.controls == Controls::Touch ? Controls::Keys : Controls::Touch);
    EXPECT_NE(m.text(c.label), c.text);
  }
}

TEST(ControlsHints, ASwitchLeavesWhatTheCodeWroteOnAKeyedLabel) {
  // Many losses clear the hangar's hint; a new device must not bring it back.
  MenuSim m({.scene = "ShipMenu", .ints = {{std::string(keys::kTod), 11}}});
  ASSERT_EQ(m.text("TextHilfe"), "");
  m.engine().setControls(Controls::Pad);
  EXPECT_EQ(m.text("TextHilfe"), "");
}

}  // namespace
}  // namespace orbitrek::test
