/*
 * Turns SDL events and polled device state into the engine's Input. Events go through handle() as
 * they arrive, which updates held pointers and queues one-shot presses; apply() then hands the
 * held state over and empties the key, navigation and submit queues. Releases and the back request
 * wait separately until takeReleases() and takeBack() collect them. Steering is not taken from
 * events: apply() polls the keyboard and the open pads for it.
 */
#include "desktop/input_reader.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/log.h"

namespace orbitrek {

namespace {

// Stick travel below this is the stick resting.
constexpr float kDeadZone = 0.25f;
// Touch ids and the mouse's share one space in the engine.
constexpr int kMouseTouchId = 1000;

}  // namespace

InputReader::InputReader(Log& log) : log_(log) {
  // A failure is only logged; keyboard, mouse and touch work without this subsystem.
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
    log_.write(std::string("Input: no game pads (") + SDL_GetError() + ")");
}

InputReader::~InputReader() {
  // Pads are closed while the subsystem that owns them is still running.
  for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad);
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

// Remembers which kind of device was used last. Mouse clicks that SDL makes up from touches are
// left out, or a tap would switch from Touch to Keys. The stick has to pass 16000 of 32767, about
// half its travel.
void InputReader::noteDevice(const SDL_Event& e) {
  // A stick resting near its centre drifts; only a real push counts.
  constexpr Sint16 kStickPush = 16000;
  switch (e.type) {
    case SDL_KEYDOWN: controls_ = Controls::Keys; break;
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.which != SDL_TOUCH_MOUSEID) controls_ = Controls::Keys;
      break;
    case SDL_FINGERDOWN: controls_ = Controls::Touch; break;
    case SDL_CONTROLLERBUTTONDOWN: controls_ = Controls::Pad; break;
    case SDL_CONTROLLERAXISMOTION:
      if (e.caxis.value > kStickPush || e.caxis.value < -kStickPush) controls_ = Controls::Pad;
      break;
    default: break;
  }
}

// Returns true for each event type dealt with here, even when the event itself is ignored, such as
// a right click; other types give false. The w and h scale SDL's 0 to 1 finger positions to
// pixels: x 0.5 on a width of 1280 becomes 640.
bool InputReader::handle(const SDL_Event& e, float w, float h) {
  noteDevice(e);
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
      // SDL can report a finger as a mouse too; without this check one tap would count as two
      // pointers.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return true;
      mouseDown_ = true;
      usingKeys_ = false;
      mouse_ = {static_cast<float>(e.button.x), static_cast<float>(e.button.y)};
      return true;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) return true;
      mouse_ = {static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)};
      return true;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return true;
      mouseDown_ = false;
      mouse_ = {static_cast<float>(e.button.x), static_cast<float>(e.button.y)};
      // Kept as an event of its own: a press and release that both come before the next apply()
      // leave no held touch, but the release is still delivered.
      releases_.push_back(mouse_);
      return true;
    case SDL_FINGERDOWN: usingKeys_ = false; [[fallthrough]];
    case SDL_FINGERMOTION:
      fingers_[e.tfinger.fingerId] = {e.tfinger.x * w, e.tfinger.y * h};
      return true;
    case SDL_FINGERUP:
      fingers_.erase(e.tfinger.fingerId);
      releases_.push_back({e.tfinger.x * w, e.tfinger.y * h});
      return true;
    case SDL_KEYDOWN:
      // A held key repeats its key-down event; only the first may queue a press.
      if (e.key.repeat) return true;
      switch (e.key.keysym.scancode) {
        case SDL_SCANCODE_ESCAPE:
        case SDL_SCANCODE_AC_BACK: back_ = true; break;
        case SDL_SCANCODE_1:
        case SDL_SCANCODE_KP_1: keys_.push_back(Key::Digit1); break;
        case SDL_SCANCODE_2:
        case SDL_SCANCODE_KP_2: keys_.push_back(Key::Digit2); break;
        case SDL_SCANCODE_TAB:
          moves_.push_back((e.key.keysym.mod & KMOD_SHIFT) ? NavigationMove::Previous
                                                           : NavigationMove::Next);
          usingKeys_ = true;
          break;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER:
        case SDL_SCANCODE_SPACE:
          submit_ = true;
          usingKeys_ = true;
          break;
        case SDL_SCANCODE_UP:
        case SDL_SCANCODE_DOWN:
        case SDL_SCANCODE_LEFT:
        case SDL_SCANCODE_RIGHT:
          // The arrows also steer through keyAxis(), whatever this flag says; it only decides
          // whether they move the focus as well.
          if (arrowsNavigate_) {
            SDL_Scancode c = e.key.keysym.scancode;
            moves_.push_back(c == SDL_SCANCODE_UP     ? NavigationMove::Up
                             : c == SDL_SCANCODE_DOWN ? NavigationMove::Down
                             : c == SDL_SCANCODE_LEFT ? NavigationMove::Left
                                                      : NavigationMove::Right);
            usingKeys_ = true;
          }
          break;
        default: break;
      }
      return true;
    case SDL_CONTROLLERDEVICEADDED:
      // Here `which` is a device index, but on removal it is an instance id, so the map is keyed
      // by the instance id.
      if (SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which)) {
        SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
        pads_[id] = pad;
        const char* name = SDL_GameControllerName(pad);
        log_.write(std::string("Input: game pad connected: ") + (name ? name : "unnamed"));
      }
      return true;
    case SDL_CONTROLLERDEVICEREMOVED: {
      auto it = pads_.find(e.cdevice.which);
      // A pad that could not be opened was never stored, so its removal finds nothing to close.
      if (it != pads_.end()) {
        SDL_GameControllerClose(it->second);
        pads_.erase(it);
      }
      return true;
    }
    case SDL_CONTROLLERBUTTONDOWN:
      switch (e.cbutton.button) {
        // Pad buttons fill the same queues as the keyboard, so A and the 1 key look alike to the
        // game.
        case SDL_CONTROLLER_BUTTON_A: keys_.push_back(Key::Digit1); break;
        case SDL_CONTROLLER_BUTTON_B:
        case SDL_CONTROLLER_BUTTON_X: keys_.push_back(Key::Digit2); break;
        case SDL_CONTROLLER_BUTTON_BACK:
        case SDL_CONTROLLER_BUTTON_START: back_ = true; break;
        case SDL_CONTROLLER_BUTTON_Y:
          submit_ = true;
          usingKeys_ = true;
          break;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
          if (arrowsNavigate_) {
            Uint8 b = e.cbutton.button;
            moves_.push_back(b == SDL_CONTROLLER_BUTTON_DPAD_UP     ? NavigationMove::Up
                             : b == SDL_CONTROLLER_BUTTON_DPAD_DOWN ? NavigationMove::Down
                             : b == SDL_CONTROLLER_BUTTON_DPAD_LEFT ? NavigationMove::Left
                                                                    : NavigationMove::Right);
            usingKeys_ = true;
          }
          break;
        default: break;
      }
      return true;
    default: return false;
  }
}

