// SDL's events as the game sees them: the mouse is one finger, touches are
// fingers, a lifted finger or button is a tap, Escape and a pad's Back are
// the back key, 1 and 2 (or the pad's A and B) fire shield and turbo.

#include "desktop/input_reader.h"

#include <gtest/gtest.h>

#include "platform/log.h"

namespace orbitrek {
namespace {

// SDL_Event is a union whose motion and button members are separate structs, so the type decides
// which one is filled. Everything else stays zero: a motion event says nothing about held buttons,
// and `which` is not SDL's mark for a click made from a touch.
SDL_Event mouse(Uint32 type, int x, int y) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = x, e.motion.y = y;
  } else {
    e.button.button = SDL_BUTTON_LEFT, e.button.x = x, e.button.y = y;
  }
  return e;
}

// SDL gives a finger's place as fractions of the window, from 0 to 1, not in pixels. The id ties a
// later lift to the finger that went down.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id, e.tfinger.x = x, e.tfinger.y = y;
  return e;
}

// Repeat count and modifiers stay zero, so this is a first press without Shift; a test that needs
// either sets it on the returned event.
SDL_Event key(SDL_Scancode code) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.scancode = code;
  return e;
}

TEST(InputReader, TheDeviceLastPickedUpNamesTheControls) {
  Log log;
  InputReader reader(log);
  EXPECT_EQ(reader.controls(), Controls::Keys);  // a desktop starts with the keyboard
  SDL_Event pad{};
  pad.type = SDL_CONTROLLERBUTTONDOWN;
  pad.cbutton.button = SDL_CONTROLLER_BUTTON_A;
  // An axis runs from -32768 to 32767. The drift of 3000 is about 9% of the way and must not
  // switch the controls; -30000 is about 92% the other way and must, so a push counts in the
  // negative direction too.
  SDL_Event drift{};
  drift.type = SDL_CONTROLLERAXISMOTION;
  drift.caxis.value = 3000;
  SDL_Event push = drift;
  push.caxis.value = -30000;
  struct Case {
    SDL_Event event;
    Controls after;
  };
  // One reader takes the rows in order, so an expected value can depend on the rows before it: the
  // drift leaves Touch only because a finger came first. A mouse click counts as Keys.
  const Case cases[] = {
      {finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f), Controls::Touch},
      {drift, Controls::Touch},  // a resting stick is not a pick-up
      {push, Controls::Pad},
      {key(SDL_SCANCODE_UP), Controls::Keys},
      {pad, Controls::Pad},
      {mouse(SDL_MOUSEBUTTONDOWN, 10, 10), Controls::Keys},
  };
  for (const Case& c : cases) {
    reader.handle(c.event, 1280, 720);
    EXPECT_EQ(reader.controls(), c.after) << c.event.type;
  }
}

TEST(InputReader, TheMouseIsOneFingerAndItsReleaseATap) {
  Log log;
  InputReader reader(log);
  Input input;
  reader.handle(mouse(SDL_MOUSEBUTTONDOWN, 100, 600), 1280, 720);
  // The motion event carries no button state, so the reader has to remember the press to move the
  // held finger.
  reader.handle(mouse(SDL_MOUSEMOTION, 120, 610), 1280, 720);
  reader.apply(input, 1280, 720);
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.touches()[0].position, (Vec2{120, 610}));
  EXPECT_TRUE(reader.takeReleases().empty());
  reader.handle(mouse(SDL_MOUSEBUTTONUP, 130, 612), 1280, 720);
  reader.apply(input, 1280, 720);
  EXPECT_EQ(input.touchCount(), 0);
  // The tap is where the button came up, (130, 612), not where it went down or last moved.
  EXPECT_EQ(reader.takeReleases(), (std::vector<Vec2>{{130, 612}}));
  EXPECT_TRUE(reader.takeReleases().empty()) << "a tap is handed over once";
}

