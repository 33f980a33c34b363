/*
 * Plays adverts as a timed card inside the game and reports them through the interfaces of two
 * advert networks. Showing an advert opens the card with callbacks; advance() runs the countdown
 * and close() tells whether it was watched to the end. Those callbacks only post to the
 * main-thread queue, so the game's handlers run when the queue does, not inside show() or the
 * card. Rewarded adverts and interstitials must be loaded before each showing, and keep their
 * state where posted calls can find it gone; the video network has no loading step.
 */
#include "desktop/local_adverts.h"

#include <algorithm>
#include <cmath>

#include "desktop/sprite_art.h"
#include "desktop/ui_kit.h"
#include "progress/planets.h"

namespace orbitrek {

// Unknown text returns false and leaves `out` as it was. With "nofill" loading fails; with
// "broken" loading works and only showing fails.
bool parseAdvertFill(std::string_view text, AdvertFill& out) {
  if (text == "fill")
    out = AdvertFill::Normal;
  else if (text == "nofill")
    out = AdvertFill::NoFill;
  else if (text == "broken")
    out = AdvertFill::ShowFails;
  else
    return false;
  return true;
}

// ---------------------------------------------------------------- the card

void AdvertCard::setSeconds(Kind kind, float seconds) {
  // A negative length becomes 0, which open() treats as watched from the start.
  seconds = std::max(0.0f, seconds);
  switch (kind) {
    case Kind::Rewarded: rewardedSeconds_ = seconds; break;
    case Kind::Interstitial: interstitialSeconds_ = seconds; break;
    case Kind::Video: videoSeconds_ = seconds; break;
  }
}

float AdvertCard::seconds(Kind kind) const {
  switch (kind) {
    case Kind::Rewarded: return rewardedSeconds_;
    case Kind::Interstitial: return interstitialSeconds_;
    case Kind::Video: return videoSeconds_;
  }
  return 0;
}

// Refuses while a card is up, and the callbacks passed in are then never called. The length is
// read here, so a later setSeconds() does not change a running countdown.
bool AdvertCard::open(Kind kind, Completed completed, Closed closed) {
  if (open_) return false;
  open_ = true;
  kind_ = kind;
  total_ = remaining_ = seconds(kind);
  shown_ = 0;
  completed_ = std::move(completed);
  closed_ = std::move(closed);
  // A card of no length must report completion here: advance() returns before its callback when
  // nothing remains.
  if (remaining_ <= 0 && completed_) {
    auto done = std::move(completed_);
    done();
  }
  return true;
}

// Does nothing while closed. The time shown goes on counting after the countdown has ended, until
// the player closes the card.
void AdvertCard::advance(float seconds) {
  if (!open_) return;
  shown_ += seconds;
  if (remaining_ <= 0) return;
  remaining_ -= seconds;
  if (remaining_ <= 0) {
    // A frame rarely ends exactly on zero: 0.01 s left minus a 0.02 s step gives -0.01, which is
    // set back to 0.
    remaining_ = 0;
    if (completed_) {
      // Moved out and cleared before the call, so completion is reported once and a callback that
      // changes the card does not have its work overwritten afterwards.
      auto done = std::move(completed_);
      completed_ = nullptr;
      done();
    }
  }
}

// Ends the card at any time, countdown over or not; a second call does nothing. Closing a 30 s
// card with 12 s left reports false, and its completion callback is dropped uncalled.
void AdvertCard::close() {
  if (!open_) return;
  open_ = false;
  bool watched = remaining_ <= 0;
  completed_ = nullptr;
  if (closed_) {
    // The card is already marked closed and its callback taken out, so the handler may open the
    // next card straight away.
    auto closed = std::move(closed_);
    closed_ = nullptr;
    closed(watched);
  }
}

Rect AdvertCard::closeButton(float width, float height) const {
  // The card's own scale, as draw() lays it out: on a screen narrower than
  // 16:9 a scale by height alone would put the button beside the card.
  float s = canvasScale(width, height);
  Rect card = centredCard(width, height, 720 * s, 470 * s);
  // The button is 50 units wide and starts 64 from the card's right edge, which leaves a margin of
  // 14, the same as at the top.
  return {card.x + card.w - 64 * s, card.y + 14 * s, 50 * s, 50 * s};
}

// Takes lifts only on the close button; a tap elsewhere on the card is ignored. Uses the same
// rectangle as draw(), so the picture and the tap area agree.
void AdvertCard::release(Vec2 position, float width, float height) {
  if (closeButton(width, height).contains(position)) close();
}

// Without texts the key itself is shown and the arguments are dropped.
std::string AdvertCard::text(std::string_view key, std::initializer_list<std::string> args) const {
  return texts_ ? texts_->format(key, args) : std::string(key);
}

void AdvertCard::draw(DrawContext& dc) {
  float s = dc.uiScale();
  Rect card = centredCard(dc.width, dc.height, 720 * s, 470 * s);
  ui::panel(dc, card, ui::kCard);
  Painter& p = dc.painter;

  ui::label(dc, text("desktop.advert.title"),
            Rect{card.x + 24 * s, card.y + 14 * s, card.w - 120 * s, 50 * s},
            static_cast<int>(22 * s), Rgba{170, 190, 230, 255}, ui::Align::Left);

  // The advert itself: a small animated poster for a made-up sequel.
  Rect poster{card.x + 24 * s, card.y + 72 * s, card.w - 48 * s, card.h - 190 * s};
  p.setTransform({});
  p.setClip(nullptr);
  // Turns y upward within the poster's own band: with poster.y = 100 and a height of 200, y = 100
  // lands on 300 and 300 on 100, so the sky still fills the same rectangle.
  Affine flip{1, 0, 0, -1, 0, poster.y * 2 + poster.h};
  p.setTransform(flip);
  drawSky(p, {poster.x, poster.y}, {poster.x + poster.w, poster.y + poster.h}, kPlanetMars,
          dc.time);
  p.setTransform({});
  ArtFrame planet;
  planet.size = {poster.h * 0.8f, poster.h * 0.8f};
  planet.time = dc.time;
  p.setTransform(Affine{1, 0, 0, -1, poster.x + poster.w * 0.78f, poster.y + poster.h * 0.45f});
  drawArt(p, Art::Mars, planet);
  ArtFrame ship;
  ship.size = {poster.h * 0.42f, poster.h * 0.35f};
  ship.time = dc.time;
  // Swings by 4% of the poster's height, about 11 pixels at scale 1 (280 * 0.04), once every 3.14
  // seconds.
  float bob = std::sin(dc.time * 2) * poster.h * 0.04f;
  Affine shipAt{1, 0, 0, -1, poster.x + poster.w * 0.3f, poster.y + poster.h * 0.45f + bob};
  // The flame is moved down in the ship's own upward-y units first, then placed with the ship, so
  // both bob together. It is drawn first, so the lander covers it where they overlap.
  p.setTransform(Affine::translate({0, -ship.size.y * 0.75f}).then(shipAt));
  ArtFrame flame = ship;
  flame.size = {ship.size.x * 0.35f, ship.size.y * 0.7f};
  drawArt(p, Art::Flame, flame);
  p.setTransform(shipAt);
  drawArt(p, Art::Lander3, ship);
  p.setTransform({});
  ui::label(dc, text("desktop.advert.poster"),
            Rect{poster.x, poster.y + poster.h * 0.72f, poster.w * 0.6f, poster.h * 0.25f},
            static_cast<int>(26 * s), ui::kText, ui::Align::Center, true);

  // The countdown and what closing now means.
  std::string status;
  // Rewarded adverts and videos speak of a reward; an interstitial only of going on.
  bool pays = kind_ != Kind::Interstitial;
  if (remaining_ > 0) {
    // Rounded up, so 4.2 s reads 5 and the count never shows 0 while time remains.
    int left = static_cast<int>(std::ceil(remaining_));
    status = text(pays ? "desktop.advert.reward_in" : "desktop.advert.continue_in",
                  {std::to_string(left)});
  } else {
    status = text(pays ? "desktop.advert.reward_earned" : "desktop.advert.close_to_continue");
  }
  Rect progress{card.x + 24 * s, card.y + card.h - 100 * s, card.w - 48 * s, 16 * s};
  // With 12 of 30 s left the bar is 0.6 full. A card of no length has a full bar, which also
  // avoids dividing by zero.
  ui::bar(dc, progress, total_ > 0 ? 1 - remaining_ / total_ : 1,
          remaining_ > 0 ? Rgba{255, 196, 60, 255} : Rgba{90, 210, 120, 255});
  ui::label(dc, status, Rect{card.x + 24 * s, card.y + card.h - 76 * s, card.w - 48 * s, 60 * s},
            static_cast<int>(22 * s), ui::kText);

  Rect close = closeButton(dc.width, dc.height);
  // Red while closing would count as unwatched, green once the countdown is over.
  ui::button(dc, close, remaining_ > 0 ? Rgba{120, 60, 70, 255} : Rgba{60, 160, 90, 255}, true,
             ui::pressedInside(dc, close));
  p.setTransform({});
  float c = close.w * 0.28f;
  Vec2 mid{close.x + close.w / 2, close.y + close.h / 2};
  p.line(mid + Vec2{-c, -c}, mid + Vec2{c, c}, 4 * s, ui::kText);
  p.line(mid + Vec2{-c, c}, mid + Vec2{c, -c}, 4 * s, ui::kText);
}

// ---------------------------------------------------------------- first network

namespace {

// What an advert shares with its posted calls. The advert owns it; the calls hold it weakly, so
// destroying the advert cancels them.
template <class Events>
struct AdState {
  Events events;
  bool loaded = false;
  bool loading = false;
};

// Posts a call of one event, dropped if the advert is gone by then.
template <class Events, class F>
void later(MainThreadQueue& queue, const std::weak_ptr<AdState<Events>>& weak, F call) {
  queue.post([weak, call] {
    // Locked when the call runs, not when it is posted. The lock also keeps the state alive
    // through the call, even if the handler destroys the advert.
    if (auto state = weak.lock()) call(*state);
  });
}

// Both kinds of advert load alike: a moment later, loaded, or "No fill".
template <class Events>
void startLoad(const std::shared_ptr<AdState<Events>>& state, MainThreadQueue& queue,
               AdvertFill fill) {
  // A repeated load() while one is under way, or with an advert already waiting, is ignored and
  // sends no second event.
  if (state->loading || state->loaded) return;
  state->loading = true;
  bool fails = fill == AdvertFill::NoFill;
  later(queue, std::weak_ptr<AdState<Events>>(state), [fails](AdState<Events>& s) {
    // Cleared before the events go out, so a failure handler may call load() again at once.
    s.loading = false;
    if (fails) {
      if (s.events.failedToLoad) s.events.failedToLoad(AdError{"No fill"});
      return;
    }
    s.loaded = true;
    if (s.events.loaded) s.events.loaded();
  });
}

class LocalRewardedAd : public RewardedAd {
 public:
  LocalRewardedAd(AdvertCard& card, MainThreadQueue& queue, Log& log, AdvertFill fill)
      : card_(card),
        queue_(queue),
        log_(log),
        fill_(fill),
        state_(std::make_shared<AdState<RewardedAdEvents>>()) {}

