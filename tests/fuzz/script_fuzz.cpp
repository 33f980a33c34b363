// Fuzzes orbitrek-sim's input script: any text is read or refused with a
// ScriptError naming the line.

#include <cstddef>
#include <cstdint>
#include <string>

#include "game/script.h"

using namespace orbitrek;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    parseScript(std::string(reinterpret_cast<const char*>(data), size), "fuzz.txt");
  } catch (const ScriptError&) {}
  return 0;
}
