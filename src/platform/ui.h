#pragma once
// The user-interface components. They hold state only: the desktop program
// draws them, the engine fires button bindings on a click or a tap.

#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/message.h"
#include "platform/vec.h"

namespace orbitrek {

class GameObject;

// A button's or control's call: send `method` to the object at `object`.
// Without an argument of its own, a toggle passes its state (1 or 0) and a
// slider its value.
struct UiBinding {
  std::string object;
  std::string method;
  MessageArg arg;
};

// A screen-space root; its children are laid out by their RectTransforms.
class Canvas : public EngineComponent {
 public:
  int sortOrder = 0;
  // A canvas laid out for landscape screens only (the menus): on a screen
  // narrower than kNarrowestFrame it keeps that shape, the full width and
  // centred, with bars above and below (see canvasFrame).
  bool keepLandscape = false;
};

// Placement of a UI object inside its parent's rectangle, in canvas units
// (see canvasSize: at least 1280 x 720, the longer side following the
// screen's shape).
class RectTransform : public EngineComponent {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 position;  // offset of the pivot from the anchors' reference point
  Vec2 size{100, 100};
};

struct Rect {
  float x = 0, y = 0, w = 0, h = 0;
  bool contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
};

// The canvas is laid out for a 1280 x 720 screen and scaled to fit the real
// one whole: a wider screen (21:9) gets a wider canvas, a taller one (16:10,
// 4:3) a taller canvas, and the anchors spread what hangs at the edges.
constexpr float kCanvasWidth = 1280;
constexpr float kCanvasHeight = 720;
// Real pixels per canvas unit.
float canvasScale(float screenWidth, float screenHeight);
// The canvas's size in canvas units for that screen.
Vec2 canvasSize(float screenWidth, float screenHeight);

// Width over height of the narrowest frame a keepLandscape canvas takes.
constexpr float kNarrowestFrame = 4.0f / 3.0f;

// The part of the screen the object's canvas is laid out in, in screen
// pixels: the whole screen, or the letterboxed frame of a keepLandscape
// canvas on a narrow screen.
Rect canvasFrame(const GameObject& object, float screenWidth, float screenHeight);

// The object's rectangle in screen pixels, origin top-left.
Rect screenRectOf(const GameObject& object, float screenWidth, float screenHeight);
// True when the object sits below a Canvas.
bool isOnCanvas(const GameObject& object);

class Text : public EngineComponent {
 public:
  std::string text;
  // The label's key in the text files (platform/texts.h); empty for a label
  // whose text the code writes or that is the same in every language.
  std::string key;

  // The code writes the label from now on: a later localisation pass (a
  // change of controls) leaves it as written.
  void write(std::string value) {
    text = std::move(value);
    key.clear();
  }
  int fontSize = 24;
  Color color{255, 255, 255, 255};
  std::string align = "center";  // "left", "center", "right"
};

class Image : public EngineComponent {
 public:
  std::string sprite;
  Color color{255, 255, 255, 255};
  float fillAmount = 1;
};

class Button : public EngineComponent {
 public:
  bool interactable = true;
  std::vector<UiBinding> onClick;
};

class Toggle : public EngineComponent {
 public:
  bool interactable = true;
  bool isOn = false;
  std::vector<UiBinding> onValueChanged;
};

class Slider : public EngineComponent {
 public:
  bool interactable = true;
  float min = 0;
  float max = 1;
  float value = 0;
  bool wholeNumbers = false;
  std::vector<UiBinding> onValueChanged;
};

// A bar from 0 to 100.
class ProgressBar : public EngineComponent {
 public:
  float value = 0;
  Color color{80, 200, 120, 255};
};

class SpriteRenderer : public EngineComponent {
 public:
  std::string sprite;
  Color color{255, 255, 255, 255};
  Vec2 size{1, 1};
  int order = 0;
  bool flipX = false;
};

class Camera : public EngineComponent {
 public:
  float orthographicSize = 5;               // half the visible height in world units
  std::vector<float> viewport{0, 0, 1, 1};  // x, y, width, height as parts of the screen
  int depth = 0;                            // higher draws later, on top
  Color background{10, 12, 30, 255};
};

}  // namespace orbitrek