  void setEvents(RewardedAdEvents events) override { state_->events = std::move(events); }

  void load() override { startLoad(state_, queue_, fill_); }

  bool isLoaded() const override { return state_->loaded; }

  void show() override {
    // The first fault that applies is the one reported. A failed show leaves the loaded flag
    // alone.
    std::string fault = !state_->loaded                  ? "The advert is not loaded"
                        : fill_ == AdvertFill::ShowFails ? "The advert could not be shown"
                        : card_.isOpen()                 ? "Another advert is on screen"
                                                         : "";
    if (!fault.empty()) {
      later(queue_, weak(), [fault](AdState<RewardedAdEvents>& s) {
        if (s.events.failedToShow) s.events.failedToShow(AdError{fault});
      });
      return;
    }
    state_->loaded = false;  // a shown advert needs a new load
    log_.write("Local adverts: showing a rewarded advert");
    // The card's callbacks capture the weak state and the queue, not `this`, because the advert
    // may be destroyed while its card is still open. The queue itself must outlive them.
    auto w = weak();
    MainThreadQueue& queue = queue_;
    // The reward is posted when the countdown ends, the closing whenever the card closes. The
    // closing event does not say whether the advert was watched, so only the reward event proves
    // it.
    card_.open(
        AdvertCard::Kind::Rewarded,
        [w, &queue] {
          later(queue, w, [](AdState<RewardedAdEvents>& s) {
            if (s.events.rewarded) s.events.rewarded(AdReward{1, "Diamond"});
          });
        },
        [w, &queue](bool) {
          later(queue, w, [](AdState<RewardedAdEvents>& s) {
            if (s.events.closed) s.events.closed();
          });
        });
    later(queue_, w, [](AdState<RewardedAdEvents>& s) {
      if (s.events.opened) s.events.opened();
    });
  }

