/*
 * Hands out script commands in frame order through a cursor that only moves forward, and turns
 * each one into a call on the engine's input, time, scene or messages. The caller drains nextDue()
 * for a frame and applies what it gets before running that frame. Between commands only the cursor
 * and the held fingers are kept; the fingers stay in script pixels and are mapped to the screen at
 * each use.
 */
#include "game/script_player.h"

#include <algorithm>
#include <string>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/scene.h"

namespace orbitrek {

ScriptPlayer::ScriptPlayer(std::vector<ScriptCommand> commands) : commands_(std::move(commands)) {
  std::stable_sort(
      commands_.begin(), commands_.end(),
      [](const ScriptCommand& a, const ScriptCommand& b) { return a.frame < b.frame; });
}

// A command whose frame was skipped is still handed out at the next call. The pointer leads into
// commands_, so it holds only while that vector is left alone.
const ScriptCommand* ScriptPlayer::nextDue(long frame) {
  if (next_ >= commands_.size() || commands_[next_].frame > frame) return nullptr;
  return &commands_[next_++];
}

void ScriptPlayer::applyTouches(Engine& engine, const std::vector<Vec2>& touches) {
  // Fingers that are lifted count as releases where they were: a tap on a
  // button, or on an overlay when one is open, as a real tap would be.
  for (size_t i = touches.size(); i < held_.size(); ++i) {
    // Fingers are matched by index: going from two to one releases the second finger's old
    // position, so held_ may be replaced only after this loop.
    const Vec2 at = screen(held_[i]);
    if (onRelease)
      onRelease(at);
    else
      engine.input().addRelease(at);
  }
  held_ = touches;
  std::vector<Touch> list;
  for (size_t i = 0; i < held_.size(); ++i) list.push_back({static_cast<int>(i), screen(held_[i])});
  engine.input().setTouches(std::move(list));
}

void ScriptPlayer::apply(Engine& engine, const ScriptCommand& c, Log& log) {
  using Kind = ScriptCommand::Kind;
  const std::string where = "script line " + std::to_string(c.line) + ": ";
  switch (c.kind) {
    case Kind::Touch: applyTouches(engine, c.touches); break;
    case Kind::Axis: engine.input().setAxis(c.name, c.value); break;
    case Kind::Key: engine.input().pressKey(c.key); break;
    case Kind::TimeScale: engine.time().timeScale = c.value; break;
    case Kind::Navigate: engine.input().addNavigation(c.move); break;
    case Kind::Submit: engine.input().pressSubmit(); break;
    case Kind::Click: {
      GameObject* o = engine.scene().findIncludingHidden(c.name);
      if (!o)
        log.write(where + "no object " + c.name + " to click");
      else if (!engine.click(*o))
        log.write(where + c.name + " is not an active, interactable button");
      break;
    }
    case Kind::Send: {
      GameObject* o = engine.scene().findIncludingHidden(c.name);
      if (!o)
        log.write(where + "no object " + c.name + " to send to");
      else
        engine.send(*o, c.method, c.arg);
      break;
    }
  }
}

}  // namespace orbitrek
