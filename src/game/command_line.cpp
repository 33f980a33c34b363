#include "game/command_line.h"

#include <cerrno>
#include <cstdlib>

#include "platform/texts.h"

namespace orbitrek {

namespace {

bool isFlag(const std::string& word) { return word.rfind("--", 0) == 0; }

}  // namespace

bool CommandLine::next() {
  if (at_ + 1 >= args_.size()) return false;
  ++at_;
  return true;
}

const std::string& CommandLine::value() {
  if (at_ + 1 >= args_.size() || isFlag(args_[at_ + 1]))
    throw CommandLineError(flag() + ": expected a value after it");
  return args_[++at_];
}

long CommandLine::wholeNumber(long min, long max) {
  const std::string& name = flag();
  return wholeNumber(name, value(), min, max);
}

long CommandLine::wholeNumber(const std::string& flag, const std::string& text, long min,
                              long max) {
  char* end = nullptr;
  errno = 0;
  long v = std::strtol(text.c_str(), &end, 10);
  if (text.empty() || end != text.c_str() + text.size() || errno != 0 || v < min || v > max)
    throw CommandLineError(flag + ": expected a whole number from " + std::to_string(min) +
                           " to " + std::to_string(max) + ", got \"" + text + "\"");
  return v;
}

std::vector<std::string> CommandLine::words(std::string_view expected) {
  std::vector<std::string> found;
  const std::string name = flag();
  while (at_ + 1 < args_.size() && !isFlag(args_[at_ + 1])) found.push_back(args_[++at_]);
  if (found.empty()) throw CommandLineError(name + ": expected " + std::string(expected));
  return found;
}

bool CommandLine::readShared(SharedOptions& shared) {
  if (is("--scene")) {
    shared.scene = value();
  } else if (is("--content")) {
    shared.contentDir = value();
  } else if (is("--script")) {
    shared.scriptPath = value();
  } else if (is("--lang")) {
    shared.lang = value();
    // Any language with a text file plays in it (texts/<code>.json); the
    // others play English.
    if (shared.lang.size() < 2 || shared.lang.size() > 3 || languageOf(shared.lang) != shared.lang)
      throw CommandLineError("--lang: expected a language code such as en or de, got \"" +
                             shared.lang + "\"");
  } else {
    return false;
  }
  return true;
}

void CommandLine::unknown() const {
  throw CommandLineError("unknown argument \"" + flag() + "\"");
}

}  // namespace orbitrek
