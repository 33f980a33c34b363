// The pilot's forecast of the mines says where each mine of a level will
// be and how big, seconds ahead: for mines that pulse (Level116), swing
// with the clock (Level903) and drift and jump back (Level114) it matches
// what the mines then do.

#include "pilot/mine_forecast.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

#include "flight/flight_world.h"
#include "flight/mine.h"

namespace orbitrek::test {
namespace {

struct MineLevel {
  const char* scene;
  int planet;
  int code;
};

// How far a mine's collider reaches from its centre now.
float reachOf(const Mine& mine) {
  const GameObject& o = mine.gameObject();
  float reach = 0;
  for (Collider2D* c : o.getAll<Collider2D>())
    if (auto* polygon = dynamic_cast<PolygonCollider2D*>(c))
      for (Vec2 p : polygon->points) reach = std::max(reach, p.length());
  const Vec2 s = o.lossyScale();
  return reach * std::max(std::fabs(s.x), std::fabs(s.y));
}

class Forecast : public testing::TestWithParam<MineLevel> {};

TEST_P(Forecast, SaysWhereEachMineWillBeAndHowBig) {
  const MineLevel& l = GetParam();
  FlightWorld w({.scene = l.scene, .store = levelStore(l.planet, l.code)});
  w.step(13);  // under way: a pulse half grown, a drift some way along
  const MineForecast forecast(w.scene(), w.engine().time().time);
  ASSERT_FALSE(forecast.empty());
  int ahead = 0;
  for (int steps : {1, 36, 260}) {
    w.step(steps - ahead);
    ahead = steps;
    const float seconds = steps * Time::kFixedDeltaTime;
    for (Mine* mine : w.scene().root().getInChildren<Mine>()) {
      // A point on the mine's centre has the whole reach of the mine
      // against it; any other mine is further off.
      const Vec2 centre = mine->gameObject().position().xy();
      EXPECT_NEAR(forecast.roomAt(centre, {0, 0}, seconds), -reachOf(*mine), 0.03f)
          << mine->gameObject().name() << " " << seconds << " s ahead";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Mines, Forecast,
                         testing::Values(MineLevel{"Level116", 2, 116},
                                         MineLevel{"Level903", 0, 903},
                                         MineLevel{"Level114", 2, 114}),
                         [](const auto& info) { return std::string(info.param.scene); });

}  // namespace
}  // namespace orbitrek::test