// Either key of a pair counts once, and opposite directions held together cancel to 0.
float InputReader::keyAxis(SDL_Scancode n1, SDL_Scancode n2, SDL_Scancode p1,
                           SDL_Scancode p2) const {
  const Uint8* keys = SDL_GetKeyboardState(nullptr);
  float v = 0;
  if (keys[n1] || keys[n2]) v -= 1;
  if (keys[p1] || keys[p2]) v += 1;
  return v;
}

// Gives the strongest push among all connected pads, from -1 to 1. On each pad a held d-pad button
// overrides the stick with a full -1 or 1.
float InputReader::padAxis(SDL_GameControllerAxis axis, SDL_GameControllerButton minus,
                           SDL_GameControllerButton plus) const {
  float best = 0;
  for (const auto& [id, pad] : pads_) {
    float v = static_cast<float>(SDL_GameControllerGetAxis(pad, axis)) / 32767.0f;
    // SDL's stick y grows downwards; the game's "Vertical" grows upwards.
    if (axis == SDL_CONTROLLER_AXIS_LEFTY) v = -v;
    // The dead zone cuts off without rescaling: 0.2 becomes 0, while 0.3 stays 0.3. The clamp
    // catches the stick's lowest value, -32768, which divides to slightly below -1.
    v = std::fabs(v) < kDeadZone ? 0 : std::clamp(v, -1.0f, 1.0f);
    if (SDL_GameControllerGetButton(pad, minus)) v = -1;
    if (SDL_GameControllerGetButton(pad, plus)) v = 1;
    if (std::fabs(v) > std::fabs(best)) best = v;
  }
  return best;
}

// Meant to run once per frame after the events are handled: held pointers are sent again on each
// call, queued presses just once.
void InputReader::apply(Input& input, float w, float h) {
  input.setScreenSize(w, h);
  std::vector<Touch> touches;
  // The remainder keeps finger ids below the mouse's 1000; finger 1003 is passed on as 3.
  for (const auto& [id, p] : fingers_) touches.push_back({static_cast<int>(id % 1000), p});
  if (mouseDown_) touches.push_back({kMouseTouchId, mouse_});
  input.setTouches(std::move(touches));

  float horizontal = keyAxis(SDL_SCANCODE_LEFT, SDL_SCANCODE_A, SDL_SCANCODE_RIGHT, SDL_SCANCODE_D);
  float vertical = keyAxis(SDL_SCANCODE_DOWN, SDL_SCANCODE_S, SDL_SCANCODE_UP, SDL_SCANCODE_W);
  float padH = padAxis(SDL_CONTROLLER_AXIS_LEFTX, SDL_CONTROLLER_BUTTON_DPAD_LEFT,
                       SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
  float padV = padAxis(SDL_CONTROLLER_AXIS_LEFTY, SDL_CONTROLLER_BUTTON_DPAD_DOWN,
                       SDL_CONTROLLER_BUTTON_DPAD_UP);
  // The keyboard gives only -1, 0 or 1 and wins ties, so a pad steers an axis only while the keys
  // leave it at 0.
  input.setAxis("Horizontal", std::fabs(padH) > std::fabs(horizontal) ? padH : horizontal);
  input.setAxis("Vertical", std::fabs(padV) > std::fabs(vertical) ? padV : vertical);
  for (Key k : keys_) input.pressKey(k);
  keys_.clear();
  for (NavigationMove m : moves_) input.addNavigation(m);
  moves_.clear();
  if (submit_) input.pressSubmit();
  submit_ = false;
}

// The swap empties the queue, so each release is handed out once.
std::vector<Vec2> InputReader::takeReleases() {
  std::vector<Vec2> out;
  out.swap(releases_);
  return out;
}

// Several back presses since the last call count as one.
bool InputReader::takeBack() {
  bool b = back_;
  back_ = false;
  return b;
}

// The same held pointers that apply() sends, but as bare positions and without changing any state.
std::vector<Vec2> InputReader::pointers() const {
  std::vector<Vec2> out;
  for (const auto& [id, p] : fingers_) out.push_back(p);
  if (mouseDown_) out.push_back(mouse_);
  return out;
}

// Lets go of held pointers without queueing releases, so nothing is reported as tapped. Releases
// already queued stay.
void InputReader::releaseAll() {
  fingers_.clear();
  mouseDown_ = false;
}

}  // namespace orbitrek
