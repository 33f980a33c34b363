/*
 * Walks the argument words with one index, at_, which next(), value() and words() move forward. A
 * value joined by an equals sign waits in inlineValue_ until value() or words() takes it. next()
 * first checks that the previous flag left none behind, so an unwanted value is reported one call
 * late, even by the call that would return false.
 */
#include "game/command_line.h"

#include <cerrno>
#include <cstdlib>

#include "game/game_version.h"
#include "platform/texts.h"

namespace orbitrek {

namespace {

bool isFlag(const std::string& word) { return word.rfind("--", 0) == 0; }

}  // namespace

std::string versionLine(const std::string& program) { return program + " " + gameVersion(); }

void CommandLine::checkValueTaken() const {
  if (inlineValue_)
    throw CommandLineError(flag_ + ": takes no value, got \"" + *inlineValue_ + "\"");
}

bool CommandLine::next() {
  checkValueTaken();
  if (at_ + 1 >= args_.size()) return false;
  const std::string& word = args_[++at_];
  // Splits at the first equals sign: `--script=a=b` gives the flag `--script` and the value `a=b`.
  // A word without two leading dashes stays whole.
  size_t eq = word.find('=');
  if (isFlag(word) && eq != std::string::npos) {
    flag_ = word.substr(0, eq);
    inlineValue_ = word.substr(eq + 1);
  } else {
    flag_ = word;
    inlineValue_.reset();
  }
  return true;
}

const std::string& CommandLine::value() {
  if (inlineValue_) {
    if (inlineValue_->empty())
      throw CommandLineError(flag() + ": expected a value after the equals sign");
    // Kept so that the reference handed out stays good.
    taken_ = std::move(*inlineValue_);
    // A moved-from optional still holds a value, so without the reset the next next() would throw.
    inlineValue_.reset();
    return taken_;
  }
  // Only two dashes mark a flag, so `-5` passes as a value here.
  if (at_ + 1 >= args_.size() || isFlag(args_[at_ + 1]))
    throw CommandLineError(flag() + ": expected a value after it");
  return args_[++at_];
}

long long CommandLine::wholeNumber(long long min, long long max) {
  const std::string& name = flag();
  return wholeNumber(name, value(), min, max);
}

long long CommandLine::wholeNumber(const std::string& flag, const std::string& text, long long min,
                                   long long max) {
  char* end = nullptr;
  errno = 0;
  long long v = std::strtoll(text.c_str(), &end, 10);
  // An empty text would pass the end test, as strtoll stops where it began. `12x` fails because
  // the end stays at the x, and an overflow shows in errno, which is why it is cleared first.
  if (text.empty() || end != text.c_str() + text.size() || errno != 0 || v < min || v > max)
    throw CommandLineError(flag + ": expected a whole number from " + std::to_string(min) + " to " +
                           std::to_string(max) + ", got \"" + text + "\"");
  return v;
}

std::vector<std::string> CommandLine::words(std::string_view expected) {
  std::vector<std::string> found;
  const std::string name = flag();
  if (inlineValue_) {
    found.push_back(std::move(*inlineValue_));
    inlineValue_.reset();
  }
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
  } else if (is("--help") || is("-h")) {
    shared.help = true;
  } else if (is("--version")) {
    shared.version = true;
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

void CommandLine::unknown() const { throw CommandLineError("unknown argument \"" + flag() + "\""); }

}  // namespace orbitrek
