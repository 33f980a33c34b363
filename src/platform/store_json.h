#pragma once
// The JSON form of a store, {"ints": {KEY: INT, ...}, "floats": {KEY: NUMBER, ...}}:
// what orbitrek-sim reads with --store and writes with --store-out. A store
// with recorded flights has a third member, "flights": {KEY: BASE64, ...}.

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "platform/settings_store.h"

namespace orbitrek {

// A store file that cannot be read; the message names the file, the JSON path
// of the fault and what was expected ("in.json: ints.Coins: expected a 32-bit integer").
class StoreFormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

StoreSnapshot readStoreJson(const std::string& path);

// `source` names the document in error messages.
StoreSnapshot storeFromJson(const nlohmann::json& document, const std::string& source);

// Writes beside the target and renames over it, so that a crash leaves the old
// file or the new one, never half of one. Throws std::runtime_error.
void writeStoreJson(const std::string& path, const StoreSnapshot& snapshot);

// A float that is not finite has no JSON form: it is written as null, and
// null reads back as NaN.
nlohmann::json storeToJson(const StoreSnapshot& snapshot);

}  // namespace orbitrek
