#include "pilot/route_plan.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <utility>

#include "flight/player.h"
#include "pilot/flight_map.h"
#include "platform/game_object.h"
#include "platform/physics.h"
#include "platform/scene.h"
#include "platform/time.h"
#include "progress/tags.h"

namespace orbitrek {

namespace {

// What a cell costs on top of its length: the nearer a wall, the dearer
// (so that ways keep to the middle of a passage), and far dearer where
// something hurts. A laser or a mine is only crossed where a coin makes it
// the one way; a disturbance zone takes the controls away.
float harmCost(Harm h) {
  switch (h) {
    case Harm::None: return 0;
    case Harm::Drift: return 10;
    case Harm::Damage: return 30;
    case Harm::Laser: return 200;
    case Harm::Mine: return 300;
    case Harm::Disturbance: return 400;
  }
  return 0;
}

float wallCost(float clearance) {
  const float near = (FlightMap::kFarFromSolid - clearance) /
                     (FlightMap::kFarFromSolid - FlightMap::kLanderRadius);
  return 4 * std::clamp(near, 0.0f, 1.0f);
}

// How high over the platform's middle the lander starts its descent, and
// how high it rests there (half its height above the top).
constexpr float kApproachHeight = 1.3f;
constexpr float kRestHeight = 0.35f;
// Fuel a unit of way costs at the least, a cautious guess from strong
// landers: every step thrusts (0.03) at a cruise of about 1.5 units a
// second. A can is fetched before the tank would fall below the reserve.
constexpr float kFuelPerUnit = 0.03f * 50 / 1.5f;
constexpr float kFuelPerSecond = 0.03f * 50;
constexpr float kCruise = 1.5f;
// Ways wind round walls, and the follower corrects its line: a straight
// stretch between two stops is this much longer in the flying.
constexpr float kWinding = 1.2f;
// A leg of a way found round the walls winds only by the follower's
// corrections.
constexpr float kWindingOnAWay = 1.05f;
constexpr float kFuelReserve = 15;
constexpr float kFuelCan = 80;  // what a can puts in the tank
// A hull below this share of its strength is mended at a repair kit first.
constexpr float kWornHull = 0.6f;
// A can is fetched only when it leaves at least this much more fuel to
// spare than the way without it.
constexpr float kLeastCanGain = 1;
// Of all the places a can (or a shield) might go in, this many of the best
// guessed are weighed by the ways searched to and from it.
constexpr size_t kCanPlacesSearched = 4;
// Speeds of the follower, in units a second, by the room around the way.
constexpr float kSlowest = 0.7f;
constexpr float kFastest = 2.6f;
// How far the follower may stray from its line on a way beside harm, and
// how fast it flies there.
constexpr float kStray = 0.2f;
constexpr float kBesideHarm = 1.0f;

struct Cell {
  int x, y;
};

// The open cells of a search, cheapest first: a heap with four children a
// node, half as deep as a binary one, whose children share a cache line.
// Entries are whole numbers, and equal ones are the same entry, so any
// order of popping the least is the one order.
class OpenCells {
 public:
  bool empty() const { return items_.empty(); }
  uint64_t least() const { return items_.front(); }
  void clear() { items_.clear(); }
  void push(uint64_t item) {
    size_t at = items_.size();
    items_.push_back(item);
    while (at > 0) {
      const size_t parent = (at - 1) / 4;
      if (items_[parent] <= item) break;
      items_[at] = items_[parent];
      at = parent;
    }
    items_[at] = item;
  }
  void popLeast() {
    const uint64_t last = items_.back();
    items_.pop_back();
    const size_t n = items_.size();
    if (n == 0) return;
    size_t at = 0;
    for (;;) {
      const size_t first = 4 * at + 1;
      if (first >= n) break;
      // The least child, chosen without jumps: which one wins is a coin toss
      // to the processor's branch predictor.
      size_t least = first;
      uint64_t value = items_[first];
      for (size_t c = first + 1; c < std::min(first + 4, n); ++c) {
        const bool less = items_[c] < value;
        least = less ? c : least;
        value = less ? items_[c] : value;
      }
      if (value >= last) break;
      items_[at] = value;
      at = least;
    }
    items_[at] = last;
  }

