#pragma once
// Screen capture that writes nothing: it records each screenshot asked for
// and keeps a set of directories, those set up by a test and those created.

#include <set>
#include <string>
#include <vector>

#include "platform/services/fakes/service_journal.h"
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
    journal(journal_, "screenCapture", "capture",
            {{"file", path}, {"sizeMultiplier", sizeMultiplier}});
  }
  bool directoryExists(const std::string& path) const override {
    return directories_.contains(path);
  }
  // False when it exists already, as std::filesystem::create_directory.
  bool createDirectory(const std::string& path) override {
    const bool created = directories_.insert(path).second;
    journal(journal_, "screenCapture", "createFolder", {{"folder", path}, {"created", created}});
    if (created) created_.push_back(path);
    return created;
  }

  void addExistingDirectory(const std::string& path) { directories_.insert(path); }
  const std::vector<Capture>& captures() const { return captures_; }
  const std::vector<std::string>& createdDirectories() const { return created_; }
  void setJournal(ServiceJournal* journal) { journal_ = journal; }

 private:
  std::vector<Capture> captures_;
  std::set<std::string> directories_;
  std::vector<std::string> created_;
  ServiceJournal* journal_ = nullptr;
};

}  // namespace orbitrek