 private:
  std::weak_ptr<AdState<RewardedAdEvents>> weak() const { return state_; }

  AdvertCard& card_;
  MainThreadQueue& queue_;
  Log& log_;
  AdvertFill fill_;
  std::shared_ptr<AdState<RewardedAdEvents>> state_;
};

class LocalInterstitial : public InterstitialAd {
 public:
  LocalInterstitial(AdvertCard& card, MainThreadQueue& queue, Log& log, AdvertFill fill)
      : card_(card),
        queue_(queue),
        log_(log),
        fill_(fill),
        state_(std::make_shared<AdState<InterstitialEvents>>()) {}

  void setEvents(InterstitialEvents events) override { state_->events = std::move(events); }

  void load() override { startLoad(state_, queue_, fill_); }

  bool isLoaded() const override { return state_->loaded; }

  void show() override {
    // An interstitial that cannot be shown says nothing: the game goes on.
    if (!state_->loaded || fill_ == AdvertFill::ShowFails || card_.isOpen()) {
      // The loaded flag stays set, so an interstitial blocked by another card can be shown later
      // without a new load.
      log_.write("Local adverts: the interstitial was not shown");
      return;
    }
    state_->loaded = false;
    log_.write("Local adverts: showing an interstitial");
    auto w = weak();
    MainThreadQueue& queue = queue_;
    // No completion callback: running out the countdown earns nothing here, and closing early or
    // late sends the same event.
    card_.open(AdvertCard::Kind::Interstitial, nullptr, [w, &queue](bool) {
      later(queue, w, [](AdState<InterstitialEvents>& s) {
        if (s.events.closed) s.events.closed();
      });
    });
    later(queue_, w, [](AdState<InterstitialEvents>& s) {
      if (s.events.opened) s.events.opened();
    });
  }

