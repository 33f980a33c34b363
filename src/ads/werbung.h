#pragma once
// The rewarded video of the second advert network. The lander starts it on
// "ShowAd" (on the object "Plattform/Lander"); a button on the same object
// starts it too and is enabled exactly while a video is ready. A video
// watched to the end pays 2 diamonds; a skipped or failed one pays nothing.
//
// The finish callback is not dropped when the scene ends, and it usually
// arrives in the next scene (the lander wraps the level up while the video
// plays), so it holds nothing of this component or its scene: it pays
// through the engine's store and looks the menu up in whatever scene is
// running then.

#include <string>

#include "platform/component.h"
#include "platform/services/video_advert_network.h"

namespace orbitrek {

class Button;
class Engine;

class Werbung : public Component {
 public:
  static constexpr int kDiamondsPerVideo = 2;

  // Empty: the configured placement ("rewardedVideo" unless config.json
  // says otherwise) and game id.
  std::string placementId;
  Button* adButton = nullptr;
  std::string gameId;

  void start() override;
  void update() override;

  void ShowAd();

 private:
  static void HandleShowResult(Engine& engine, VideoResult result);
};

}  // namespace orbitrek