TEST(InputReader, FingersAreTouchesInPixels) {
  Log log;
  InputReader reader(log);
  Input input;
  reader.handle(finger(SDL_FINGERDOWN, 7, 0.1f, 0.8f), 1280, 720);
  reader.handle(finger(SDL_FINGERDOWN, 9, 0.9f, 0.8f), 1280, 720);
  reader.apply(input, 1280, 720);
  ASSERT_EQ(input.touchCount(), 2) << "both halves held: the main engine";
  // Fractions become pixels of the 1280x720 window: 0.1 * 1280 = 128 and 0.8 * 720 = 576. Finger 7
  // went down first and comes first in the list.
  EXPECT_NEAR(input.touches()[0].position.x, 128, 0.01);
  EXPECT_NEAR(input.touches()[1].position.y, 576, 0.01);
  // A mouse event SDL makes up from a touch is not a second finger.
  SDL_Event synthetic = mouse(SDL_MOUSEBUTTONDOWN, 5, 5);
  synthetic.button.which = SDL_TOUCH_MOUSEID;
  reader.handle(synthetic, 1280, 720);
  reader.handle(finger(SDL_FINGERUP, 7, 0.1f, 0.8f), 1280, 720);
  reader.apply(input, 1280, 720);
  // Finger 9 alone is left; had the made-up click counted, there would be two touches.
  EXPECT_EQ(input.touchCount(), 1);
  EXPECT_EQ(reader.takeReleases().size(), 1u);
  // Finger 9 gets no lift event here, so releaseAll itself has to forget it, and the next apply
  // carries that into the input.
  reader.releaseAll();
  reader.apply(input, 1280, 720);
  EXPECT_EQ(input.touchCount(), 0) << "nothing stays held when the window loses the focus";
}

TEST(InputReader, KeysAndPadButtons) {
  Log log;
  InputReader reader(log);
  Input input;
  reader.handle(key(SDL_SCANCODE_1), 1280, 720);
  reader.handle(key(SDL_SCANCODE_ESCAPE), 1280, 720);
  SDL_Event held = key(SDL_SCANCODE_2);
  held.key.repeat = 1;  // a held key goes down once
  reader.handle(held, 1280, 720);
  reader.apply(input, 1280, 720);
  EXPECT_TRUE(input.keyDown(Key::Digit1));
  EXPECT_FALSE(input.keyDown(Key::Digit2));
  EXPECT_TRUE(reader.takeBack());
  // Taking the back key clears it, so one press goes back one step.
  EXPECT_FALSE(reader.takeBack());
  input.endFrame();

  SDL_Event pad{};
  pad.type = SDL_CONTROLLERBUTTONDOWN;
  pad.cbutton.button = SDL_CONTROLLER_BUTTON_B;
  reader.handle(pad, 1280, 720);
  pad.cbutton.button = SDL_CONTROLLER_BUTTON_BACK;
  reader.handle(pad, 1280, 720);
  reader.apply(input, 1280, 720);
  EXPECT_TRUE(input.keyDown(Key::Digit2));
  EXPECT_TRUE(reader.takeBack());
  EXPECT_EQ(input.axis("Vertical"), 0) << "no key and no pad held";
}

TEST(InputReader, KeysAndPadReachTheButtons) {
  Log log;
  InputReader reader(log);
  Input input;
  SDL_Event back = key(SDL_SCANCODE_TAB);
  back.key.keysym.mod = KMOD_LSHIFT;
  reader.handle(key(SDL_SCANCODE_TAB), 1280, 720);
  reader.handle(back, 1280, 720);
  reader.handle(key(SDL_SCANCODE_DOWN), 1280, 720);
  reader.handle(key(SDL_SCANCODE_RETURN), 1280, 720);
  reader.apply(input, 1280, 720);
  // Moves keep the order of their events, and Shift turns Tab from Next into Previous. Return is
  // no move: it shows up in submitPressed instead.
  EXPECT_EQ(input.navigation(),
            (std::vector<NavigationMove>{NavigationMove::Next, NavigationMove::Previous,
                                         NavigationMove::Down}));
  EXPECT_TRUE(input.submitPressed());
  EXPECT_TRUE(reader.usingKeys());
  input.endFrame();

  // In a level the arrows fly; Tab still moves the focus.
  reader.setArrowsNavigate(false);
  reader.handle(key(SDL_SCANCODE_LEFT), 1280, 720);
  SDL_Event cross{};
  cross.type = SDL_CONTROLLERBUTTONDOWN;
  cross.cbutton.button = SDL_CONTROLLER_BUTTON_DPAD_UP;
  reader.handle(cross, 1280, 720);
  reader.handle(key(SDL_SCANCODE_TAB), 1280, 720);
  reader.apply(input, 1280, 720);
  // The whole list is compared, so a move from the left arrow or the pad's cross would fail here.
  EXPECT_EQ(input.navigation(), (std::vector<NavigationMove>{NavigationMove::Next}));
  input.endFrame();

  reader.handle(mouse(SDL_MOUSEBUTTONDOWN, 10, 10), 1280, 720);
  EXPECT_FALSE(reader.usingKeys()) << "a click hides the focus ring again";
}

}  // namespace
}  // namespace orbitrek