 private:
  std::vector<uint64_t> items_;
};

// A search's arrays, one value a cell of the map. A plan's map has tens of
// thousands of cells, and arrays fresh from the system cost a page fault
// for every 4 KB touched, so they are kept from one search to the next:
// a search takes them over and gives them back when it ends. Every value is
// written before it is read, so what an earlier map left in them is never
// seen.
struct SearchArrays {
  std::vector<float> cost;
  std::vector<int> from;
  std::vector<float> price;
  std::vector<unsigned char> open;
  std::vector<float> estimate;
  std::vector<unsigned char> laser;
};

SearchArrays& spareSearchArrays() {
  thread_local SearchArrays spare;
  return spare;
}

// A laser takes this much hull every physics step the lander touches it.
constexpr float kLaserHullPerStep = 2;
// The lander's size across and up, with the thickness of a laser beam: the
// way it flies while it touches one.
constexpr Vec2 kLaserContact{0.6f + 0.12f, 0.5f + 0.12f};
// A lander too slow to cross a laser in one direction within this share of
// the time its hull lasts there pays more for crossing it that way, by
// how much too slow it is: this many times the laser's price when it takes
// the whole share, more when it takes longer. It goes round, or through
// the beam the way it is quickest.
constexpr float kLaserTimeShare = 0.5f;
constexpr float kSlowLaserPrice = 5;

// The directions in which this lander is too slow to cross a laser within
// the share of the time its hull lasts there, and how many times that
// share it takes: steadily, the engine that holds the height leaves it
// `spare` of the steps. A drop is always fast enough: gravity helps.
struct SlowLasers {
  float across = 0;  // 0 when quick enough, else the times over
  float up = 0;
  bool any() const { return across > 0 || up > 0; }
  // A straight way along `d` that crosses a laser crosses it too slowly:
  // it leans more than half as far the slow way as the other.
  bool slowAlong(Vec2 d) const {
    return (across > 0 && std::fabs(d.x) > 0.5f * std::fabs(d.y)) ||
           (up > 0 && d.y > 0.5f * std::fabs(d.x));
  }
};

SlowLasers slowLasers(const LanderFacts& f) {
  SlowLasers slow;
  if (f.drag <= 0 || f.health <= 0) return slow;
  const float up = f.powery / f.mass, side = f.powerx / f.mass, gravity = f.weight / f.mass;
  const float spare = 1 - gravity / std::max(up, 1e-3f);
  const float lasts = f.health / kLaserHullPerStep * Time::kFixedDeltaTime * kLaserTimeShare;
  const float across = kLaserContact.x * f.drag / std::max(spare * side, 1e-3f) / lasts;
  const float climb = kLaserContact.y * f.drag / std::max(spare * up, 1e-3f) / lasts;
  slow.across = across > 1 ? std::min(across, 100.0f) : 0;
  slow.up = climb > 1 ? std::min(climb, 100.0f) : 0;
  return slow;
}

class Search {
 public:
  Search(const FlightMap& map, const LanderFacts& facts)
      : map_(map),
        arrays_(std::move(spareSearchArrays())),
        cost_(arrays_.cost),
        from_(arrays_.from),
        price_(arrays_.price),
        open_(arrays_.open),
        estimate_(arrays_.estimate),
        laser_(arrays_.laser) {
    const size_t cells = static_cast<size_t>(map.width()) * map.height();
    for (auto* v : {&cost_, &price_, &estimate_}) v->resize(cells);
    from_.resize(cells);
    open_.resize(cells);
    // What entering each cell costs per unit of way, and whether it is open,
    // worked out once: the search asks both of every neighbour of every cell
    // it opens.
    for (size_t n = 0; n < price_.size(); ++n) {
      const int i = static_cast<int>(n);
      price_[n] = 1 + wallCost(map.clearance(i)) + harmCost(map.harm(i));
      open_[n] = map.open(i);
    }
    // A step across (k 0, 1), up (k 2) or diagonal (k 4 to 7) into a laser
    // cell costs the more where the lander crosses too slowly that way.
    const SlowLasers slow = slowLasers(facts);
    slowLaser_ = slow.any();
    for (int k = 0; k < 8; ++k) {
      // A diagonal is as slow as the slower of its two ways.
      const float over = std::max(kDx[k] != 0 ? slow.across : 0, kDy[k] > 0 ? slow.up : 0);
      laserExtra_[k] = over > 0 ? harmCost(Harm::Laser) * (kSlowLaserPrice * over - 1) : 0;
    }
    if (slowLaser_) {
      laser_.resize(price_.size());
      for (size_t n = 0; n < price_.size(); ++n)
        laser_[n] = map.harm(static_cast<int>(n)) == Harm::Laser;
    }
  }
  ~Search() { spareSearchArrays() = std::move(arrays_); }
  Search(const Search&) = delete;
  Search& operator=(const Search&) = delete;

  // The cheapest way from one cell to another, as cells from `a` to `b`;
  // empty when there is none.
  std::vector<int> way(int a, int b) {
    std::fill(cost_.begin(), cost_.end(), std::numeric_limits<float>::infinity());
    // Cheapest estimate first, the lower cell on a tie: both in one number.
    // The estimates are never negative, and the bits of a float that is not
    // negative order as the float does. The cell goes in as its row, then
    // its column, which orders as its index does and spares a division
    // when it comes out (maps are at most about 4000 cells a side).
    auto entry = [](float f, int cx, int cy) {
      return static_cast<uint64_t>(std::bit_cast<uint32_t>(f)) << 32 |
             static_cast<uint32_t>(cy) << 16 | static_cast<uint32_t>(cx);
    };
    OpenCells& open = openCells_;
    open.clear();
    const int w = map_.width();
    const Vec2 goal = map_.centre(b % w, b / w);
    // The straight distance to the goal, in cells. Its squares across and
    // up are worked out once a column and once a row, from the same floats
    // as the distance of each cell would be.
    acrossSquared_.resize(static_cast<size_t>(w));
    upSquared_.resize(static_cast<size_t>(map_.height()));
    for (int cx = 0; cx < w; ++cx) {
      const float d = map_.centre(cx, 0).x - goal.x;
      acrossSquared_[cx] = d * d;
    }
    for (int cy = 0; cy < map_.height(); ++cy) {
      const float d = map_.centre(0, cy).y - goal.y;
      upSquared_[cy] = d * d;
    }
    auto estimate = [&](int cx, int cy) {
      return std::sqrt(acrossSquared_[cx] + upSquared_[cy]) / FlightMap::kCell;
    };
    cost_[a] = 0;
    from_[a] = -1;
    // A cell's estimate is kept from its last entry, so that a stale entry
    // is known without working it out again.
    estimate_[a] = estimate(a % w, a / w);
    open.push(entry(estimate_[a], a % w, a / w));
    while (!open.empty()) {
      const uint64_t top = open.least();
      open.popLeast();
      const int cx = static_cast<int>(top & 0xffffu), cy = static_cast<int>((top >> 16) & 0xffffu);
      const int i = cy * w + cx;
      if (i == b) break;
      const float here = cost_[i];
      const float f = std::bit_cast<float>(static_cast<uint32_t>(top >> 32));
      if (f - estimate_[i] > here + 1e-3f) continue;  // a stale entry
      // Away from the map's edge every neighbour is inside it.
      const bool edge = cx == 0 || cy == 0 || cx == w - 1 || cy == map_.height() - 1;
      for (int k = 0; k < 8; ++k) {
        const int nx = cx + kDx[k], ny = cy + kDy[k];
        if (edge && !map_.inside(nx, ny)) continue;
        const int n = i + kDy[k] * w + kDx[k];
        if (!open_[n] && n != b) continue;
        // No corner cutting past a closed cell.
        if (k >= 4 && (!open_[i + kDx[k]] || !open_[i + kDy[k] * w])) continue;
        const float step = k < 4 ? 1.0f : 1.41421356f;
        const float price = slowLaser_ && laser_[n] ? price_[n] + laserExtra_[k] : price_[n];
        const float c = here + step * price;
        if (c < cost_[n]) {
          cost_[n] = c;
          from_[n] = i;
          estimate_[n] = estimate(nx, ny);
          open.push(entry(c + estimate_[n], nx, ny));
        }
      }
    }
    if (!std::isfinite(cost_[b])) return {};
    std::vector<int> cells;
    for (int i = b; i != -1; i = from_[i]) cells.push_back(i);
    std::reverse(cells.begin(), cells.end());
    return cells;
  }

