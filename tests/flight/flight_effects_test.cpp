// What a flight notes for the picture: each blow to the hull, the loss of
// the lander once (by its hull or by an empty tank), a touchdown with its
// speed and a coin where it was; and the ring that keeps the newest notes.

#include "flight/flight_effects.h"

#include <gtest/gtest.h>
#include <vector>

#include "flight_world.h"

namespace orbitrek::test {
namespace {

std::vector<FlightEffect> notes(const Player& p) {
  std::vector<FlightEffect> out;
  for (uint64_t n = 0; n < p.effects().count(); ++n)
    if (const FlightEffect* e = p.effects().find(n)) out.push_back(*e);
  return out;
}

TEST(FlightEffects, EachBlowToTheHullIsAHitAndItsEndTheLossOnce) {
  FlightWorld w({.store = earthLevel1()});
  Player& p = w.player();
  const int hull = p.health;
  ASSERT_GT(hull, 10);
  w.step();
  const Vec2 at = w.body().position();
  w.engine().send(w.lander(), "Schaden", 10);
  w.engine().send(w.lander(), "Schaden", 1000);
  w.engine().send(w.lander(), "Schaden", 5);  // a wreck loses nothing more
  const auto n = notes(p);
  ASSERT_EQ(n.size(), 3u);
  EXPECT_EQ(n[0].kind, FlightEffectKind::Hit);
  EXPECT_FLOAT_EQ(n[0].strength, 10);
  EXPECT_EQ(n[1].kind, FlightEffectKind::Hit);
  EXPECT_FLOAT_EQ(n[1].strength, static_cast<float>(hull - 10));
  EXPECT_EQ(n[2].kind, FlightEffectKind::Loss);
  for (const FlightEffect& e : n) {
    EXPECT_FLOAT_EQ(e.at.x, at.x);
    EXPECT_FLOAT_EQ(e.at.y, at.y);
    EXPECT_DOUBLE_EQ(e.time, w.engine().time().time);
  }
  // The wreck is lost 400 steps later: its loss has been shown already.
  w.step(420);
  EXPECT_TRUE(p.isTod);
  EXPECT_EQ(notes(p).size(), 3u);
}

TEST(FlightEffects, AnEmptyTankShowsTheLossWhenTheLanderIsLost) {
  FlightWorld w({.store = earthLevel1()});
  Player& p = w.player();
  p.fuel = 0;
  w.step(300);
  EXPECT_TRUE(notes(p).empty());
  w.step(120);
  ASSERT_TRUE(p.isTod);
  const auto n = notes(p);
  ASSERT_EQ(n.size(), 1u);
  EXPECT_EQ(n[0].kind, FlightEffectKind::Loss);
}

TEST(FlightEffects, ATouchdownNotesItsSpeedAndACoinWhereItWas) {
  FlightWorld w({.store = earthLevel1()});
  Player& p = w.player();
  // Dropped onto the start platform from a little above it.
  w.holdStill({0, 1.2f});
  w.body().setVelocity({0, -2});
  for (int i = 0; i < 50 && !p.isgrounded; ++i) w.step();
  ASSERT_TRUE(p.isgrounded);
  auto n = notes(p);
  ASSERT_EQ(n.size(), 1u);
  EXPECT_EQ(n[0].kind, FlightEffectKind::Touchdown);
  EXPECT_GT(n[0].strength, 2);
  EXPECT_LT(n[0].strength, 4);

  GameObject* coin = w.scene().findAllWithTag("Coin").front();
  const Vec2 where = coin->position().xy();
  p.collectCoin(*coin);
  n = notes(p);
  ASSERT_EQ(n.size(), 2u);
  EXPECT_EQ(n[1].kind, FlightEffectKind::Coin);
  EXPECT_FLOAT_EQ(n[1].at.x, where.x);
  EXPECT_FLOAT_EQ(n[1].at.y, where.y);
}

TEST(FlightEffects, TheRingKeepsTheNewestNotes) {
  FlightEffects ring;
  EXPECT_EQ(ring.find(0), nullptr);
  const int total = static_cast<int>(FlightEffects::kKept) + 8;
  for (int i = 0; i < total; ++i)
    ring.note(FlightEffectKind::Hit, {static_cast<float>(i), 0}, 1, i * 0.02);
  EXPECT_EQ(ring.count(), static_cast<uint64_t>(total));
  EXPECT_EQ(ring.find(7), nullptr);  // pushed out
  ASSERT_NE(ring.find(8), nullptr);
  EXPECT_FLOAT_EQ(ring.find(8)->at.x, 8);
  ASSERT_NE(ring.find(total - 1), nullptr);
  EXPECT_FLOAT_EQ(ring.find(total - 1)->at.x, static_cast<float>(total - 1));
  EXPECT_EQ(ring.find(total), nullptr);  // not yet noted
}

}  // namespace
}  // namespace orbitrek::test
