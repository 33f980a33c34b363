// Messages sent by method name, and the controls that send them: buttons,
// toggles and sliders.

#include <gmock/gmock.h>

#include "platform/engine_harness.h"
#include "platform/ui.h"

namespace orbitrek::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Loading comes first and the clears after it, so every test starts with empty lists and can
// compare them whole, whatever the load itself recorded or logged.
class Messages : public EngineTest {
 protected:
  Messages() {
    load("Messages");
    recorded().clear();
    log_.clear();
  }
};

// Conversion depends on what the handler takes, not on what was sent. For SetInt a float loses its
// fraction towards zero, so 2.9 gives 2 and -2.9 gives -2, not -3. Text that is no number and an
// empty argument both give 0, while SetText turns an empty argument into empty text. Ping takes
// nothing, so its 12 is dropped.
TEST_F(Messages, EveryReceiverOnTheObjectGetsTheArgumentConverted) {
  struct Case {
    const char* method;
    MessageArg arg;
    const char* heard;
  };
  const Case cases[] = {
      {"SetInt", 7, "SetInt(7)"},
      {"SetInt", 2.9f, "SetInt(2)"},
      {"SetInt", -2.9f, "SetInt(-2)"},
      {"SetInt", std::string("42"), "SetInt(42)"},
      {"SetInt", std::string("x"), "SetInt(0)"},
      {"SetInt", MessageArg{}, "SetInt(0)"},
      {"SetFloat", 3, "SetFloat(3)"},
      {"SetFloat", 0.25f, "SetFloat(0.25)"},
      {"SetFloat", std::string("2.5"), "SetFloat(2.5)"},
      {"SetFloat", MessageArg{}, "SetFloat(0)"},
      {"SetText", std::string("Hallo"), "SetText(Hallo)"},
      {"SetText", 5, "SetText(5)"},
      {"SetText", 2.5f, "SetText(2.5)"},
      {"SetText", 0.1f, "SetText(0.1)"},
      {"SetText", MessageArg{}, "SetText()"},
      {"Ping", 12, "Ping"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.heard);
    recorded().clear();
    // No frame runs here: send calls the handlers before it returns, so the calls can be read
    // straight away.
    engine_.send(object("Receiver"), c.method, c.arg);
    // Both Recorders, in their order on the object; the sprite in between has no handlers.
    EXPECT_THAT(recorded(),
                ElementsAre(std::string("R1:") + c.heard, std::string("R2:") + c.heard));
  }
  // A failed conversion such as "x" to 0 is silent; the log stays empty over all the cases.
  EXPECT_THAT(log_.lines(), IsEmpty());
}

TEST_F(Messages, NoReceiverIsLoggedWithOneLine) {
  engine_.send(object("Plain"), "SchildOn");
  // The Recorder registers its handler as "SetInt"; the C++ method's own name, setInt, does not
  // reach it.
  engine_.send(object("Receiver"), "setInt", 3);  // names are exact
  ASSERT_EQ(log_.lines().size(), 2u);
  EXPECT_THAT(log_.lines()[0], HasSubstr("SchildOn"));
  EXPECT_THAT(log_.lines()[0], HasSubstr("Plain"));
  EXPECT_THAT(log_.lines()[1], HasSubstr("setInt"));
  EXPECT_THAT(log_.lines()[1], HasSubstr("Receiver"));
  EXPECT_THAT(recorded(), IsEmpty());
}

// Bindings fire one after another, and each reaches both Recorders before the next begins, hence
// R1, R2, R1, R2 and not all of R1's calls first.
TEST_F(Messages, AButtonClickFiresItsBindingsWithTheirArguments) {
  EXPECT_TRUE(engine_.click(object("Canvas/ButtonGo")));
  EXPECT_THAT(recorded(),
              ElementsAre("R1:SetInt(3)", "R2:SetInt(3)", "R1:SetText(hi)", "R2:SetText(hi)",
                          "R1:SetFloat(0.25)", "R2:SetFloat(0.25)", "R1:Ping", "R2:Ping"));
  EXPECT_EQ(engine_.focus(), &object("Canvas/ButtonGo"));
}

