#pragma once
// The second advert network: rewarded videos by placement. After initialise
// the network fetches videos on its own; a placement is ready when one can
// be shown. A video ends with exactly one result, delivered to the finish
// handler on the game thread during Services::advanceFrame. Showing a
// placement that is not ready ends at once with Failed.

#include <functional>
#include <string_view>

namespace orbitrek {

enum class VideoResult { Failed, Skipped, Finished };

std::string_view videoResultName(VideoResult result);

class VideoAdvertNetwork {
 public:
  using FinishHandler = std::function<void(VideoResult)>;

  virtual ~VideoAdvertNetwork() = default;
  virtual bool isSupported() const = 0;
  virtual void initialize(std::string_view gameId, bool testMode) = 0;
  virtual bool isReady(std::string_view placementId) const = 0;
  virtual void show(std::string_view placementId, FinishHandler onFinish) = 0;
};

}  // namespace orbitrek
