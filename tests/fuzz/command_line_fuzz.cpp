// Fuzzes the command lines of both programs, read through the one shared
// reader (game/command_line.h): the input is split at line ends into
// arguments, and each program's options either take them or refuse them
// with a CommandLineError.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "desktop/options.h"
#include "sim/options.h"

using namespace orbitrek;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<std::string> args = {"program"};
  std::string word;
  for (size_t i = 0; i < size; ++i) {
    char c = static_cast<char>(data[i]);
    if (c == '\n') {
      args.push_back(word);
      word.clear();
    } else {
      word += c;
    }
  }
  if (!word.empty()) args.push_back(word);
  try {
    parseSimOptions(args);
  } catch (const CommandLineError&) {}
  try {
    parseGameOptions(args);
  } catch (const CommandLineError&) {}
  return 0;
}
