#pragma once
// The persistent key-value store that holds all of the player's progress.
// Each key holds a 32-bit integer or a 32-bit float; a key never written
// reads 0. Writes take effect at once for every reader; a persistent store
// makes them durable in one transaction when the frame ends (commitFrame).

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace orbitrek {

// Every key and value of a store, sorted by key (the JSON form's content).
struct StoreSnapshot {
  std::map<std::string, int32_t> ints;
  std::map<std::string, float> floats;
  // Recorded flights, the bytes of each under its own key (game/flight_recording.h).
  std::map<std::string, std::string> flights;

  bool operator==(const StoreSnapshot&) const = default;
};

class SettingsStore {
 public:
  virtual ~SettingsStore() = default;

  virtual int32_t getInt(std::string_view key) const = 0;
  virtual float getFloat(std::string_view key) const = 0;
  virtual void setInt(std::string_view key, int32_t value) = 0;
  virtual void setFloat(std::string_view key, float value) = 0;
  // A recorded flight's bytes under its key, kept apart from the numbers: a
  // key never written reads empty, and writing empty removes it.
  virtual std::string getFlight(std::string_view key) const = 0;
  virtual void setFlight(std::string_view key, std::string bytes) = 0;

  // Called by the engine once at the end of every frame. A store that keeps
  // its data on disk commits the frame's writes here.
  virtual void commitFrame() {}

  virtual StoreSnapshot snapshot() const = 0;
};

}  // namespace orbitrek
