/*
 * Turns the text of an input script into commands sorted by frame. A line is split into words: a
 * frame number, a command and its arguments; blank lines and those starting with # are passed
 * over. The first line that does not fit throws ScriptError with the source, the line number and
 * what was expected, so a caller gets the whole script or nothing.
 */
#include "game/script.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/utf8.h"

namespace orbitrek {

namespace {

// The line as it can be shown in a message: bytes that are not UTF-8 as \xNN.
std::string shownLine(const std::string& line) {
  if (isValidUtf8(line)) return line;
  std::string shown;
  // One invalid sequence puts all non-ASCII bytes of the line in this form. The loop takes
  // unsigned char because a negative char would index hex out of range.
  for (unsigned char c : line) {
    if (c < 0x80) {
      shown += static_cast<char>(c);
    } else {
      static const char* hex = "0123456789ABCDEF";
      shown += "\\x";
      shown += hex[c >> 4];
      shown += hex[c & 15];
    }
  }
  return shown;
}

bool parseFloat(const std::string& s, float& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  // strtod sets errno on a range error but never clears it, so an old value must go first.
  errno = 0;
  double v = std::strtod(s.c_str(), &end);
  // The whole word must be used up, so 1.5x is refused; out is left as it was on failure.
  if (end != s.c_str() + s.size() || errno != 0 || !std::isfinite(v)) return false;
  out = static_cast<float>(v);
  return true;
}

bool parseLong(const std::string& s, long& out) {
  // strtol alone would take leading blanks and a sign; asking for a digit first leaves only
  // numbers of 0 or more.
  if (s.empty() || !(std::isdigit(static_cast<unsigned char>(s[0])))) return false;
  char* end = nullptr;
  errno = 0;
  long v = std::strtol(s.c_str(), &end, 10);
  if (end != s.c_str() + s.size() || errno != 0) return false;
  out = v;
  return true;
}

}  // namespace

// Tries a whole number, then a float, then keeps the text: -2 is an int, 2.5 a float, abc text.
// The minus is cut off first, as parseLong refuses it. Digits above 2147483647 go on to the float,
// so -2147483648 becomes one too.
MessageArg parseMessageArg(const std::string& word) {
  long asLong = 0;
  bool negative = !word.empty() && word[0] == '-';
  if (parseLong(negative ? word.substr(1) : word, asLong) && asLong <= 2147483647L)
    return static_cast<int>(negative ? -asLong : asLong);
  float asFloat = 0;
  if (parseFloat(word, asFloat)) return asFloat;
  return word;
}

std::vector<ScriptCommand> parseScript(const std::string& text, const std::string& source) {
  std::vector<ScriptCommand> commands;
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  while (std::getline(lines, line)) {
    ++number;
    // Splitting into words would skip the \r anyway; it is removed so that messages do not show
    // it.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::istringstream words(line);
    std::vector<std::string> w;
    for (std::string word; words >> word;) w.push_back(word);
    if (w.empty() || w[0][0] == '#') continue;
    // Always throws, and the code after a check counts on that: w[1] is read only once there are
    // two words.
    auto fail = [&](const std::string& expected) -> void {
      throw ScriptError(source + ":" + std::to_string(number) + ": expected " + expected +
                        " in \"" + shownLine(line) + "\"");
    };
    ScriptCommand c;
    c.line = number;
    if (!parseLong(w[0], c.frame)) fail("a frame number (0 or more) first");
    if (w.size() < 2) fail("a command after the frame (touch, axis, key, click, send, timescale)");
    const std::string& cmd = w[1];
    if (cmd == "touch") {
      c.kind = ScriptCommand::Kind::Touch;
      // A touch command without points is accepted and leaves the list empty.
      for (size_t i = 2; i < w.size(); ++i) {
        auto comma = w[i].find(',');
        Vec2 p;
        if (comma == std::string::npos || !parseFloat(w[i].substr(0, comma), p.x) ||
            !parseFloat(w[i].substr(comma + 1), p.y))
          fail("touch points as X,Y in pixels");
        c.touches.push_back(p);
      }
    } else if (cmd == "axis") {
      c.kind = ScriptCommand::Kind::Axis;
      if (w.size() != 4 || (w[2] != "Vertical" && w[2] != "Horizontal") ||
          !parseFloat(w[3], c.value) || c.value < -1 || c.value > 1)
        fail("axis Vertical|Horizontal VALUE with VALUE from -1 to 1");
      c.name = w[2];
    } else if (cmd == "key") {
      c.kind = ScriptCommand::Kind::Key;
      if (w.size() != 3) fail("key escape|1|2");
      if (w[2] == "escape")
        c.key = Key::Escape;
      else if (w[2] == "1")
        c.key = Key::Digit1;
      else if (w[2] == "2")
        c.key = Key::Digit2;
      else
        fail("key escape|1|2");
    } else if (cmd == "click") {
      c.kind = ScriptCommand::Kind::Click;
      if (w.size() != 3) fail("click OBJECT_PATH");
      c.name = w[2];
      // Paths end up in the log and the run's JSON, which hold UTF-8 only.
      if (!isValidUtf8(c.name)) fail("an object path in UTF-8");
    } else if (cmd == "send") {
      c.kind = ScriptCommand::Kind::Send;
      if (w.size() != 4 && w.size() != 5) fail("send OBJECT_PATH METHOD [ARG]");
      c.name = w[2];
      c.method = w[3];
      if (w.size() == 5) c.arg = parseMessageArg(w[4]);
      // Testing the whole line covers the path, the method and the argument at once.
      if (!isValidUtf8(line)) fail("an object path, a method and an argument in UTF-8");
    } else if (cmd == "timescale") {
      c.kind = ScriptCommand::Kind::TimeScale;
      if (w.size() != 3 || !parseFloat(w[2], c.value) || c.value < 0 || c.value > 100)
        fail("timescale VALUE with VALUE from 0 to 100");
    } else if (cmd == "navigate") {
      c.kind = ScriptCommand::Kind::Navigate;
      static const std::pair<const char*, NavigationMove> moves[] = {
          {"up", NavigationMove::Up},     {"down", NavigationMove::Down},
          {"left", NavigationMove::Left}, {"right", NavigationMove::Right},
          {"next", NavigationMove::Next}, {"previous", NavigationMove::Previous}};
      bool known = false;
      for (const auto& [name, move] : moves)
        if (w.size() == 3 && w[2] == name) {
          c.move = move;
          known = true;
        }
      if (!known) fail("navigate up|down|left|right|next|previous");
    } else if (cmd == "submit") {
      c.kind = ScriptCommand::Kind::Submit;
      if (w.size() != 2) fail("submit alone");
    } else {
      fail("a command touch, axis, key, click, send, timescale, navigate or submit");
    }
    commands.push_back(std::move(c));
  }
  // Stable, so that commands of the same frame keep their order in the script.
  std::stable_sort(
      commands.begin(), commands.end(),
      [](const ScriptCommand& a, const ScriptCommand& b) { return a.frame < b.frame; });
  return commands;
}

std::vector<ScriptCommand> readScriptFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw ScriptError(path + ": cannot be read");
  std::stringstream buffer;
  buffer << in.rdbuf();
  return parseScript(buffer.str(), path);
}

}  // namespace orbitrek