// A refused click or slide returns false and leaves no trace: isOn stays false, the slider stays
// at 0.5, and nothing is sent or logged.
TEST_F(Messages, InactiveOrNonInteractableControlsDoNothing) {
  EXPECT_FALSE(engine_.click(object("Canvas/ButtonOff")));
  EXPECT_FALSE(engine_.click(object("ButtonHidden")));  // its panel is hidden
  EXPECT_FALSE(engine_.click(object("Plain")));         // not a control
  object("Canvas/ButtonGo").setActive(false);
  EXPECT_FALSE(engine_.click(object("ButtonGo")));
  object("Canvas/ToggleSound").get<Toggle>()->interactable = false;
  EXPECT_FALSE(engine_.click(object("Canvas/ToggleSound")));
  EXPECT_FALSE(object("Canvas/ToggleSound").get<Toggle>()->isOn);
  object("Canvas/SliderVolume").get<Slider>()->interactable = false;
  EXPECT_FALSE(engine_.slide(object("Canvas/SliderVolume"), 1));
  EXPECT_FLOAT_EQ(object("Canvas/SliderVolume").get<Slider>()->value, 0.5f);
  EXPECT_FALSE(engine_.slide(object("Canvas/ButtonOff"), 1));  // not a slider
  EXPECT_THAT(recorded(), IsEmpty());
  EXPECT_THAT(log_.lines(), IsEmpty());

  // The same button works as soon as its panel is shown, without a frame in between, so only the
  // hidden parent had stopped it.
  object("PanelHidden").setActive(true);
  EXPECT_TRUE(engine_.click(object("ButtonHidden")));
  EXPECT_THAT(recorded(), ElementsAre("R1:Ping", "R2:Ping"));
}

// The click still counts as done and returns true. The one log line names both the missing target
// and the button that holds the binding.
TEST_F(Messages, ABindingToAMissingObjectIsLoggedAndTheOthersStillFire) {
  EXPECT_TRUE(engine_.click(object("Canvas/ButtonLost")));
  ASSERT_EQ(log_.lines().size(), 1u);
  EXPECT_THAT(log_.lines()[0], HasSubstr("Nowhere"));
  EXPECT_THAT(log_.lines()[0], HasSubstr("Canvas/ButtonLost"));
  EXPECT_THAT(recorded(), ElementsAre("R1:Ping", "R2:Ping"));
}

// The state flips before the bindings fire, so they pass the new state: the first click turns it
// on and sends 1, the second sends 0.
TEST_F(Messages, AToggleFlipsAndPassesOneOrZero) {
  GameObject& toggle = object("Canvas/ToggleSound");
  EXPECT_TRUE(engine_.click(toggle));
  EXPECT_TRUE(toggle.get<Toggle>()->isOn);
  EXPECT_TRUE(engine_.click(toggle));
  EXPECT_FALSE(toggle.get<Toggle>()->isOn);
  // A binding with an argument of its own keeps it.
  EXPECT_THAT(recorded(), ElementsAre("R1:SetInt(1)", "R2:SetInt(1)", "R1:SetText(fixed)",
                                      "R2:SetText(fixed)", "R1:SetInt(0)", "R2:SetInt(0)",
                                      "R1:SetText(fixed)", "R2:SetText(fixed)"));
}

// Bindings hear the value the slider ends up with, not the one asked for: 5 on the volume slider
// is stored and sent as 1. The level slider runs from 1 to 5, so asking for 0 gives 1. A clamped
// request still returns true.
TEST_F(Messages, ASliderClampsItsValue) {
  struct Case {
    const char* slider;
    float asked;
    float value;
    const char* heard;
  };
  const Case cases[] = {
      {"Canvas/SliderVolume", 0.75f, 0.75f, "SetFloat(0.75)"},
      {"Canvas/SliderVolume", 5, 1, "SetFloat(1)"},
      {"Canvas/SliderVolume", -3, 0, "SetFloat(0)"},
      {"Canvas/SliderLevel", 2.6f, 3, "SetInt(3)"},  // whole numbers round
      {"Canvas/SliderLevel", 9, 5, "SetInt(5)"},
      {"Canvas/SliderLevel", 0, 1, "SetInt(1)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.slider << " " << c.asked);
    recorded().clear();
    EXPECT_TRUE(engine_.slide(object(c.slider), c.asked));
    EXPECT_FLOAT_EQ(object(c.slider).get<Slider>()->value, c.value);
    EXPECT_THAT(recorded(),
                ElementsAre(std::string("R1:") + c.heard, std::string("R2:") + c.heard));
  }
}

}  // namespace
}  // namespace orbitrek::test