 private:
  static constexpr int kDx[8] = {1, -1, 0, 0, 1, 1, -1, -1};
  static constexpr int kDy[8] = {0, 0, 1, -1, 1, -1, 1, -1};
  const FlightMap& map_;
  SearchArrays arrays_;
  std::vector<float>& cost_;
  std::vector<int>& from_;
  std::vector<float>& price_;
  std::vector<unsigned char>& open_;
  std::vector<float>& estimate_;
  // Laser cells, and what crossing one costs more by direction, for a
  // lander too slow to cross some of them within its hull.
  bool slowLaser_ = false;
  std::vector<unsigned char>& laser_;
  float laserExtra_[8] = {};
  std::vector<float> acrossSquared_;
  std::vector<float> upSquared_;
  OpenCells openCells_;
};

struct Stop {
  GoalKind kind;
  Vec2 at;
};

float distance(Vec2 a, Vec2 b) { return (a - b).length(); }

// The nearest open cell to a point, looking outwards ring by ring.
int nearestOpen(const FlightMap& map, Vec2 p) {
  const int px = map.cellX(p.x), py = map.cellY(p.y);
  for (int r = 0; r < 15; ++r)
    for (int dy = -r; dy <= r; ++dy)
      for (int dx = -r; dx <= r; ++dx) {
        if (std::max(std::abs(dx), std::abs(dy)) != r) continue;
        if (map.inside(px + dx, py + dy) && map.open(map.index(px + dx, py + dy)))
          return map.index(px + dx, py + dy);
      }
  return -1;
}

// The first open cell straight above a point (a lander resting on a platform
// sits too near it for the map).
Vec2 liftOff(const FlightMap& map, Vec2 p) {
  for (float up = 0; up < 3; up += FlightMap::kCell) {
    const int cx = map.cellX(p.x), cy = map.cellY(p.y + up);
    if (map.inside(cx, cy) && map.open(map.index(cx, cy))) return {p.x, p.y + up};
  }
  return p;
}

// How far apart the stops are by the ways between them, not as the crow
// flies: corridors and caves that open at one end only make a coin beside
// another a long way off. Worked out on a grid three cells to a side, one
// search from each stop over the whole of it (a search a pair would take
// far longer); two of its cells join where an open cell of the one touches
// an open cell of the other.
class WayDistances {
 public:
  static constexpr int kScale = 3;

  WayDistances(const FlightMap& map, const std::vector<Vec2>& points)
      : map_(map),
        width_((map.width() + kScale - 1) / kScale),
        height_((map.height() + kScale - 1) / kScale),
        n_(points.size()) {
    const size_t cells = static_cast<size_t>(width_) * height_;
    open_.assign(cells, 0);
    joinRight_.assign(cells, 0);
    joinUp_.assign(cells, 0);
    for (int y = 0; y < height_; ++y)
      for (int x = 0; x < width_; ++x) {
        const int c = y * width_ + x;
        for (int dy = 0; dy < kScale; ++dy)
          for (int dx = 0; dx < kScale; ++dx)
            open_[c] |= fineOpen(x * kScale + dx, y * kScale + dy);
        for (int k = 0; k < kScale; ++k) {
          const int fx = x * kScale + kScale - 1, fy = y * kScale + k;
          joinRight_[c] |= fineOpen(fx, fy) && fineOpen(fx + 1, fy);
          const int ux = x * kScale + k, uy = y * kScale + kScale - 1;
          joinUp_[c] |= fineOpen(ux, uy) && fineOpen(ux, uy + 1);
        }
      }
    std::vector<int> at(n_);
    for (size_t i = 0; i < n_; ++i) {
      const int x = std::clamp(map.cellX(points[i].x) / kScale, 0, width_ - 1);
      const int y = std::clamp(map.cellY(points[i].y) / kScale, 0, height_ - 1);
      at[i] = y * width_ + x;
    }
    distances_.assign(n_ * n_, 0);
    std::vector<float> cost(cells);
    for (size_t i = 0; i < n_; ++i) {
      flood(at[i], cost);
      for (size_t j = 0; j < n_; ++j) {
        const float straight = distance(points[i], points[j]);
        const float way = cost[at[j]] * kScale * FlightMap::kCell;
        // No way on the coarse grid (a passage narrower than its cells):
        // the straight line.
        distances_[i * n_ + j] = std::isfinite(way) ? std::max(way, straight) : straight;
      }
    }
    // The same both ways.
    for (size_t i = 0; i < n_; ++i)
      for (size_t j = i + 1; j < n_; ++j) {
        const float d = std::min(distances_[i * n_ + j], distances_[j * n_ + i]);
        distances_[i * n_ + j] = distances_[j * n_ + i] = d;
      }
  }

