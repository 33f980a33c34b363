#pragma once
// Opens the player's progress file, whatever state it is in. A file that is
// damaged is moved aside (never deleted) and the game starts on a fresh store
// at the same path; when no file store can be had at all, the game plays on a
// store in memory. Either way the log says what happened and `notice` holds a
// short text for the player.

#include <memory>
#include <string>

#include "platform/settings_store.h"

namespace orbitrek {

class Log;

struct OpenedStore {
  std::unique_ptr<SettingsStore> store;
  // Empty when all went well; otherwise an English line and a German line,
  // for the desktop to show once.
  std::string notice;
};

// ":memory:" gives a store that keeps nothing.
OpenedStore openStoreFile(const std::string& path, Log& log);

}  // namespace orbitrek
