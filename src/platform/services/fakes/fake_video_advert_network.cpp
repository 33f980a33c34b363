#include "platform/services/fakes/fake_video_advert_network.h"

#include <utility>

namespace orbitrek {

void FakeVideoAdvertNetwork::initialize(std::string_view gameId, bool testMode) {
  gameId_ = gameId;
  testMode_ = testMode;
  if (initialized_) return;  // a second initialise changes nothing, as on a real network
  initialized_ = true;
  startFetch();
}

void FakeVideoAdvertNetwork::startFetch() {
  bool fills = mode_ == FakeAdMode::Fill || mode_ == FakeAdMode::Skip;
  phase_ = fills ? Phase::Fetching : Phase::Idle;
  framesLeft_ = kFakeAdLoadFrames;
}

bool FakeVideoAdvertNetwork::isReady(std::string_view) const { return phase_ == Phase::Ready; }

void FakeVideoAdvertNetwork::show(std::string_view placementId, FinishHandler onFinish) {
  shown_.emplace_back(placementId);
  if (phase_ != Phase::Ready) {
    queue_.post([onFinish = std::move(onFinish)] {
      if (onFinish) onFinish(VideoResult::Failed);
    });
    return;
  }
  phase_ = Phase::Playing;
  playing_ = mode_ == FakeAdMode::Skip ? VideoResult::Skipped : VideoResult::Finished;
  framesLeft_ = playing_ == VideoResult::Skipped ? kFakeAdSkipFrames : kFakeAdWatchFrames;
  onFinish_ = std::move(onFinish);
}

void FakeVideoAdvertNetwork::advanceFrame() {
  if (phase_ != Phase::Fetching && phase_ != Phase::Playing) return;
  if (--framesLeft_ > 0) return;
  if (phase_ == Phase::Fetching) {
    phase_ = Phase::Ready;
    return;
  }
  queue_.post([onFinish = std::move(onFinish_), result = playing_] {
    if (onFinish) onFinish(result);
  });
  onFinish_ = nullptr;
  startFetch();
}

void FakeVideoAdvertNetwork::setMode(FakeAdMode mode) {
  mode_ = mode;
  if (initialized_ && phase_ != Phase::Playing) startFetch();
}

}  // namespace orbitrek
