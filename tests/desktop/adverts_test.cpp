// The local advert networks: a card with a countdown; only an advert watched
// to the end pays, and every event arrives later, on the game's frame.

#include <gtest/gtest.h>

#include "desktop/desktop_support.h"
#include "desktop/local_adverts.h"
#include "desktop/text_cache.h"

namespace orbitrek {
namespace {

// Drives the advert networks without a window or a real clock and checks which events the game
// hears, and in what order. A network shares the rig's card and queue: loading and showing lead to
// events that wait on the queue, advancing the card runs its countdown, and draining the queue
// hands the events to callbacks that add to one list. A test therefore has to drain before it
// looks at that list. The rig is declared before the network and the advert, so it outlives the
// callbacks that point into it.
struct Rig {
  Log log;
  MainThreadQueue queue;
  AdvertCard card;
  std::vector<std::string> events;

  // The callbacks hold a pointer to this rig, so it must stay where it is while an advert can
  // still call them. Only failedToLoad keeps its message, giving entries such as "failedToLoad No
  // fill".
  RewardedAdEvents rewardedEvents() {
    RewardedAdEvents e;
    e.loaded = [this] { events.push_back("loaded"); };
    e.failedToLoad = [this](const AdError& m) { events.push_back("failedToLoad " + m.message); };
    e.opened = [this] { events.push_back("opened"); };
    e.failedToShow = [this](const AdError&) { events.push_back("failedToShow"); };
    e.rewarded = [this](const AdReward&) { events.push_back("rewarded"); };
    e.closed = [this] { events.push_back("closed"); };
    return e;
  }
  // Runs the card for that many seconds in 0.1 s frames, draining as the game would.
  void play(float seconds) {
    // The steps are added up in float, so the number of frames can be one off. Callers that need
    // the countdown to finish ask for a little more time.
    for (float t = 0; t < seconds; t += 0.1f) {
      // The card moves before the drain, so an event raised by this step is heard in the same
      // frame.
      card.advance(0.1f);
      queue.drain();
    }
  }
};

using Events = std::vector<std::string>;

TEST(LocalAdverts, ARewardedAdvertWatchedToTheEndPaysThenCloses) {
  Rig rig;
  LocalAdvertNetwork network(rig.card, rig.queue, rig.log, AdvertFill::Normal);
  auto ad = network.createRewardedAd("unit");
  ad->setEvents(rig.rewardedEvents());
  ad->load();
  EXPECT_TRUE(rig.events.empty()) << "events never come inside the call";
  rig.queue.drain();
  ASSERT_TRUE(ad->isLoaded());
  ad->show();
  EXPECT_FALSE(ad->isLoaded()) << "a shown advert needs a new load";
  EXPECT_TRUE(rig.card.isOpen());
  // The length is asked of the card, so the test holds if the countdown changes. The extra 0.3 s
  // is about three frames of margin.
  rig.play(rig.card.seconds(AdvertCard::Kind::Rewarded) + 0.3f);
  // The reward comes when the countdown ends, while the card is still open. "closed" is missing
  // until the card is closed below.
  EXPECT_EQ(rig.events, (Events{"loaded", "opened", "rewarded"}));
  rig.card.close();
  rig.queue.drain();
  EXPECT_EQ(rig.events.back(), "closed");
  EXPECT_FALSE(rig.card.isOpen());
}

TEST(LocalAdverts, ClosingEarlyPaysNothing) {
  Rig rig;
  LocalAdvertNetwork network(rig.card, rig.queue, rig.log, AdvertFill::Normal);
  auto ad = network.createRewardedAd("unit");
  ad->setEvents(rig.rewardedEvents());
  ad->load();
  rig.queue.drain();
  ad->show();
  // One second is short of the full countdown, so closing now must leave "rewarded" out of the
  // list.
  rig.play(1);
  // The close button, where the card draws it.
  Rect close = rig.card.closeButton(1280, 720);
  // The release lands in the middle of the button. It has to use the same 1280 by 720 as
  // closeButton above, since the button's place depends on the screen size.
  rig.card.release({close.x + close.w / 2, close.y + close.h / 2}, 1280, 720);
  rig.queue.drain();
  EXPECT_EQ(rig.events, (Events{"loaded", "opened", "closed"}));
}

TEST(LocalAdverts, TheCloseButtonSitsOnTheCardOnEveryScreenShape) {
  ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
  for (auto [w, h] :
       {std::pair{1280, 720}, std::pair{1024, 768}, std::pair{844, 390}, std::pair{600, 800}}) {
    testing::Offscreen screen(w, h);
    // The screen is cleared to opaque black because the scans below take black for everything
    // outside the card.
    SDL_SetRenderDrawColor(screen.renderer, 0, 0, 0, 255);
    SDL_RenderClear(screen.renderer);
    Log log;
    TextCache text(screen.renderer, log);
    Painter painter(screen.renderer);
    DrawContext dc{painter, text, static_cast<float>(w), static_cast<float>(h), 0, {}};
    AdvertCard card;
    card.open(AdvertCard::Kind::Rewarded, nullptr, nullptr);
    card.draw(dc);
    // What the painter and the renderer still hold back has to be drawn before pixels are read, or
    // the scans could find only black.
    painter.flush();
    SDL_RenderFlush(screen.renderer);
    // The card's edges, from the black around it, along its middle row and column.
    const SDL_Color black{0, 0, 0, 255};
    // Each scan walks inwards from one side and stops at the first pixel that is clearly not
    // black. The middle of the screen bounds it, so a card that was not drawn cannot send it out
    // of range.
    int left = 0, right = w - 1, top = 0, bottom = h - 1;
    while (left < w / 2 && testing::colourDistance(screen.pixel(left, h / 2), black) < 10) ++left;
    while (right > w / 2 && testing::colourDistance(screen.pixel(right, h / 2), black) < 10)
      --right;
    while (top < h / 2 && testing::colourDistance(screen.pixel(w / 2, top), black) < 10) ++top;
    while (bottom > h / 2 && testing::colourDistance(screen.pixel(w / 2, bottom), black) < 10)
      --bottom;
    const Rect close = card.closeButton(static_cast<float>(w), static_cast<float>(h));
    // right and bottom are the last pixels of the card, so its far edge is one more. With left 100
    // and right 199, a button at x 170 and 30 wide ends at 200 and still fits.
    EXPECT_TRUE(close.x >= left && close.x + close.w <= right + 1 && close.y >= top &&
                close.y + close.h <= bottom + 1)
        << w << "x" << h << ": the close button lies off the card";
    // In its top-right corner.
    EXPECT_GT(close.x + close.w / 2, (left + right) / 2) << w << "x" << h;
    // y grows downwards, so a smaller value is nearer the top.
    EXPECT_LT(close.y + close.h / 2, (top + bottom) / 2) << w << "x" << h;
  }
  SDL_Quit();
}

TEST(LocalAdverts, FillAndFailureCanBeSet) {
  {
    Rig rig;
    LocalAdvertNetwork network(rig.card, rig.queue, rig.log, AdvertFill::NoFill);
    auto ad = network.createRewardedAd("unit");
    ad->setEvents(rig.rewardedEvents());
    ad->load();
    rig.queue.drain();
    EXPECT_EQ(rig.events, (Events{"failedToLoad No fill"}));
    EXPECT_FALSE(ad->isLoaded());
  }
  {
    Rig rig;
    // With ShowFails the load succeeds and the failure comes only at show, without the card
    // opening.
    LocalAdvertNetwork network(rig.card, rig.queue, rig.log, AdvertFill::ShowFails);
    auto ad = network.createRewardedAd("unit");
    ad->setEvents(rig.rewardedEvents());
    ad->load();
    rig.queue.drain();
    ad->show();
    rig.queue.drain();
    EXPECT_EQ(rig.events, (Events{"loaded", "failedToShow"}));
    EXPECT_FALSE(rig.card.isOpen());
  }
}

TEST(LocalAdverts, ADestroyedAdvertHearsNothingMore) {
  Rig rig;
  LocalAdvertNetwork network(rig.card, rig.queue, rig.log, AdvertFill::Normal);
  auto ad = network.createRewardedAd("unit");
  ad->setEvents(rig.rewardedEvents());
  ad->load();
  rig.queue.drain();
  ad->show();
  // Nothing has been drained since show, so "opened" has not been heard yet and must not arrive
  // once the advert is gone.
  ad.reset();
  rig.play(10);
  rig.card.close();
  rig.queue.drain();
  EXPECT_EQ(rig.events, (Events{"loaded"}));
}

TEST(LocalAdverts, InterstitialsShowOnceAndClose) {
  Rig rig;
  LocalAdvertNetwork network(rig.card, rig.queue, rig.log, AdvertFill::Normal);
  auto ad = network.createInterstitial("unit");
  InterstitialEvents e;
  e.loaded = [&] { rig.events.push_back("loaded"); };
  e.opened = [&] { rig.events.push_back("opened"); };
  e.closed = [&] { rig.events.push_back("closed"); };
  ad->setEvents(e);
  ad->load();
  rig.queue.drain();
  ad->show();
  ad->show();  // a second show of the same advert is nothing
  rig.play(5);
  rig.card.back();
  rig.queue.drain();
  EXPECT_EQ(rig.events, (Events{"loaded", "opened", "closed"}));
}

TEST(LocalAdverts, VideosFinishWhenWatchedAndAreSkippedWhenClosedEarly) {
  Rig rig;
  LocalVideoAdvertNetwork network(rig.card, rig.queue, rig.log, AdvertFill::Normal);
  std::vector<VideoResult> results;
  EXPECT_FALSE(network.isReady("rewardedVideo")) << "ready only after initialise";
  network.initialize("game", true);
  ASSERT_TRUE(network.isReady("rewardedVideo"));
  network.show("rewardedVideo", [&](VideoResult r) { results.push_back(r); });
  EXPECT_FALSE(network.isReady("rewardedVideo")) << "one video at a time";
  rig.play(rig.card.seconds(AdvertCard::Kind::Video) + 0.3f);
  rig.card.close();
  rig.queue.drain();
  // The same network shows again without a second initialize: closing the first video frees it for
  // the next.
  network.show("rewardedVideo", [&](VideoResult r) { results.push_back(r); });
  rig.play(1);
  rig.card.close();
  rig.queue.drain();
  EXPECT_EQ(results, (std::vector<VideoResult>{VideoResult::Finished, VideoResult::Skipped}));

  LocalVideoAdvertNetwork empty(rig.card, rig.queue, rig.log, AdvertFill::NoFill);
  empty.initialize("game", true);
  EXPECT_FALSE(empty.isReady("rewardedVideo"));
  // Showing when nothing is ready still answers, with Failed, so a caller waiting for a result is
  // not left hanging. The list keeps the two earlier results, hence the look at the last one.
  empty.show("rewardedVideo", [&](VideoResult r) { results.push_back(r); });
  rig.queue.drain();
  EXPECT_EQ(results.back(), VideoResult::Failed);
}

}  // namespace
}  // namespace orbitrek
