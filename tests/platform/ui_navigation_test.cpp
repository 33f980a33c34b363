#include "platform/engine_harness.h"

namespace orbitrek::test {

class Navigation : public EngineTest {
 protected:
  void press(std::initializer_list<NavigationMove> moves, bool submit) {
    for (auto m : moves) engine_.input().addNavigation(m);
    if (submit) engine_.input().pressSubmit();
    frames(1);
  }
  std::string focused() { return engine_.focus() ? engine_.focus()->name() : "(none)"; }
  // What the controls sent to the menu, without its frame calls.
  static std::vector<std::string> sent() {
    std::vector<std::string> result;
    for (const auto& call : callsOf("Menu"))
      if (call.rfind("Set", 0) == 0) result.push_back(call);
    return result;
  }
};

TEST_F(Navigation, ArrowsAndTabMoveTheFocusAndEnterPressesIt) {
  load("Dialog");
  using M = NavigationMove;
  struct Step {
    std::initializer_list<NavigationMove> moves;
    const char* focus;
  } steps[] = {
      {{M::Right}, "Left"},  // nothing had the focus: the first control gets it
      {{M::Right}, "Middle"},  {{M::Right}, "Right"},  // past the button that is off
      {{M::Right}, "Right"},                           // nothing further right: it stays
      {{M::Down}, "Below"},    {{M::Up, M::Left}, "Middle"},
      {{M::Previous}, "Left"}, {{M::Previous}, "Below"},  // round the drawing order
      {{M::Next}, "Left"},
  };
  for (const auto& s : steps) {
    press(s.moves, false);
    EXPECT_EQ(focused(), s.focus);
  }
  press({}, true);
  EXPECT_EQ(sent(), (std::vector<std::string>{"SetText(Left)"}));
}

TEST_F(Navigation, AFocusedSliderMovesByATenthAndAnOpenDialogKeepsTheFocusInside) {
  load("Dialog");
  using M = NavigationMove;
  press({M::Previous}, false);  // the slider, last in drawing order
  ASSERT_EQ(focused(), "Below");
  press({M::Right, M::Right}, false);
  EXPECT_FLOAT_EQ(object("Below").get<Slider>()->value, 7);
  EXPECT_EQ(sent(), (std::vector<std::string>{"SetFloat(6)", "SetFloat(7)"}));

  // The dialog's backdrop shuts off everything below it, as it does for taps.
  object("Canvas/PanelFrage").setActive(true);
  recorded().clear();
  press({M::Up}, false);
  EXPECT_EQ(focused(), "ButtonJa");
  press({M::Right}, true);
  EXPECT_EQ(focused(), "ButtonNein");
  EXPECT_EQ(sent(), (std::vector<std::string>{"SetText(Nein)"}));
  press({M::Next, M::Next}, false);
  EXPECT_EQ(focused(), "ButtonNein");  // only the dialog's two buttons take turns
}

TEST_F(Navigation, EnterPressesOnlyAControlThatIsStillReachable) {
  load("Dialog");
  press({}, true);
  EXPECT_TRUE(sent().empty());  // nothing has the focus yet
  // A tap gives the focus; once a dialog covers the button, Enter leaves it alone.
  engine_.click(object("Canvas/Middle"));
  object("Canvas/PanelFrage").setActive(true);
  recorded().clear();
  press({}, true);
  EXPECT_TRUE(sent().empty());
}

}  // namespace orbitrek::test
