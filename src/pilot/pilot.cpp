#include "pilot/pilot.h"

#include <algorithm>
#include <cmath>

#include "flight/move.h"
#include "flight/player.h"
#include "pilot/mine_forecast.h"
#include "platform/engine.h"
#include "platform/physics.h"
#include "platform/time.h"
#include "progress/tags.h"

namespace orbitrek {

namespace {

// A waypoint counts as passed this near.
constexpr float kReach = 0.35f;
// How hard the pilot pulls back onto its line, per unit off it.
constexpr float kLinePull = 2.0f;
// Knocked this far off the way, or no nearer the next waypoint for this
// many steps (ten seconds), the pilot plans afresh from where it is.
constexpr float kLostDistance = 2.0f;
constexpr int kStuckSteps = 500;
constexpr int kMostPlans = 30;
// The descent onto the target: over the mark it sinks at this rate near the
// platform (well inside the gentle-landing gauges), faster higher up.
constexpr float kTouchdownSink = 0.3f;
// Timing a crossing of a mine field. The lander is the box its collider
// fills at the tilt it may take: landers 1, 3 and 4 keep within kMostTilt
// degrees of level, lander 2 tilts up to kMostTilt2, kTiltOnTheWay more on
// a crossing than it does now. It keeps kMineMargin from every mine; the
// forecast is looked at in steps of kForecastStep seconds and for a hold of
// up to kLongestWait; the time a point of the way is passed is trusted to
// within kTimeSpread plus kTimeDrift of the time to get there. A holding
// lander is pulled back to its spot kHoldPull hard.
constexpr float kMostTilt = 5;
constexpr float kMostTilt2 = 65;
constexpr float kTiltOnTheWay = 30;
constexpr float kMineMargin = 0.25f;
constexpr float kForecastStep = 0.1f;
constexpr float kLongestWait = 8;
constexpr float kTimeSpread = 0.15f;
constexpr float kTimeDrift = 0.1f;
constexpr float kHoldPull = 1.5f;
// The follower closes a gap in velocity over about this many seconds.
constexpr float kResponse = 0.25f;
// Past a goal on more fuel than planned (by kFuelBehind times and
// kFuelSlack, where the plan expected at least kFuelCheckLeast by then),
// the rest is planned afresh with the fuel estimates scaled up, up to
// kMostFuelScale times.
constexpr float kFuelBehind = 1.05f;
constexpr float kFuelSlack = 3;
constexpr float kFuelCheckLeast = 5;
constexpr float kMostFuelScale = 4;
// Steady flight along the way takes at most this share of the steps, and
// never slows below kSlowestSteady.
constexpr float kSteadyShare = 1.0f;
constexpr float kSlowestSteady = 0.15f;

Vec2 closestOnSegment(Vec2 p, Vec2 a, Vec2 b, float& t) {
  const Vec2 ab = b - a;
  const float len2 = ab.x * ab.x + ab.y * ab.y;
  t = len2 > 0 ? std::clamp(((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / len2, 0.0f, 1.0f) : 1;
  return a + ab * t;
}

}  // namespace

std::string Pilot::status() const {
  switch (phase_) {
    case Phase::Waiting: return "waiting for the level";
    case Phase::Landing: return "landing";
    case Phase::Route: break;
  }
  for (const Goal& g : plan_.goals)
    if (g.waypoint >= next_)
      return std::string("flying to the ") + goalName(g.kind) + " at " + std::to_string(g.at.x) +
             ", " + std::to_string(g.at.y);
  return "flying";
}

void Pilot::steer() {
  Input& input = engine_.input();
  input.setAxis("Vertical", 0);
  input.setAxis("Horizontal", 0);
  if (!engine_.hasScene()) return;
  if (engine_.loads().size() != loadsSeen_) {
    loadsSeen_ = engine_.loads().size();
    phase_ = Phase::Waiting;
    plansMade_ = 0;
    firstPlan_ = {};
    fuelScale_ = 1;
  }
  GameObject* lander = engine_.scene().findWithTag(tags::kPlayer);
  Player* player = lander ? lander->get<Player>() : nullptr;
  Rigidbody2D* body = lander ? lander->get<Rigidbody2D>() : nullptr;
  if (!player || !body || !body->body() || player->powery <= 0) return;
  if (player->stop || player->ende != 0 || player->isTod) return;
  if (phase_ == Phase::Waiting && !replan(*player, *body)) return;
  if (phase_ == Phase::Landing)
    land(*player, *body);
  else
    followRoute(*player, *body);
}

bool Pilot::replan(Player& player, Rigidbody2D& body) {
  if (plansMade_ >= kMostPlans) return false;
  ++plansMade_;
  const float g = 9.81f * body.gravityScale;
  LanderFacts facts = landerFacts(player);
  facts.fuelScale = fuelScale_;
  barelyHovers_ = barelyHovers(facts);
  plan_ = planRoute(engine_.scene(), player.gameObject(), facts);
  if (plansMade_ == 1) firstPlan_ = plan_;
  gravity_ = g;
  upThrust_ = player.powery / body.mass;
  sideThrust_ = player.powerx / body.mass;
  drag_ = body.drag;
  upOwed_ = sideOwed_ = 0;
  nextGoal_ = 0;
  fuelBurnt_ = 0;
  lastFuel_ = player.fuel;
  lastHealth_ = player.health;
  held_ = {player.restCoin, player.fuel, player.health, player.schilder, player.turbos};
  next_ = 1;
  stepsSinceProgress_ = 0;
  bestDistance_ = 1e9f;
  phase_ = Phase::Route;
  climbingOut_ = false;
  crossing_ = {};
  return true;
}

bool Pilot::checkFuel(Player& player, Rigidbody2D& body) {
  // Cans fill the tank; only what the engines took counts.
  if (player.fuel < lastFuel_) fuelBurnt_ += lastFuel_ - player.fuel;
  lastFuel_ = player.fuel;
  bool behind = false;
  while (nextGoal_ < plan_.goals.size() && next_ > plan_.goals[nextGoal_].waypoint) {
    const float planned = plan_.goals[nextGoal_].fuelUsed;
    if (planned > kFuelCheckLeast && fuelBurnt_ > kFuelBehind * planned + kFuelSlack) {
      fuelScale_ = std::min(kMostFuelScale, fuelScale_ * fuelBurnt_ / planned);
      behind = true;
    }
    ++nextGoal_;
  }
  return behind && replan(player, body);
}

bool Pilot::checkHull(Player& player, Rigidbody2D& body) {
  // Hit and worn now: a new plan takes a repair kit first, if the level
  // has one still.
  const bool hit = player.health < lastHealth_;
  lastHealth_ = player.health;
  if (!hit || !hullWorn(landerFacts(player))) return false;
  for (size_t g = nextGoal_; g < plan_.goals.size(); ++g)
    if (plan_.goals[g].kind == GoalKind::Repair) return false;
  if (engine_.scene().findAllWithTag(tags::kHealth).empty()) return false;
  return replan(player, body);
}

namespace {

std::string_view tagOf(GoalKind kind) {
  switch (kind) {
    case GoalKind::Coin: return tags::kCoin;
    case GoalKind::Fuel: return tags::kFuel;
    case GoalKind::Repair: return tags::kHealth;
    case GoalKind::Shield: return tags::kSchild;
    case GoalKind::Turbo: return tags::kTurbo;
    case GoalKind::Approach: break;
  }
  return {};
}

}  // namespace

bool Pilot::goalAt(size_t waypoint) const {
  for (const Goal& g : plan_.goals)
    if (g.waypoint == waypoint) return g.kind != GoalKind::Approach;
  return false;
}

bool Pilot::checkPickups(Player& player, Rigidbody2D& body) {
  const Holdings now{player.restCoin, player.fuel, player.health, player.schilder, player.turbos};
  const bool taken = now.coinsLeft < held_.coinsLeft || now.fuel > held_.fuel + 1 ||
                     now.health > held_.health || now.shields > held_.shields ||
                     now.turbos > held_.turbos;
  held_ = now;
  if (!taken) return false;
  // A goal further on whose pickup is gone (the one flown to now may be
  // taken a little before its waypoint is reached).
  for (const Goal& g : plan_.goals) {
    if (g.waypoint <= next_ || g.kind == GoalKind::Approach) continue;
    bool there = false;
    for (const GameObject* o : engine_.scene().findAllWithTag(tagOf(g.kind))) {
      const Collider2D* c = o->get<Collider2D>();
      if ((!c || c->enabled()) && (o->position().xy() - g.at).length() < 0.05f) there = true;
    }
    if (!there) return replan(player, body);
  }
  return false;
}

void Pilot::followRoute(Player& player, Rigidbody2D& body) {
  if (checkFuel(player, body) || checkHull(player, body) || checkPickups(player, body)) return;
  const std::vector<Waypoint>& w = plan_.waypoints;
  const Vec2 p = body.position();
  // Past the last waypoint: every coin in hand means the descent, coins
  // still hanging (missed, or knocked off the way) a new plan.
  while (next_ < w.size() && (w[next_].at - p).length() < kReach) {
    ++next_;
    bestDistance_ = 1e9f;
    stepsSinceProgress_ = 0;
  }
  if (next_ >= w.size()) {
    if (player.restCoin == 0) {
      phase_ = Phase::Landing;
      land(player, body);
    } else {
      replan(player, body);
    }
    return;
  }
  float t = 0;
  const Vec2 a = w[next_ - 1].at, b = w[next_].at;
  const Vec2 onLine = closestOnSegment(p, a, b, t);
  // Passing the end of this leg along the line counts as reaching it,
  // unless a pickup waits there: that takes touching.
  if (t >= 1 && next_ + 1 < w.size() && !goalAt(next_)) {
    ++next_;
    return followRoute(player, body);
  }
  const float off = (onLine - p).length();
  const float toNext = (b - p).length();
  if (toNext < bestDistance_ - 0.05f) {
    bestDistance_ = toNext;
    stepsSinceProgress_ = 0;
  } else if (++stepsSinceProgress_ > kStuckSteps || off > kLostDistance) {
    replan(player, body);
    return;
  }
  // Along the line at the leg's speed, slowing for a sharp corner ahead
  // (as fast as the thrust can brake in the distance left), and pulled back
  // onto the line.
  const Vec2 leg = b - a;
  const float legLength = std::max(leg.length(), 1e-4f);
  const Vec2 along = leg * (1 / legLength);
  float cornerSpeed = w[next_].speed;
  if (next_ + 1 < w.size()) {
    const Vec2 after = w[next_ + 1].at - b;
    const float afterLength = std::max(after.length(), 1e-4f);
    const float turn = (along.x * after.x + along.y * after.y) / afterLength;  // cos of the turn
    cornerSpeed = std::min(cornerSpeed, w[next_ + 1].speed);
    cornerSpeed = std::min(cornerSpeed, 0.5f + 1.5f * std::max(0.0f, turn));
  } else {
    cornerSpeed = 0.4f;
  }
  // Where it hurts, through quickly; past a mine the crossing is timed
  // instead.
  if (w[next_].harmful && !w[next_].mine) cornerSpeed = std::max(cornerSpeed, 1.2f);
  const float brake = 0.35f * std::min({sideThrust_, upThrust_ - gravity_, gravity_});
  const float speed = std::min({w[next_].speed, steadySpeed(along),
                                std::sqrt(cornerSpeed * cornerSpeed + 2 * brake * toNext)});
  Vec2 want = along * speed + (onLine - p) * kLinePull;
  // A lander that needs most of its main engine to hold its height flies
  // on turbo whenever it has one in stock: 1.4 times the thrust leaves it
  // steps to spare.
  if (barelyHovers_ && player.turbos > 0 && player.isTurbo == 0)
    engine_.input().pressKey(Key::Digit2);
  if (!w[next_].mine) {
    crossing_.planned = false;
  } else if (player.isSchildaktiv == 0 && player.schilder > 0) {
    // Shields go up before the way crosses a mine's path.
    engine_.input().pressKey(Key::Digit1);
  } else if (player.isSchildaktiv == 0) {
    // Unshielded, the crossing is timed: the lander holds where it is until
    // the mines leave the way open.
    const double now = engine_.time().time;
    // Timed afresh at every waypoint on the way across: the lander rarely
    // keeps the times it was given exactly.
    if (!crossing_.planned || crossing_.waypoint != next_) timeCrossing(player, body, p, now);
    if (now < crossing_.departAt) {
      want = crossing_.hold - p;
      want = want * std::min(kHoldPull, 0.5f / std::max(want.length(), 1e-4f));
    }
  }
  fly(player, body, want, 0.06f);
}

float Pilot::steadySpeed(Vec2 along) const {
  // Flying steadily at speed s along `along`, the main engine fires in
  // (gravity + drag × s × along.y) / up of the steps and the steering in
  // drag × s × |along.x| / side; together they keep some steps free for
  // getting back onto the line.
  const float cost = drag_ * (along.y / upThrust_ + std::fabs(along.x) / sideThrust_);
  const float free = kSteadyShare - gravity_ / upThrust_;
  if (cost <= 1e-4f) return 1e9f;
  return std::max(free / cost, kSlowestSteady);
}

namespace {

// The half size of the box round the lander's colliders at any tilt up to
// `degrees` either way.
Vec2 halfExtentOf(const GameObject& lander, float degrees) {
  Vec2 half{0, 0};
  for (const PolygonCollider2D* c : lander.getAll<PolygonCollider2D>())
    for (float a = -degrees; a <= degrees + 0.01f; a += std::max(degrees / 4, 1.0f)) {
      const float cs = std::cos(a * kDegToRad), sn = std::sin(a * kDegToRad);
      for (Vec2 p : c->points) {
        const Vec2 q = p + c->offset;
        half.x = std::max(half.x, std::fabs(q.x * cs - q.y * sn));
        half.y = std::max(half.y, std::fabs(q.x * sn + q.y * cs));
      }
    }
  return half.x > 0 ? half : Vec2{0.4f, 0.4f};
}

}  // namespace

void Pilot::timeCrossing(Player& player, Rigidbody2D& body, Vec2 p, double now) {
  const Vec2 v = body.velocity();
  const std::vector<Waypoint>& w = plan_.waypoints;
  // The way across: from here through the legs past a mine and the one
  // after them, as points at the times the lander passes them.
  struct Passing {
    float time;
    Vec2 at;
  };
  std::vector<Passing> way;
  const float accel = std::max(0.2f, std::min(sideThrust_, upThrust_ - gravity_));
  // A lander still moving first coasts on while it brakes: it holds, or
  // sets off, from where it comes to a stop.
  const float stopping = v.length() / accel;
  for (float t = 0; t < stopping; t += kForecastStep)
    way.push_back({t, p + v * (t - t * t / (2 * stopping))});
  const Vec2 hold = p + v * (stopping / 2);
  Vec2 from = hold;
  Vec2 velocity{0, 0};
  float time = stopping;
  for (size_t k = next_; k < w.size(); ++k) {
    const Vec2 leg = w[k].at - from;
    const float length = leg.length();
    const Vec2 along = leg * (1 / std::max(length, 1e-4f));
    const float speed = std::max(0.3f, std::min(w[k].speed, steadySpeed(along)));
    // Setting off from a hover, or turning a corner, takes the time to
    // change the velocity, half of it lost to the way.
    time += (along * speed - velocity).length() / (2 * accel);
    velocity = along * speed;
    for (float d = 0; d < length; d += speed * kForecastStep)
      way.push_back({time + d / speed, from + along * d});
    time += length / speed;
    from = w[k].at;
    if (!w[k].mine) break;
  }
  way.push_back({time, from});
  // The lander as the box its collider fills at any tilt it may take on
  // the way: landers 1, 3 and 4 keep within 5 degrees of level, lander 2
  // tilts further the longer it steers.
  const float tilt = player.lander == 2
                         ? std::min(kMostTilt2, std::fabs(body.rotation()) + kTiltOnTheWay)
                         : kMostTilt;
  const Vec2 half = halfExtentOf(player.gameObject(), tilt);
  const MineForecast mines(engine_.scene(), now);
  float bestWait = 0, bestRoom = -1e9f;
  for (float wait = 0; wait <= kLongestWait && bestRoom < kMineMargin; wait += kForecastStep) {
    float least = 1e9f;
    for (float t = stopping; t < stopping + wait && least > bestRoom; t += 2 * kForecastStep)
      least = std::min(least, mines.roomAt(hold, half, t));
    for (const Passing& at : way) {
      if (least <= bestRoom) break;
      // The later along the way, the less sure the time it is passed.
      const float spread = kTimeSpread + kTimeDrift * at.time;
      const float when = at.time < stopping ? at.time : wait + at.time;
      for (float dt : {-spread, 0.0f, spread})
        least = std::min(least, mines.roomAt(at.at, half, std::max(0.0f, when + dt)));
    }
    if (least > bestRoom) {
      bestRoom = least;
      bestWait = wait;
    }
  }
  crossing_ = {true, next_, hold, now + stopping + bestWait};
}

void Pilot::land(Player& player, Rigidbody2D& body) {
  const Vec2 p = body.position();
  const Vec2 v = body.velocity();
  const Vec2 mark = plan_.target;
  const float dx = mark.x - p.x;
  const float height = p.y - mark.y;
  Vec2 want;
  want.x = std::clamp(dx * 1.2f, -0.6f, 0.6f);
  // The approach only counts when entered with every coin: a last coin
  // taken inside the zone means out over its top and in again.
  if (!player.isLandeanflug && p.y < plan_.approachTop) climbingOut_ = true;
  if (climbingOut_ && p.y > plan_.approachTop + 0.5f) climbingOut_ = false;
  if (climbingOut_) {
    want.y = 0.8f;
    fly(player, body, want, 0.05f);
    return;
  }
  if (std::fabs(dx) > 0.12f || std::fabs(v.x) > 0.1f) {
    // Not over the mark yet: hold the height (or climb back to it).
    want.y = std::clamp((1.0f - height) * 1.0f, -0.5f, 0.8f);
  } else {
    want.y = -(kTouchdownSink + 0.6f * std::clamp(height - 0.5f, 0.0f, 2.0f));
  }
  fly(player, body, want, 0.03f);
}

void Pilot::fly(Player& player, Rigidbody2D& body, Vec2 want, float deadband) {
  // A lander with thrust to spare reacts to the larger error at once; one
  // that needs most of its steps just to hold its height has none to waste
  // and shares its steps out between the engines.
  if (!barelyHovers_)
    flyByError(player, body, want, deadband);
  else
    flyByShares(player, body, want);
}

void Pilot::flyByError(Player& player, Rigidbody2D& body, Vec2 want, float deadband) {
  Input& input = engine_.input();
  const Vec2 v = body.velocity();
  // One engine a step: the main engine when the lander sinks faster than
  // wanted, unless the sideways error is the larger in steps of thrust
  // (and the lander is not falling away fast).
  const float dt = Time::kFixedDeltaTime;
  const float upError = want.y - v.y;
  const float sideError = want.x - v.x;
  const float upSteps = upError / std::max((upThrust_ - gravity_) * dt, 1e-3f);
  const float sideSteps = std::fabs(sideError) / std::max(sideThrust_ * dt, 1e-3f);
  const bool sideFirst =
      std::fabs(sideError) > deadband && sideSteps > 2 * upSteps && upError < 0.3f;
  if (upError > deadband * 0.5f && !sideFirst) {
    input.setAxis("Vertical", 1);
    return;
  }
  float push = 0;
  if (sideError > deadband)
    push = 1;
  else if (sideError < -deadband)
    push = -1;
  // Mirrored controls steer the other way.
  const Move* move = player.gameObject().get<Move>();
  if (move && move->LinksRechts != 0) push = -push;
  input.setAxis("Horizontal", push);
}

void Pilot::flyByShares(Player& player, Rigidbody2D& body, Vec2 want) {
  Input& input = engine_.input();
  const Vec2 v = body.velocity();
  const float boost = player.isTurbo >= 1 ? 1.4f : 1.0f;
  const float up = std::max(boost * upThrust_, 1e-3f);
  const float side = std::max(boost * sideThrust_, 1e-3f);
  // The thrust that brings the velocity to the wanted one in kResponse
  // seconds, with gravity and drag held off, as a share of the steps that
  // fire each engine (only one fires in a step).
  const Vec2 need{(want.x - v.x) / kResponse + drag_ * v.x,
                  (want.y - v.y) / kResponse + drag_ * v.y + gravity_};
  float upShare = std::clamp(need.y / up, 0.0f, 1.0f);
  float sideShare = std::clamp(std::fabs(need.x) / side, 0.0f, 1.0f);
  if (upShare + sideShare > 1) {
    // Not enough steps for both: what holds the height comes first, the
    // rest is shared out.
    const float hold = std::min(upShare, gravity_ / up);
    const float left = 1 - hold;
    const float scale = left / std::max(upShare - hold + sideShare, 1e-6f);
    upShare = hold + (upShare - hold) * scale;
    sideShare *= scale;
  }
  // Each engine fires as often as its share asks, spread out evenly.
  upOwed_ = std::min(upOwed_ + upShare, 1.5f);
  sideOwed_ = std::min(sideOwed_ + sideShare, 1.5f);
  if (upOwed_ >= 0.5f && upOwed_ >= sideOwed_) {
    upOwed_ -= 1;
    input.setAxis("Vertical", 1);
    return;
  }
  if (sideOwed_ < 0.5f) return;
  sideOwed_ -= 1;
  float push = need.x > 0 ? 1.0f : -1.0f;
  // Mirrored controls steer the other way.
  const Move* move = player.gameObject().get<Move>();
  if (move && move->LinksRechts != 0) push = -push;
  input.setAxis("Horizontal", push);
}

}  // namespace orbitrek
