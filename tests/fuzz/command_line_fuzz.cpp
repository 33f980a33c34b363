// Fuzzes the command lines of both programs: the input is split at line
// ends into arguments, and each reader either takes them or refuses them
// with its options error.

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
  } catch (const OptionsError&) {
  }
  try {
    parseGameOptions(args);
  } catch (const GameOptionsError&) {
  }
  return 0;
}
