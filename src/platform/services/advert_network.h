#pragma once
// The first advert network: rewarded videos and interstitials. A controller
// creates an advert for a unit id, sets the handlers of its events, loads it,
// asks whether it is loaded and shows it. Destroying the advert (dropping the
// unique_ptr) releases it; events it had not delivered yet are dropped, so a
// handler never runs after its advert is gone.
//
// Every event reaches its handler on the game thread, during
// Services::advanceFrame, never inside the call that caused it.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace orbitrek {

struct AdError {
  std::string message;
};

struct AdReward {
  double amount = 0;
  std::string type;
};

// Handlers left out stay empty and their events are ignored; the "= {}"
// lets a designated initializer name only the handlers it needs.
struct RewardedAdEvents {
  std::function<void()> loaded = {};
  std::function<void(const AdError&)> failedToLoad = {};
  std::function<void()> opened = {};
  std::function<void(const AdError&)> failedToShow = {};
  std::function<void(const AdReward&)> rewarded = {};  // the video was watched far enough to pay
  std::function<void()> closed = {};                   // comes whether or not it paid
};

class RewardedAd {
 public:
  virtual ~RewardedAd() = default;
  virtual void setEvents(RewardedAdEvents events) = 0;
  virtual void load() = 0;
  virtual bool isLoaded() const = 0;  // an advert that has been shown needs a new load
  virtual void show() = 0;
};

struct InterstitialEvents {
  std::function<void()> loaded = {};
  std::function<void(const AdError&)> failedToLoad = {};
  std::function<void()> opened = {};
  std::function<void()> closed = {};
  std::function<void()> leftApplication = {};  // the player followed the advert out of the game
};

class InterstitialAd {
 public:
  virtual ~InterstitialAd() = default;
  virtual void setEvents(InterstitialEvents events) = 0;
  virtual void load() = 0;
  virtual bool isLoaded() const = 0;
  virtual void show() = 0;
};

class AdvertNetwork {
 public:
  virtual ~AdvertNetwork() = default;
  virtual void initialize() = 0;
  virtual std::unique_ptr<RewardedAd> createRewardedAd(std::string_view unitId) = 0;
  virtual std::unique_ptr<InterstitialAd> createInterstitial(std::string_view unitId) = 0;
};

}  // namespace orbitrek
