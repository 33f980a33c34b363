#pragma once
// The command line of orbitrek and orbitrek-sim, read flag by flag. The
// options both programs take (--scene, --content, --script, --lang) are read
// here; each program reads its own flags through the same reader, so that a
// missing or bad value is told the same way by both.
//
//   CommandLine line(args);
//   while (line.next()) {
//     if (line.readShared(options)) continue;
//     if (line.is("--frames")) options.frames = line.wholeNumber(1, 100);
//     else line.unknown();
//   }

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace orbitrek {

class CommandLineError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What both programs take, with the same meaning.
struct SharedOptions {
  std::string scene;
  std::string contentDir;  // empty: the built-in content folder
  std::string scriptPath;  // an input script (game/script.h); empty: none
  std::string lang;        // a language code ("en", "de"); empty: the program's own default
};

class CommandLine {
 public:
  // args[0] is the program name.
  explicit CommandLine(const std::vector<std::string>& args) : args_(args) {}

  // Moves to the next flag; false when none is left.
  bool next();
  const std::string& flag() const { return args_[at_]; }
  bool is(std::string_view name) const { return flag() == name; }

  // The word after the flag. Throws "FLAG: expected a value after it" when
  // there is none or it is another flag.
  const std::string& value();
  // The value as a whole number from min to max.
  long wholeNumber(long min, long max);
  // `text` (a part of a value, say) as a whole number from min to max; the
  // fault names `flag`.
  static long wholeNumber(const std::string& flag, const std::string& text, long min, long max);
  // Every word up to the next flag; at least one.
  std::vector<std::string> words(std::string_view expected);

  // Reads the flag into `shared` when it is one of theirs: true if it was.
  bool readShared(SharedOptions& shared);

  [[noreturn]] void unknown() const;

 private:
  const std::vector<std::string>& args_;
  size_t at_ = 0;
};

}  // namespace orbitrek
