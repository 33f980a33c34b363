#pragma once
// The debug log. Every line the game writes goes here; the desktop game also
// echoes it to stderr, orbitrek-sim prints it in its JSON output.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace orbitrek {

class Log {
 public:
  using Sink = std::function<void(std::string_view line)>;

  void write(std::string line);
  const std::vector<std::string>& lines() const { return lines_; }
  void clear() { lines_.clear(); }

  // An extra receiver of every line (stderr in the desktop game).
  void setSink(Sink sink) { sink_ = std::move(sink); }

 private:
  std::vector<std::string> lines_;
  Sink sink_;
};

}  // namespace orbitrek
