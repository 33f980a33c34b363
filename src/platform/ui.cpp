/*
 * Turns anchored placements into screen pixels. screenRectOf first takes the part of the screen
 * the canvas occupies, then lays the object out in canvas units from its topmost ancestor inward,
 * and last scales and flips the result. Nothing is cached, so a changed parent shows in the next
 * call.
 */
#include "platform/ui.h"

#include <algorithm>

#include "platform/game_object.h"

namespace orbitrek {

bool isOnCanvas(const GameObject& object) {
  for (const GameObject* o = &object; o; o = o->parent())
    if (o->get<Canvas>()) return true;
  return false;
}

namespace {

// The rectangle in canvas units, origin bottom-left, as the anchors lay it out.
Rect canvasRectOf(const GameObject& object, Vec2 canvas) {
  // The recursion ends at the canvas or at an object without a parent; either one fills the whole
  // canvas.
  if (object.get<Canvas>() || !object.parent()) return {0, 0, canvas.x, canvas.y};
  Rect parent = canvasRectOf(*object.parent(), canvas);
  const auto* rt = object.get<RectTransform>();
  if (!rt) return parent;  // a plain object fills its parent
  Vec2 aMin{parent.x + rt->anchorMin.x * parent.w, parent.y + rt->anchorMin.y * parent.h};
  Vec2 aMax{parent.x + rt->anchorMax.x * parent.w, parent.y + rt->anchorMax.y * parent.h};
  Vec2 span = aMax - aMin;
  // The size is added to the anchor span: with anchors 0 and 1 across a 200 wide parent, a size of
  // -20 gives a width of 180.
  Vec2 size = span + rt->size;
  Vec2 pivotAt{aMin.x + span.x * rt->pivot.x + rt->position.x,
               aMin.y + span.y * rt->pivot.y + rt->position.y};
  return {pivotAt.x - size.x * rt->pivot.x, pivotAt.y - size.y * rt->pivot.y, size.x, size.y};
}

}  // namespace

float canvasScale(float screenWidth, float screenHeight) {
  // The smaller ratio keeps the whole layout visible: 2560 x 1080 gives min(2, 1.5) = 1.5, so the
  // canvas grows to about 1707 x 720.
  return std::min(screenWidth / kCanvasWidth, screenHeight / kCanvasHeight);
}

Vec2 canvasSize(float screenWidth, float screenHeight) {
  const float scale = canvasScale(screenWidth, screenHeight);
  return {screenWidth / scale, screenHeight / scale};
}

Rect canvasFrame(const GameObject& object, float screenWidth, float screenHeight) {
  Rect whole{0, 0, screenWidth, screenHeight};
  const Canvas* canvas = nullptr;
  for (const GameObject* o = &object; o && !canvas; o = o->parent()) canvas = o->get<Canvas>();
  if (!canvas || !canvas->keepLandscape || screenHeight <= 0 ||
      screenWidth / screenHeight >= kNarrowestFrame)
    return whole;
  // A 900 x 1600 screen gets a frame 675 high, starting at y 462.5.
  float h = screenWidth / kNarrowestFrame;
  return {0, (screenHeight - h) / 2, screenWidth, h};
}

Rect screenRectOf(const GameObject& object, float screenWidth, float screenHeight) {
  // A side of 0 would make the scale 0, and canvasSize divides by it.
  if (screenHeight <= 0 || screenWidth <= 0) return {};
  Rect frame = canvasFrame(object, screenWidth, screenHeight);
  float scale = canvasScale(frame.w, frame.h);
  Rect r = canvasRectOf(object, canvasSize(frame.w, frame.h));
  // The canvas counts y upwards and the screen downwards, so the rectangle's upper edge, r.y +
  // r.h, becomes the screen y.
  return {frame.x + r.x * scale, frame.y + frame.h - (r.y + r.h) * scale, r.w * scale, r.h * scale};
}

}  // namespace orbitrek
