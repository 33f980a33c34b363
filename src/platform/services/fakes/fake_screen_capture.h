#pragma once
// Screen capture that writes nothing: it records each screenshot asked for
// and keeps a set of directories, those set up by a test and those created.

#include <set>
#include <string>
#include <vector>

#include "platform/services/screen_capture.h"

namespace orbitrek {

class FakeScreenCapture : public ScreenCapture {
 public:
  struct Capture {
    std::string path;
    int sizeMultiplier;
    bool operator==(const Capture&) const = default;
  };

  void captureScreen(const std::string& path, int sizeMultiplier) override {
    captures_.push_back({path, sizeMultiplier});
  }
  bool directoryExists(const std::string& path) const override {
    return directories_.contains(path);
  }
  // False when it exists already, as std::filesystem::create_directory.
  bool createDirectory(const std::string& path) override {
    if (!directories_.insert(path).second) return false;
    created_.push_back(path);
    return true;
  }

  void addExistingDirectory(const std::string& path) { directories_.insert(path); }
  const std::vector<Capture>& captures() const { return captures_; }
  const std::vector<std::string>& createdDirectories() const { return created_; }

 private:
  std::vector<Capture> captures_;
  std::set<std::string> directories_;
  std::vector<std::string> created_;
};

}  // namespace orbitrek