  float operator()(size_t i, size_t j) const { return distances_[i * n_ + j]; }

 private:
  bool fineOpen(int x, int y) const { return map_.inside(x, y) && map_.open(map_.index(x, y)); }

  bool joined(int c, int dx, int dy) const {
    const int x = c % width_, y = c / width_;
    if (dx == 1) return x + 1 < width_ && joinRight_[c];
    if (dx == -1) return x > 0 && joinRight_[c - 1];
    if (dy == 1) return y + 1 < height_ && joinUp_[c];
    return y > 0 && joinUp_[c - width_];
  }

  void flood(int from, std::vector<float>& cost) const {
    std::fill(cost.begin(), cost.end(), std::numeric_limits<float>::infinity());
    OpenCells open;
    auto entry = [](float f, int c) {
      return static_cast<uint64_t>(std::bit_cast<uint32_t>(f)) << 32 | static_cast<uint32_t>(c);
    };
    cost[from] = 0;
    open.push(entry(0, from));
    static constexpr int kDx[8] = {1, -1, 0, 0, 1, 1, -1, -1};
    static constexpr int kDy[8] = {0, 0, 1, -1, 1, -1, 1, -1};
    while (!open.empty()) {
      const uint64_t top = open.least();
      open.popLeast();
      const int c = static_cast<int>(top & 0xffffffffu);
      const float here = std::bit_cast<float>(static_cast<uint32_t>(top >> 32));
      if (here > cost[c]) continue;
      for (int k = 0; k < 8; ++k) {
        int n;
        if (k < 4) {
          if (!joined(c, kDx[k], kDy[k])) continue;
          n = c + kDy[k] * width_ + kDx[k];
        } else {
          // A diagonal step goes round by both of its sides.
          if (!joined(c, kDx[k], 0) || !joined(c, 0, kDy[k])) continue;
          const int side = c + kDx[k], up = c + kDy[k] * width_;
          if (!joined(side, 0, kDy[k]) || !joined(up, kDx[k], 0)) continue;
          n = c + kDy[k] * width_ + kDx[k];
        }
        if (!open_[n]) continue;
        const float next = here + (k < 4 ? 1.0f : 1.41421356f);
        if (next < cost[n]) {
          cost[n] = next;
          open.push(entry(next, n));
        }
      }
    }
  }

