#pragma once
// The second advert network, faked (modes and frame counts: fake_ad_mode.h).
// After initialise a video fetch starts; in Fill and Skip mode every
// placement is ready kFakeAdLoadFrames later, in Fail and None mode never.
// A video shown in frame S ends in frame S + kFakeAdWatchFrames with
// Finished (Fill) or in frame S + kFakeAdSkipFrames with Skipped (Skip);
// then the next fetch starts. Showing while nothing is ready ends with
// Failed in frame S + 1. Changing the mode starts a new fetch under it
// (unless a video is playing).

#include <string>
#include <vector>

#include "platform/services/fakes/fake_ad_mode.h"
#include "platform/services/fakes/service_journal.h"
#include "platform/services/frame_driven.h"
#include "platform/services/main_thread_queue.h"
#include "platform/services/video_advert_network.h"

namespace orbitrek {

class FakeVideoAdvertNetwork : public VideoAdvertNetwork, public FrameDriven {
 public:
  explicit FakeVideoAdvertNetwork(MainThreadQueue& queue) : queue_(queue) {}

  bool isSupported() const override { return supported_; }
  void initialize(std::string_view gameId, bool testMode) override;
  bool isReady(std::string_view placementId) const override;
  void show(std::string_view placementId, FinishHandler onFinish) override;
  void advanceFrame() override;

  // Scripting.
  void setMode(FakeAdMode mode);
  FakeAdMode mode() const { return mode_; }
  void setSupported(bool supported) { supported_ = supported; }
  void setJournal(ServiceJournal* journal) { journal_ = journal; }

  // What the game asked for.
  bool initialized() const { return initialized_; }
  const std::string& gameId() const { return gameId_; }
  bool testMode() const { return testMode_; }
  const std::vector<std::string>& shownPlacements() const { return shown_; }

 private:
  enum class Phase { Idle, Fetching, Ready, Playing };
  void startFetch();

  MainThreadQueue& queue_;
  FakeAdMode mode_ = FakeAdMode::Fill;
  bool supported_ = true;
  bool initialized_ = false;
  std::string gameId_;
  bool testMode_ = false;
  Phase phase_ = Phase::Idle;
  int framesLeft_ = 0;
  VideoResult playing_ = VideoResult::Finished;
  FinishHandler onFinish_;
  std::vector<std::string> shown_;
  std::string playingPlacement_;
  ServiceJournal* journal_ = nullptr;
};

}  // namespace orbitrek