 private:
  std::weak_ptr<AdState<InterstitialEvents>> weak() const { return state_; }

  AdvertCard& card_;
  MainThreadQueue& queue_;
  Log& log_;
  AdvertFill fill_;
  std::shared_ptr<AdState<InterstitialEvents>> state_;
};

}  // namespace

void LocalAdvertNetwork::initialize() {
  log_.write("Local adverts: ready (adverts are shown as cards in the game)");
}

// The unit name is ignored. Each advert has its own loading state and takes the fill mode as it is
// at creation.
std::unique_ptr<RewardedAd> LocalAdvertNetwork::createRewardedAd(std::string_view) {
  return std::make_unique<LocalRewardedAd>(card_, queue_, log_, fill_);
}

std::unique_ptr<InterstitialAd> LocalAdvertNetwork::createInterstitial(std::string_view) {
  return std::make_unique<LocalInterstitial>(card_, queue_, log_, fill_);
}

// ---------------------------------------------------------------- second network

void LocalVideoAdvertNetwork::initialize(std::string_view, bool) { initialized_ = true; }

// Ready needs no load, only initialize() and a free card. The mode whose showing fails still
// counts as ready, and show() then reports the failure.
bool LocalVideoAdvertNetwork::isReady(std::string_view) const {
  return initialized_ && fill_ != AdvertFill::NoFill && !card_.isOpen();
}

void LocalVideoAdvertNetwork::show(std::string_view placementId, FinishHandler onFinish) {
  MainThreadQueue& queue = queue_;
  if (!isReady(placementId) || fill_ == AdvertFill::ShowFails) {
    // Even an immediate failure goes through the queue, so the handler never runs inside show().
    queue.post([onFinish = std::move(onFinish)] {
      if (onFinish) onFinish(VideoResult::Failed);
    });
    return;
  }
  log_.write("Local adverts: showing a video");
  // The result waits for the card to close, not for the countdown: closed at 0 s left it is
  // Finished, with 12 s left Skipped.
  card_.open(AdvertCard::Kind::Video, nullptr,
             [&queue, onFinish = std::move(onFinish)](bool watched) {
               // The posted call needs its own copy of the handler, since the card lets go of this
               // callback once close() returns.
               queue.post([onFinish, watched] {
                 if (onFinish) onFinish(watched ? VideoResult::Finished : VideoResult::Skipped);
               });
             });
}

}  // namespace orbitrek
