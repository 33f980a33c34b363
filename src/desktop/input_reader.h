#pragma once
// Reads SDL's events into the engine's input: the mouse as one finger, the
// screen's real touches, the arrow keys and WASD as axes, Escape as the back
// key, 1 and 2, and game pads (stick and pad as the axes, A for the shield,
// B or X for the turbo, Back or Start as the back key). Keyboard and pad
// also reach the buttons: Tab and Shift+Tab (and, in menus, the arrows or the
// pad's cross) move the focus, Enter, Space or the pad's Y press it.

#include <SDL.h>

#include <map>
#include <vector>

#include "platform/input.h"
#include "platform/texts.h"

namespace orbitrek {

class Log;

class InputReader {
 public:
  explicit InputReader(Log& log);
  ~InputReader();
  InputReader(const InputReader&) = delete;
  InputReader& operator=(const InputReader&) = delete;

  // What one event means for the game. Returns false for events it does not
  // use (window, quit), which the program handles itself.
  bool handle(const SDL_Event& event, float screenWidth, float screenHeight);

  // Writes the state into the engine's input before a frame.
  void apply(Input& input, float screenWidth, float screenHeight);

  // Lifted fingers and clicks of this frame, in pixels; the program hands
  // them to an open overlay or to the game.
  std::vector<Vec2> takeReleases();
  // Back key presses of this frame (Escape, a pad's Back or Start).
  bool takeBack();

  // Where fingers and the pressed mouse are now, for pressed-button looks.
  std::vector<Vec2> pointers() const;

  // Nothing held any more (the window lost the focus).
  void releaseAll();

  // In a level the arrows and the pad's cross fly the lander; elsewhere
  // they also move the focus between buttons.
  void setArrowsNavigate(bool navigate) { arrowsNavigate_ = navigate; }
  // Whether the keyboard or pad was used after the last tap or click: the
  // focused button then shows that it has the focus.
  bool usingKeys() const { return usingKeys_; }
  // The device the player last picked up: keyboard and mouse, a game pad,
  // or the touch screen; the game's hints name its controls.
  Controls controls() const { return controls_; }

 private:
  void noteDevice(const SDL_Event& event);
  float keyAxis(SDL_Scancode negative, SDL_Scancode negative2, SDL_Scancode positive,
                SDL_Scancode positive2) const;
  float padAxis(SDL_GameControllerAxis axis, SDL_GameControllerButton minus,
                SDL_GameControllerButton plus) const;

  Log& log_;
  std::map<SDL_FingerID, Vec2> fingers_;
  bool mouseDown_ = false;
  Vec2 mouse_;
  std::vector<Vec2> releases_;
  std::vector<Key> keys_;
  bool back_ = false;
  std::vector<NavigationMove> moves_;
  bool submit_ = false;
  bool arrowsNavigate_ = true;
  bool usingKeys_ = false;
  Controls controls_ = Controls::Keys;
  std::map<SDL_JoystickID, SDL_GameController*> pads_;
};

}  // namespace orbitrek
