/*
 * Keeps integers, floats and flights in three separate maps, so one key may hold a value in each.
 * It can be filled from a snapshot and written back out as one, and a key that was never set reads
 * as zero or an empty string.
 */
#include "platform/memory_store.h"

namespace orbitrek {

MemoryStore::MemoryStore(const StoreSnapshot& initial) {
  for (const auto& [key, value] : initial.ints) ints_.emplace(key, value);
  for (const auto& [key, value] : initial.floats) floats_.emplace(key, value);
  // Empty flights are left out, keeping the rule of setFlight that a stored flight has at least
  // one byte.
  for (const auto& [key, value] : initial.flights)
    if (!value.empty()) flights_.emplace(key, value);
}

int32_t MemoryStore::getInt(std::string_view key) const {
  auto it = ints_.find(key);
  return it == ints_.end() ? 0 : it->second;
}

float MemoryStore::getFloat(std::string_view key) const {
  auto it = floats_.find(key);
  return it == floats_.end() ? 0.0f : it->second;
}

void MemoryStore::setInt(std::string_view key, int32_t value) {
  auto it = ints_.find(key);
  if (it == ints_.end())
    ints_.emplace(std::string(key), value);
  else
    it->second = value;
}

void MemoryStore::setFloat(std::string_view key, float value) {
  auto it = floats_.find(key);
  if (it == floats_.end())
    floats_.emplace(std::string(key), value);
  else
    it->second = value;
}

std::string MemoryStore::getFlight(std::string_view key) const {
  auto it = flights_.find(key);
  return it == flights_.end() ? std::string() : it->second;
}

// Empty bytes delete the key, and do nothing if it is absent. getFlight returns an empty string
// for a missing key, so callers see the same result either way.
void MemoryStore::setFlight(std::string_view key, std::string bytes) {
  auto it = flights_.find(key);
  if (bytes.empty()) {
    if (it != flights_.end()) flights_.erase(it);
  } else if (it == flights_.end()) {
    flights_.emplace(std::string(key), std::move(bytes));
  } else {
    it->second = std::move(bytes);
  }
}

StoreSnapshot MemoryStore::snapshot() const {
  StoreSnapshot snap;
  for (const auto& [key, value] : ints_) snap.ints.emplace(key, value);
  for (const auto& [key, value] : floats_) snap.floats.emplace(key, value);
  for (const auto& [key, value] : flights_) snap.flights.emplace(key, value);
  return snap;
}

}  // namespace orbitrek
