/*
 * Runs a video advert as a state machine counted in frames: a fetch counts down to Ready, show
 * moves on to Playing, and the end of playback posts the result and fetches again. Results go
 * through queue_, so a finish handler runs when the queue is drained, not inside show or
 * advanceFrame.
 */
#include "platform/services/fakes/fake_video_advert_network.h"

#include <utility>

namespace orbitrek {

namespace {

// Called from posted tasks: it holds on to the journal, never to the network.
void recordFinish(ServiceJournal* j, const std::string& placement, VideoResult result) {
  journal(j, "videoAdverts", "finished",
          {{"placement", placement}, {"result", videoResultName(result)}});
}

}  // namespace

void FakeVideoAdvertNetwork::initialize(std::string_view gameId, bool testMode) {
  gameId_ = gameId;
  testMode_ = testMode;
  journal(journal_, "videoAdverts", "initialize", {{"gameId", gameId}, {"testMode", testMode}});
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
  journal(journal_, "videoAdverts", "show", {{"placement", placementId}});
  // Also true while another video plays: the new request fails, and the running one keeps its
  // handler and frame count.
  if (phase_ != Phase::Ready) {
    queue_.post(
        [j = journal_, placement = std::string(placementId), onFinish = std::move(onFinish)] {
          recordFinish(j, placement, VideoResult::Failed);
          if (onFinish) onFinish(VideoResult::Failed);
        });
    return;
  }
  phase_ = Phase::Playing;
  playingPlacement_ = placementId;
  // Fixed when the video starts, so a setMode during playback affects only the next fetch.
  playing_ = mode_ == FakeAdMode::Skip ? VideoResult::Skipped : VideoResult::Finished;
  framesLeft_ = playing_ == VideoResult::Skipped ? kFakeAdSkipFrames : kFakeAdWatchFrames;
  onFinish_ = std::move(onFinish);
}

void FakeVideoAdvertNetwork::advanceFrame() {
  if (phase_ != Phase::Fetching && phase_ != Phase::Playing) return;
  // A count of 3 is used up by the third call: 2, 1, then 0 goes on.
  if (--framesLeft_ > 0) return;
  if (phase_ == Phase::Fetching) {
    phase_ = Phase::Ready;
    journal(journal_, "videoAdverts", "ready");
    return;
  }
  queue_.post([j = journal_, placement = playingPlacement_, onFinish = std::move(onFinish_),
               result = playing_] {
    recordFinish(j, placement, result);
    if (onFinish) onFinish(result);
  });
  onFinish_ = nullptr;
  startFetch();
}

void FakeVideoAdvertNetwork::setMode(FakeAdMode mode) {
  mode_ = mode;
  // A video that was already fetched is given up too: Ready goes back to Fetching or Idle.
  if (initialized_ && phase_ != Phase::Playing) startFetch();
}

}  // namespace orbitrek
