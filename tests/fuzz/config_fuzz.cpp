// Fuzzes the config reader: any text is applied or refused with a message,
// and a refused one changes nothing.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/services/config.h"

using namespace orbitrek;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Config config = Config::defaults();
  auto error = applyConfigText(config, std::string_view(reinterpret_cast<const char*>(data), size),
                               "fuzz.json");
  if (error && !(config == Config::defaults())) std::abort();
  return 0;
}