  const FlightMap& map_;
  int width_, height_;
  size_t n_;
  std::vector<unsigned char> open_, joinRight_, joinUp_;
  std::vector<float> distances_;
};

// Nearest first from `from`, then better by reversing stretches (2-opt),
// the last stop kept last, by `distanceOf(a, b)`.
template <class Distance>
void orderStops(Vec2 from, std::vector<Stop>& stops, Distance&& distanceOf) {
  if (stops.size() < 3) return;
  // Point 0 is `from`, point k + 1 the stop k.
  std::vector<Vec2> points{from};
  for (const Stop& s : stops) points.push_back(s.at);
  auto d = [&](size_t i, size_t j) { return distanceOf(points[i], points[j]); };
  std::vector<size_t> ordered;
  const size_t last = stops.size();
  std::vector<size_t> rest;
  for (size_t k = 1; k < last; ++k) rest.push_back(k);
  size_t at = 0;
  while (!rest.empty()) {
    auto next = std::min_element(rest.begin(), rest.end(),
                                 [&](size_t a, size_t b) { return d(at, a) < d(at, b); });
    at = *next;
    ordered.push_back(*next);
    rest.erase(next);
  }
  ordered.push_back(last);
  auto pointAt = [&](int i) { return i < 0 ? size_t{0} : ordered[i]; };
  for (bool better = true; better;) {
    better = false;
    const int n = static_cast<int>(ordered.size()) - 1;  // the last stays
    for (int i = 0; i < n - 1; ++i)
      for (int j = i + 1; j < n; ++j) {
        const float now = d(pointAt(i - 1), pointAt(i)) + d(pointAt(j), pointAt(j + 1));
        const float swapped = d(pointAt(i - 1), pointAt(j)) + d(pointAt(i), pointAt(j + 1));
        if (swapped + 1e-3f < now) {
          std::reverse(ordered.begin() + i, ordered.begin() + j + 1);
          better = true;
        }
      }
  }
  std::vector<Stop> result;
  for (size_t k : ordered) result.push_back(stops[k - 1]);
  stops = result;
}

// The fuel a flight from `a` to `b` takes. Each step fires one engine, so
// over the flight the main engine must make up for the weight all the time
// and for the drag of the climb, the steering for the drag of the way
// across; a lander that needs most of its steps to hold its height thrusts
// in every step and is slow, one with thrust to spare cruises.
float fuelFor(Vec2 a, Vec2 b, const LanderFacts& f, float winding = kWinding) {
  const Vec2 d = (b - a) * winding;
  const float up = f.powery / f.mass, side = f.powerx / f.mass, gravity = f.weight / f.mass;
  const float across = f.drag * std::fabs(d.x) / std::max(side, 1e-3f);
  // A descent saves nothing: the lander holds its sink rate down.
  const float climb = f.drag * std::max(d.y, 0.0f) / std::max(up, 1e-3f);
  // Thrusting in every step: the steps t of the flight all fire, and the
  // main engine's share of them holds the weight: t = across + climb + t × gravity / up.
  const float spare = 1 - gravity / std::max(up, 1e-3f);
  const float everyStep = spare > 0.05f ? (across + climb) / spare : 1e6f;
  // Cruising: the flight takes as long as its length at cruise speed.
  const float cruiseTime = d.length() / kCruise;
  const float cruising =
      across + std::max(0.0f, cruiseTime * gravity + f.drag * d.y) / std::max(up, 1e-3f);
  const float physics = kFuelPerSecond * std::max(everyStep, cruising) * f.fuelScale;
  return std::max(physics, distance(a, b) * kFuelPerUnit);
}

// The fuel in the tank on arriving at each stop (and, last, at the end),
// cans filling it up to its size.
// `fuelOf(a, b)` is the fuel the way from one point to another takes.
template <class FuelOf>
std::vector<float> fuelAtStops(Vec2 from, const LanderFacts& facts, const std::vector<Stop>& stops,
                               FuelOf&& fuelOf) {
  std::vector<float> fuel;
  float tank = facts.fuel;
  Vec2 at = from;
  for (const Stop& stop : stops) {
    tank -= fuelOf(at, stop.at);
    fuel.push_back(tank);
    if (stop.kind == GoalKind::Fuel)
      tank = std::min(tank + kFuelCan, std::max(facts.fuelMax, tank));
    at = stop.at;
  }
  return fuel;
}

// The least fuel over the reserve the tank holds on arriving at a stop
// (a can itself may be reached on the last of the tank).
template <class FuelOf>
float fuelToSpare(Vec2 from, const LanderFacts& facts, const std::vector<Stop>& stops,
                  FuelOf&& fuelOf) {
  const std::vector<float> fuel = fuelAtStops(from, facts, stops, fuelOf);
  float least = std::numeric_limits<float>::infinity();
  for (size_t k = 0; k < stops.size(); ++k)
    least = std::min(least, fuel[k] - (stops[k].kind == GoalKind::Fuel ? 0 : kFuelReserve));
  return least;
}

// A pickup fetched on the way: before the stop `stop`, the pickup `pickup`
// of those the level has.
struct PickupPlace {
  size_t stop;
  size_t pickup;
};

// Guessing where a pickup goes is cheap and searching the ways is not: of
// the places guessed (the guess first, higher is better), the few best are
// scored again by `exact`. The place whose exact score is highest and above
// `floor`, or none; `guessed` is left with its best guesses first.
template <class Exact>
const PickupPlace* bestOfBestGuesses(std::vector<std::pair<float, PickupPlace>>& guessed,
                                     Exact&& exact, float floor) {
  const size_t weighed = std::min(guessed.size(), kCanPlacesSearched);
  std::partial_sort(guessed.begin(), guessed.begin() + static_cast<long>(weighed), guessed.end(),
                    [](const auto& a, const auto& b) { return a.first > b.first; });
  const PickupPlace* best = nullptr;
  for (size_t k = 0; k < weighed; ++k)
    if (const float score = exact(guessed[k].second); score > floor)
      floor = score, best = &guessed[k].second;
  return best;
}

// Fuel cans go in while the tank would run below the reserve on the way:
// each one, before the first stop the tank would not reach, where it
// leaves the most fuel to spare over the whole flight (a can fetched on an
// almost empty tank fills it the most, but leaves the next can little to
// fill). Every place is weighed by `fuelGuess`, the few best of them by
// `fuelOf`, the fuel of the ways searched.
template <class FuelOf, class FuelGuess>
void addFuelStops(Vec2 from, const LanderFacts& facts, std::vector<Stop>& stops,
                  std::vector<Vec2> cans, FuelOf&& fuelOf, FuelGuess&& fuelGuess) {
  std::vector<std::pair<float, PickupPlace>> places;
  std::vector<Stop> trial;
  auto withCan = [&](PickupPlace at) -> const std::vector<Stop>& {
    trial = stops;
    trial.insert(trial.begin() + static_cast<long>(at.stop), {GoalKind::Fuel, cans[at.pickup]});
    return trial;
  };
  while (!cans.empty()) {
    const std::vector<float> fuel = fuelAtStops(from, facts, stops, fuelOf);
    size_t shortAt = stops.size();
    for (size_t i = 0; i < stops.size() && shortAt == stops.size(); ++i)
      if (fuel[i] < (stops[i].kind == GoalKind::Fuel ? 0 : kFuelReserve)) shortAt = i;
    if (shortAt == stops.size()) return;
    places.clear();
    for (size_t j = 0; j <= shortAt; ++j)
      for (size_t can = 0; can < cans.size(); ++can) {
        const PickupPlace at{j, can};
        places.push_back({fuelToSpare(from, facts, withCan(at), fuelGuess), at});
      }
    const PickupPlace* best = bestOfBestGuesses(
        places, [&](PickupPlace at) { return fuelToSpare(from, facts, withCan(at), fuelOf); },
        fuelToSpare(from, facts, stops, fuelOf) + kLeastCanGain);
    if (!best) return;
    stops.insert(stops.begin() + static_cast<long>(best->stop),
                 {GoalKind::Fuel, cans[best->pickup]});
    cans.erase(cans.begin() + static_cast<long>(best->pickup));
  }
}

std::vector<Vec2> positionsWithTag(const Scene& scene, std::string_view tag) {
  std::vector<Vec2> out;
  for (GameObject* o : scene.findAllWithTag(tag)) {
    const Collider2D* c = o->get<Collider2D>();
    if (c && !c->enabled()) continue;
    out.push_back(o->position().xy());
  }
  return out;
}

bool segmentFits(const FlightMap& map, Vec2 a, Vec2 b, float leastClearance, Harm worstHarm,
                 const SlowLasers& slow, float driftCells) {
  const float len = distance(a, b);
  // A sideways drift too strong to fly against is left the short way the
  // search found (up or down out of it), not crossed at a slant: the line
  // may run through no more of it than the cells did.
  float drift = 0;
  const float sampleCells =
      len / std::max(1, static_cast<int>(len / (FlightMap::kCell * 0.5f))) / FlightMap::kCell;
  // A laser the way crosses too slowly stays crossed the way the search
  // found, not by a short cut.
  const bool noLaser = worstHarm == Harm::Laser && slow.slowAlong(b - a);
  const int samples = std::max(1, static_cast<int>(len / (FlightMap::kCell * 0.5f)));
  for (int s = 0; s <= samples; ++s) {
    const Vec2 p = a + (b - a) * (static_cast<float>(s) / samples);
    const int cx = map.cellX(p.x), cy = map.cellY(p.y);
    if (!map.inside(cx, cy)) return false;
    const int i = map.index(cx, cy);
    if (map.clearance(i) + 1e-4f < leastClearance || map.harm(i) > worstHarm) return false;
    if (noLaser && map.harm(i) == Harm::Laser) return false;
    if (map.sidewaysDrift(i) && (drift += sampleCells) > driftCells + 1) return false;
  }
  return true;
}

// The way from `a` to `b` would run into a laser, a damage or a
// disturbance zone if the lander strayed kStray to either side of it.
// (Mines are crossed at a time when they are clear.)
bool besideHarm(const FlightMap& map, Vec2 a, Vec2 b) {
  const Vec2 d = b - a;
  const float length = d.length();
  if (length < 1e-4f) return false;
  const Vec2 side = Vec2{-d.y, d.x} * (kStray / length);
  const int samples = std::max(1, static_cast<int>(length / (FlightMap::kCell * 0.5f)));
  for (Vec2 shift : {side, side * -1.0f})
    for (int k = 0; k <= samples; ++k) {
      const Vec2 p = a + shift + d * (static_cast<float>(k) / samples);
      const int cx = map.cellX(p.x), cy = map.cellY(p.y);
      if (!map.inside(cx, cy)) continue;
      const Harm h = map.harm(map.index(cx, cy));
      if (h == Harm::Damage || h == Harm::Laser || h == Harm::Disturbance) return true;
    }
  return false;
}

// Straightens a way of cells into few waypoints: a corner is dropped when
// the straight line keeps as far from walls and harm as the cells did.
void addWaypoints(const FlightMap& map, const std::vector<int>& cells, const SlowLasers& slow,
                  std::vector<Waypoint>& out) {
  const int w = map.width();
  auto point = [&](int k) { return map.centre(cells[k] % w, cells[k] / w); };
  size_t i = 0;
  while (i + 1 < cells.size()) {
    size_t best = i + 1;
    float least = std::min(map.clearance(cells[i]), map.clearance(cells[i + 1]));
    Harm worst = std::max(map.harm(cells[i]), map.harm(cells[i + 1]));
    float bestLeast = least;
    Harm bestWorst = worst;
    float drift = map.sidewaysDrift(cells[i]) + map.sidewaysDrift(cells[i + 1]);
    for (size_t j = i + 2; j < cells.size() && j < i + 60; ++j) {
      least = std::min(least, map.clearance(cells[j]));
      worst = std::max(worst, map.harm(cells[j]));
      drift += map.sidewaysDrift(cells[j]);
      if (segmentFits(map, point(i), point(j), std::min(least, map.clearance(cells[j])), worst,
                      slow, drift)) {
        best = j;
        bestLeast = least;
        bestWorst = worst;
      }
    }
    const float room = bestLeast - FlightMap::kLanderRadius;
    Waypoint wp;
    wp.at = point(best);
    wp.speed = std::clamp(kSlowest + 3.0f * room, kSlowest, kFastest);
    wp.harmful = bestWorst != Harm::None && bestWorst != Harm::Drift;
    wp.mine = bestWorst == Harm::Mine;
    if (wp.harmful) {
      wp.speed = std::max(wp.speed, 1.6f);
    } else if (besideHarm(map, point(i), wp.at)) {
      // A harmless way that runs close beside harm is flown slowly, so that
      // the lander keeps to it; slowest up or down, where the main engine
      // takes most steps and leaves the steering few.
      const Vec2 leg = wp.at - point(i);
      wp.speed = std::min(wp.speed, std::fabs(leg.y) > std::fabs(leg.x) ? kSlowest : kBesideHarm);
    }
    out.push_back(wp);
    i = best;
  }
}

}  // namespace

bool barelyHovers(const LanderFacts& facts) { return facts.weight >= 0.5f * facts.powery; }

bool hullWorn(const LanderFacts& facts) {
  return facts.health > 0 && facts.health < kWornHull * facts.healthMax;
}

LanderFacts landerFacts(const Player& player) {
  const Rigidbody2D& body = *player.body();
  LanderFacts facts;
  facts.mass = body.mass;
  facts.weight = body.mass * 9.81f * body.gravityScale;
  facts.powery = player.powery;
  facts.powerx = player.powerx;
  facts.drag = body.drag;
  facts.fuel = player.fuel;
  facts.fuelMax = player.fuelMax;
  facts.health = player.health;
  facts.healthMax = player.healthMax;
  facts.shields = player.schilder;
  return facts;
}

const char* goalName(GoalKind kind) {
  switch (kind) {
    case GoalKind::Coin: return "coin";
    case GoalKind::Fuel: return "fuel";
    case GoalKind::Repair: return "repair";
    case GoalKind::Turbo: return "turbo";
    case GoalKind::Shield: return "shield";
    case GoalKind::Approach: return "approach";
  }
  return "";
}

RoutePlan planRoute(const Scene& scene, const GameObject& lander, const LanderFacts& facts) {
  RoutePlan plan;
  FlightMap map(scene, lander, facts.powery, facts.weight);
  const Vec2 start = lander.position().xy();
  const GameObject* target = scene.findWithTag(tags::kZielPlattform);
  if (!target) {
    plan.fault = "no target platform";
    return plan;
  }
  plan.target = target->position().xy() + Vec2{0, kRestHeight};
  plan.approachTop = plan.target.y + 2.5f;
  for (size_t k = 0; k < target->childCount(); ++k)
    if (const GameObject* child = target->child(k); child->compareTag(tags::kChest))
      if (const auto* box = child->get<BoxCollider2D>())
        plan.approachTop = child->transformPoint(box->offset + Vec2{0, box->size.y * 0.5f}).y;

  std::vector<Stop> stops;
  for (Vec2 coin : positionsWithTag(scene, tags::kCoin)) {
    map.openAround(coin, 0.25f);
    stops.push_back({GoalKind::Coin, coin});
  }
  Vec2 approach = target->position().xy() + Vec2{0, kApproachHeight};
  for (float up = 0; up < 1.2f; up += FlightMap::kCell) {
    const int cx = map.cellX(approach.x), cy = map.cellY(approach.y + up);
    if (map.inside(cx, cy) && map.open(map.index(cx, cy))) {
      approach.y += up;
      break;
    }
  }
  map.openAround(approach, 0.2f);
  stops.push_back({GoalKind::Approach, approach});

  const Vec2 lifted = liftOff(map, start);
  // How far apart the places the plan may take in are by the ways between
  // them: where the lander starts, the coins and the target, every pickup.
  std::vector<Vec2> places{lifted};
  for (const Stop& stop : stops) places.push_back(stop.at);
  for (std::string_view tag : {tags::kFuel, tags::kSchild, tags::kTurbo, tags::kHealth})
    for (Vec2 p : positionsWithTag(scene, tag)) places.push_back(p);
  const WayDistances apart(map, places);
  auto wayLength = [&](Vec2 a, Vec2 b) {
    size_t i = places.size(), j = places.size();
    for (size_t k = 0; k < places.size(); ++k) {
      if (distance(places[k], a) < 1e-4f) i = k;
      if (distance(places[k], b) < 1e-4f) j = k;
    }
    return i < places.size() && j < places.size() ? apart(i, j) : distance(a, b);
  };
  // The fuel a way takes, guessed from the straight line as much longer as
  // the way is: cheap enough to weigh every place a can might go in.
  auto fuelGuess = [&](Vec2 a, Vec2 b) {
    const float straight = distance(a, b);
    const float longer = straight > 1e-3f ? std::max(1.0f, wayLength(a, b) / straight) : 1;
    return fuelFor(a, b, facts, kWindingOnAWay * longer);
  };
  // The stops in the order they are flown, with the turbos a lander that
  // barely hovers takes on the way and a repair kit first for a worn hull.
  const std::vector<Stop> coinsAndTarget = stops;
  auto ordered = [&](bool byWays) {
    std::vector<Stop> order = coinsAndTarget;
    if (byWays)
      orderStops(lifted, order, wayLength);
    else
      orderStops(lifted, order, distance);
    // Each turbo where it adds the least way.
    if (barelyHovers(facts))
      for (Vec2 turbo : positionsWithTag(scene, tags::kTurbo)) {
        size_t best = 0;
        float least = std::numeric_limits<float>::infinity();
        for (size_t k = 0; k + 1 < order.size(); ++k) {
          const Vec2 before = k == 0 ? lifted : order[k - 1].at;
          const float added = distance(before, turbo) + distance(turbo, order[k].at) -
                              distance(before, order[k].at);
          if (added < least) least = added, best = k;
        }
        order.insert(order.begin() + static_cast<long>(best), {GoalKind::Turbo, turbo});
      }
    // The repair kit that adds the least way to the next stop.
    if (hullWorn(facts)) {
      const std::vector<Vec2> kits = positionsWithTag(scene, tags::kHealth);
      if (!kits.empty()) {
        const Vec2 next = order.front().at;
        const Vec2 best = *std::min_element(kits.begin(), kits.end(), [&](Vec2 a, Vec2 b) {
          return distance(lifted, a) + distance(a, next) < distance(lifted, b) + distance(b, next);
        });
        order.insert(order.begin(), {GoalKind::Repair, best});
      }
    }
    return order;
  };
  stops = ordered(true);

  // The ways between the stops, each searched once; `mineStop` is the first
  // stop whose way crosses a mine's path.
  Search search(map, facts);
  const SlowLasers slow = slowLasers(facts);
  std::map<std::pair<int, int>, std::vector<int>> ways;
  auto wayBetween = [&](int from, int to) -> const std::vector<int>& {
    auto [it, added] = ways.try_emplace({from, to});
    if (added) it->second = search.way(from, to);
    return it->second;
  };
  const int liftedCell = nearestOpen(map, lifted);
  auto cellOf = [&](Vec2 p) {
    if (distance(p, lifted) < 1e-4f) return liftedCell;
    const int cx = map.cellX(p.x), cy = map.cellY(p.y);
    return map.inside(cx, cy) ? map.index(cx, cy) : -1;
  };
  // The fuel of the way the search finds, leg by leg: a way round a wall
  // or through a cave's one mouth takes far more than the straight line.
  // Without a way, the straight line's.
  std::map<std::pair<int, int>, float> fuelOfWays;
  auto fuelOf = [&](Vec2 a, Vec2 b) {
    const int from = cellOf(a), to = cellOf(b);
    if (from < 0 || to < 0) return fuelFor(a, b, facts);
    auto [it, added] = fuelOfWays.try_emplace({from, to}, 0.0f);
    if (!added) return it->second;
    const std::vector<int>& cells = wayBetween(from, to);
    if (cells.empty()) return it->second = fuelFor(a, b, facts);
    std::vector<Waypoint> legs;
    addWaypoints(map, cells, slow, legs);
    float fuel = 0;
    Vec2 at = a;
    for (size_t k = 0; k < legs.size(); ++k) {
      const Vec2 next = k + 1 == legs.size() ? b : legs[k].at;
      fuel += fuelFor(at, next, facts, kWindingOnAWay);
      at = next;
    }
    return it->second = fuel;
  };
  auto flyThrough = [&](RoutePlan& out, size_t& mineStop) {
    out.waypoints.clear();
    out.goals.clear();
    out.fault.clear();
    mineStop = stops.size();
    out.waypoints.push_back({start, kSlowest, false, false});
    if (distance(lifted, start) > 0.05f) out.waypoints.push_back({lifted, kSlowest, false, false});
    int from = nearestOpen(map, lifted);
    Vec2 fromPoint = lifted;
    float burnt = 0;
    for (size_t k = 0; k < stops.size(); ++k) {
      const Stop& stop = stops[k];
      const int to = map.index(map.cellX(stop.at.x), map.cellY(stop.at.y));
      static const std::vector<int> kNoWay;
      const std::vector<int>& cells =
          (from >= 0 && map.inside(map.cellX(stop.at.x), map.cellY(stop.at.y)))
              ? wayBetween(from, to)
              : kNoWay;
      if (cells.empty()) {
        if (out.fault.empty())
          out.fault = std::string("no way to the ") + goalName(stop.kind) + " at " +
                      std::to_string(stop.at.x) + ", " + std::to_string(stop.at.y);
        continue;
      }
      const size_t first = out.waypoints.size();
      addWaypoints(map, cells, slow, out.waypoints);
      for (size_t w = first; w < out.waypoints.size(); ++w)
        if (out.waypoints[w].mine && mineStop == stops.size()) mineStop = k;
      // The goal itself, not the centre of its cell.
      Waypoint& last = out.waypoints.back();
      if (distance(last.at, stop.at) < FlightMap::kCell) last.at = stop.at;
      burnt += fuelOf(fromPoint, stop.at);
      out.goals.push_back({stop.kind, stop.at, out.waypoints.size() - 1, burnt});
      from = to;
      fromPoint = stop.at;
    }
  };
  const std::vector<Vec2> cans = positionsWithTag(scene, tags::kFuel);
  addFuelStops(lifted, facts, stops, cans, fuelOf, fuelGuess);
  // Short of fuel in the order of the ways, the order of the straight
  // lines may fit the cans better: the one with more to spare is flown.
  if (const float spare = fuelToSpare(lifted, facts, stops, fuelOf); spare < 0) {
    std::vector<Stop> other = ordered(false);
    addFuelStops(lifted, facts, other, cans, fuelOf, fuelGuess);
    if (fuelToSpare(lifted, facts, other, fuelOf) > spare) stops = other;
  }
  size_t mineStop = 0;
  flyThrough(plan, mineStop);
  // A way past a mine is flown shielded: with none in stock, the shield
  // pickup that adds the least way before it is fetched first.
  const std::vector<Vec2> shields = positionsWithTag(scene, tags::kSchild);
  if (mineStop < stops.size() && facts.shields == 0 && !shields.empty()) {
    // Anywhere on the way before that stop: a shield waits in stock until
    // the first way past a mine. Where it adds the least fuel: every place
    // guessed, the best few by the ways searched.
    // Scored by the fuel it saves, so higher is better.
    auto saved = [&](auto&& fuel, PickupPlace at) {
      const Vec2 before = at.stop == 0 ? lifted : stops[at.stop - 1].at;
      const Vec2 after = stops[at.stop].at;
      const Vec2 shield = shields[at.pickup];
      return -(fuel(before, shield) + fuel(shield, after) - fuel(before, after));
    };
    std::vector<std::pair<float, PickupPlace>> places;
    for (size_t j = 0; j <= mineStop; ++j)
      for (size_t shield = 0; shield < shields.size(); ++shield) {
        const PickupPlace at{j, shield};
        places.push_back({saved(fuelGuess, at), at});
      }
    const PickupPlace* best = bestOfBestGuesses(
        places, [&](PickupPlace at) { return saved(fuelOf, at); },
        -std::numeric_limits<float>::infinity());
    // Where no way was found, the best guess.
    const PickupPlace at = best ? *best : places.front().second;
    stops.insert(stops.begin() + static_cast<long>(at.stop),
                 {GoalKind::Shield, shields[at.pickup]});
    // The way round by the shield takes fuel too.
    std::vector<Vec2> cansLeft;
    for (Vec2 can : positionsWithTag(scene, tags::kFuel))
      if (std::none_of(stops.begin(), stops.end(), [&](const Stop& s) {
            return s.kind == GoalKind::Fuel && distance(s.at, can) < 1e-3f;
          }))
        cansLeft.push_back(can);
    addFuelStops(lifted, facts, stops, cansLeft, fuelOf, fuelGuess);
    flyThrough(plan, mineStop);
  }
  return plan;
}

}  // namespace orbitrek
