#pragma once
// A settings store that lives in memory only: tests, `--store :memory:`, and
// the working copy that the SQLite store commits from.

#include <string>
#include <unordered_map>

#include "platform/settings_store.h"

namespace orbitrek {

class MemoryStore : public SettingsStore {
 public:
  MemoryStore() = default;
  explicit MemoryStore(const StoreSnapshot& initial);

  int32_t getInt(std::string_view key) const override;
  float getFloat(std::string_view key) const override;
  void setInt(std::string_view key, int32_t value) override;
  void setFloat(std::string_view key, float value) override;
  std::string getFlight(std::string_view key) const override;
  void setFlight(std::string_view key, std::string bytes) override;
  StoreSnapshot snapshot() const override;

 private:
  // Transparent hashing lets a string_view look a key up without copying it.
  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::unordered_map<std::string, int32_t, Hash, std::equal_to<>> ints_;
  std::unordered_map<std::string, float, Hash, std::equal_to<>> floats_;
  std::unordered_map<std::string, std::string, Hash, std::equal_to<>> flights_;
};

}  // namespace orbitrek
