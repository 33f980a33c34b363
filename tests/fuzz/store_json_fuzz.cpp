// Fuzzes the JSON form of a store: any document is read or refused with a
// StoreFormatError, and whatever is read writes back and reads again as
// the same keys and values.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/json_text.h"
#include "platform/store_json.h"

using namespace orbitrek;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  JsonFile read =
      parseJsonText(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.json");
  if (!read.error.empty()) return 0;
  StoreSnapshot snapshot;
  try {
    snapshot = storeFromJson(read.value, "fuzz.json");
  } catch (const StoreFormatError&) {
    return 0;
  }
  std::string text =
      storeToJson(snapshot).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  JsonFile again = parseJsonText(text, "again.json");
  if (!again.error.empty()) std::abort();
  StoreSnapshot back = storeFromJson(again.value, "again.json");
  if (back.ints != snapshot.ints || back.floats.size() != snapshot.floats.size()) std::abort();
  for (const auto& [key, value] : snapshot.floats) {
    float other = back.floats.at(key);
    if (!(other == value || (std::isnan(other) && std::isnan(value)))) std::abort();
  }
  return 0;
}
