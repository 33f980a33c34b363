/*
 * Answers each app-facts query from a plain field that a setter can change. A quit request only
 * raises a counter and makes a journal entry; nothing here lowers the counter, so quitRequested
 * stays true after the first one.
 */
#pragma once
// App facts that answer as set and record quit requests. English, version
// "1.0" and the built-in application id unless told otherwise.

#include <string>

#include "platform/services/app_facts.h"
#include "platform/services/config.h"
#include "platform/services/fakes/service_journal.h"

namespace orbitrek {

class FakeAppFacts : public AppFacts {
 public:
  std::string systemLanguage() const override { return language_; }
  std::string versionString() const override { return version_; }
  std::string applicationId() const override { return applicationId_; }
  void requestQuit() override {
    ++quitRequests_;
    journal(journal_, "appFacts", "quit");
  }
  bool quitRequested() const override { return quitRequests_ > 0; }

  void setLanguage(std::string language) { language_ = std::move(language); }
  void setVersion(std::string version) { version_ = std::move(version); }
  void setApplicationId(std::string id) { applicationId_ = std::move(id); }
  int quitRequests() const { return quitRequests_; }
  void setJournal(ServiceJournal* journal) { journal_ = journal; }

 private:
  std::string language_ = "en";
  std::string version_ = "1.0";
  // Taken from the defaults when the object is built; an id loaded from a config file has to be
  // passed to setApplicationId.
  std::string applicationId_ = Config::defaults().applicationId;
  int quitRequests_ = 0;
  ServiceJournal* journal_ = nullptr;
};

}  // namespace orbitrek
