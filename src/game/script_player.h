#pragma once
// Plays an input script (game/script.h) into an engine, frame by frame, as
// the player's hands would: fingers held until replaced, a lifted finger
// released where it was (a tap), keys, axes, clicks, messages, the time
// scale and menu navigation. orbitrek-sim and the desktop game's check mode
// both play their scripts through it.
//
//   ScriptPlayer script(readScriptFile(path));
//   for (long frame = 0; ...; ++frame) {
//     while (const ScriptCommand* c = script.nextDue(frame)) script.apply(engine, *c, log);
//     engine.runFrame(0.02);
//   }

#include <functional>
#include <vector>

#include "game/script.h"
#include "platform/vec.h"

namespace orbitrek {

class Engine;
class Log;

class ScriptPlayer {
 public:
  ScriptPlayer() = default;
  // The commands in any order: they are sorted by frame, keeping the order
  // of the lines of one frame.
  explicit ScriptPlayer(std::vector<ScriptCommand> commands);

  // The next command due by `frame` (its frame is `frame` or earlier), and
  // none once every such command has been handed out.
  const ScriptCommand* nextDue(long frame);

  // Applies one command. A command that names a missing object, or a button
  // that cannot be pressed, is logged with its line and skipped.
  void apply(Engine& engine, const ScriptCommand& command, Log& log);

  // The fingers held now, in script pixels.
  const std::vector<Vec2>& heldTouches() const { return held_; }

  // Where a finger of the script lands on the screen. The script's pixels
  // are those of a 1280x720 screen; unset, they are taken as they are.
  std::function<Vec2(Vec2)> toScreen;
  // Where a lifted finger goes, already through toScreen. Unset: a release
  // on the engine's input.
  std::function<void(Vec2)> onRelease;

 private:
  void applyTouches(Engine& engine, const std::vector<Vec2>& touches);
  Vec2 screen(Vec2 p) const { return toScreen ? toScreen(p) : p; }

  std::vector<ScriptCommand> commands_;
  size_t next_ = 0;
  std::vector<Vec2> held_;
};

}  // namespace orbitrek
