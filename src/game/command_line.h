#pragma once
// The command line of orbitrek and orbitrek-sim, read flag by flag. The
// options both programs take (--scene, --content, --script, --lang, --help,
// --version) are read here; each program reads its own flags through the
// same reader, so that a missing or bad value is told the same way by both.
// A value comes as the next word or after an equals sign, as GNU programs
// take them: `--scene Level901` and `--scene=Level901` are the same.
//
//   CommandLine line(args);
//   while (line.next()) {
//     if (line.readShared(options)) continue;
//     if (line.is("--frames")) options.frames = line.wholeNumber(1, 100);
//     else line.unknown();
//   }

#include <optional>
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
  bool help = false;       // --help or -h: print the usage and end with status 0
  bool version = false;    // --version: print the version and end with status 0
};

// "orbitrek 1.2.0", the version CMake's project() gives.
std::string versionLine(const std::string& program);

class CommandLine {
 public:
  // args[0] is the program name.
  explicit CommandLine(const std::vector<std::string>& args) : args_(args) {}

  // Moves to the next flag; false when none is left. Throws
  // "FLAG: takes no value" when the flag before was given `=VALUE` and
  // read none.
  bool next();
  // The flag without its `=VALUE`.
  const std::string& flag() const { return flag_; }
  bool is(std::string_view name) const { return flag() == name; }

  // The flag's `=VALUE`, or else the word after the flag. Throws "FLAG:
  // expected a value after it" when there is none or it is another flag.
  const std::string& value();
  // The value as a whole number from min to max.
  long long wholeNumber(long long min, long long max);
  // `text` (a part of a value, say) as a whole number from min to max; the
  // fault names `flag`.
  static long long wholeNumber(const std::string& flag, const std::string& text, long long min,
                               long long max);
  // Every word up to the next flag (the `=VALUE` first); at least one.
  std::vector<std::string> words(std::string_view expected);

  // Reads the flag into `shared` when it is one of theirs: true if it was.
  bool readShared(SharedOptions& shared);

  [[noreturn]] void unknown() const;

 private:
  void checkValueTaken() const;

  const std::vector<std::string>& args_;
  size_t at_ = 0;
  std::string flag_;
  std::optional<std::string> inlineValue_;  // the `=VALUE` of the flag, while not yet read
  std::string taken_;                       // the last `=VALUE` read
};

}  // namespace orbitrek
