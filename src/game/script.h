#pragma once
// The input script of orbitrek-sim: one command per line, "FRAME COMMAND
// ARGS". touch, axis and timescale hold from their frame on until replaced;
// key, click and send act in their frame only. Blank lines and lines
// starting with '#' are skipped.
//
//   0 touch 200,600 1100,600     two fingers, both halves: main engine
//   40 touch                     lift every finger
//   10 axis Horizontal -1
//   90 key escape
//   120 click PanelHighscore/ButtonWeiter
//   130 send Lander1 Schaden 20
//   150 timescale 0.5
//   160 navigate down            up|down|left|right|next|previous, as arrows or Tab would
//   161 submit                   presses the focused control, as Enter would

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/input.h"
#include "platform/message.h"
#include "platform/ui_navigation.h"
#include "platform/vec.h"

namespace orbitrek {

struct ScriptCommand {
  enum class Kind { Touch, Axis, Key, Click, Send, TimeScale, Navigate, Submit };
  long frame = 0;
  Kind kind = Kind::Touch;
  std::vector<Vec2> touches;                   // Touch
  std::string name;                            // Axis: axis name; Click, Send: object path
  float value = 0;                             // Axis, TimeScale
  Key key = Key::Escape;                       // Key
  NavigationMove move = NavigationMove::Next;  // Navigate
  std::string method;                          // Send
  MessageArg arg;                              // Send
  int line = 0;
};

class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Commands sorted by frame (lines of one frame keep their order). Errors
// name the source, the line and what was expected.
std::vector<ScriptCommand> parseScript(const std::string& text, const std::string& source);
std::vector<ScriptCommand> readScriptFile(const std::string& path);

// "3" → int, "2.5" → float, anything else → text.
MessageArg parseMessageArg(const std::string& word);

}  // namespace orbitrek
