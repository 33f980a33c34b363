#pragma once
// The local stand-ins for both advert networks: an advert is a full-screen
// card in the game with a countdown and a close button. A rewarded advert or
// video pays only when the countdown ran out before the player closed it.
// Whether adverts load ("fill") and whether showing them fails can be set,
// so that every path of the game's advert code can be tried by hand.
//
// Events reach the game as a real network's would: later, on the game
// thread, through the services' main-thread queue.

#include <functional>
#include <memory>
#include <string>

#include "desktop/overlay.h"
#include "platform/log.h"
#include "platform/services/advert_network.h"
#include "platform/services/main_thread_queue.h"
#include "platform/services/video_advert_network.h"
#include "platform/texts.h"

namespace orbitrek {

enum class AdvertFill {
  Normal,     // every load succeeds, every show plays
  NoFill,     // every load fails ("No fill"); videos are never ready
  ShowFails,  // loads succeed, showing fails
};

// "fill", "nofill" or "broken" on the command line.
bool parseAdvertFill(std::string_view text, AdvertFill& out);

class AdvertCard : public Overlay {
 public:
  enum class Kind { Rewarded, Interstitial, Video };
  // watchedToEnd: the countdown ran out before the card was closed.
  using Closed = std::function<void(bool watchedToEnd)>;
  using Completed = std::function<void()>;

  // The card's texts come from the game's texts; without them it shows
  // their keys.
  void setTexts(const Texts* texts) { texts_ = texts; }
  void setSeconds(Kind kind, float seconds);
  float seconds(Kind kind) const;

  // Opens the card; false when one is open already.
  bool open(Kind kind, Completed completed, Closed closed);
  // The close button (also the back key).
  void close();

  bool isOpen() const override { return open_; }
  void advance(float seconds) override;
  void draw(DrawContext& dc) override;
  void release(Vec2 position, float width, float height) override;
  void back() override { close(); }

  float remaining() const { return remaining_; }
  Rect closeButton(float width, float height) const;

 private:
  std::string text(std::string_view key, std::initializer_list<std::string> args = {}) const;

  const Texts* texts_ = nullptr;
  bool open_ = false;
  Kind kind_ = Kind::Rewarded;
  float total_ = 0;
  float remaining_ = 0;
  float shown_ = 0;
  float rewardedSeconds_ = 5, interstitialSeconds_ = 3, videoSeconds_ = 5;
  Completed completed_;
  Closed closed_;
};

class LocalAdvertNetwork : public AdvertNetwork {
 public:
  LocalAdvertNetwork(AdvertCard& card, MainThreadQueue& queue, Log& log, AdvertFill fill)
      : card_(card), queue_(queue), log_(log), fill_(fill) {}
  void initialize() override;
  std::unique_ptr<RewardedAd> createRewardedAd(std::string_view unitId) override;
  std::unique_ptr<InterstitialAd> createInterstitial(std::string_view unitId) override;

 private:
  AdvertCard& card_;
  MainThreadQueue& queue_;
  Log& log_;
  AdvertFill fill_;
};

class LocalVideoAdvertNetwork : public VideoAdvertNetwork {
 public:
  LocalVideoAdvertNetwork(AdvertCard& card, MainThreadQueue& queue, Log& log, AdvertFill fill)
      : card_(card), queue_(queue), log_(log), fill_(fill) {}
  bool isSupported() const override { return true; }
  void initialize(std::string_view gameId, bool testMode) override;
  bool isReady(std::string_view placementId) const override;
  void show(std::string_view placementId, FinishHandler onFinish) override;

 private:
  AdvertCard& card_;
  MainThreadQueue& queue_;
  Log& log_;
  AdvertFill fill_;
  bool initialized_ = false;
};

}  // namespace orbitrek
