#include "desktop/effects_view.h"

#include <algorithm>
#include <cmath>

#include "desktop/planet_look.h"
#include "flight/player.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/scene.h"
#include "progress/tags.h"

namespace orbitrek {

namespace {

constexpr float kPi = 3.14159265358979f;

// How long each effect runs, in seconds of game time.
constexpr float kExplosionSeconds = 2.6f;
constexpr float kHitSeconds = 0.45f;
constexpr float kDustSeconds = 0.9f;
constexpr float kSparkleSeconds = 0.6f;
// A laser hurts every physics step: hits closer together than this make
// one long hit, not a new burst of sparks every step.
constexpr float kHitsMerge = 0.12f;
// The lander lights up for this long after a hit.
constexpr float kFlashSeconds = 0.3f;
// The camera shakes this long, this far (world units) at first.
constexpr float kLossShakeSeconds = 0.55f;
constexpr float kLossShake = 0.22f;
constexpr float kHardHitShake = 0.08f;
constexpr float kHardHit = 10;  // hull points: a mine

float lifetime(FlightEffectKind kind) {
  switch (kind) {
    case FlightEffectKind::Loss: return kExplosionSeconds;
    case FlightEffectKind::Hit: return kHitSeconds;
    case FlightEffectKind::Touchdown: return kDustSeconds;
    case FlightEffectKind::Coin: return kSparkleSeconds;
  }
  return 0;
}

// A repeatable number in [0, 1) for the pieces of one effect.
float hash01(float x) {
  float s = std::sin(x * 12.9898f + 78.233f) * 43758.5453f;
  return s - std::floor(s);
}

Vec2 direction(float degrees) {
  return {std::cos(degrees * kPi / 180), std::sin(degrees * kPi / 180)};
}

uint8_t alpha(float a) { return static_cast<uint8_t>(std::clamp(a, 0.0f, 1.0f) * 255 + 0.5f); }

Rgba rgba(uint8_t r, uint8_t g, uint8_t b, float a) { return {r, g, b, alpha(a)}; }

// 1 at the start of [from, to], falling to 0 at its end; 0 outside.
float fade(float t, float from, float to) {
  if (t < from || t > to) return 0;
  return 1 - (t - from) / (to - from);
}

// Quickly out, slowly to rest: 0 to 1.
float easeOut(float t, float rate) { return 1 - std::exp(-rate * t); }

// The planet's dust: the colour of its ground, lightened.
Rgba dustColour(int planet) {
  return Rgba::mix(planetLook(planet).surface, Rgba{235, 230, 220, 255}, 0.45f);
}

}  // namespace

void EffectsView::update(Scene& scene, double now) {
  GameObject* lander = scene.findWithTag(tags::kPlayer);
  const Player* player = lander ? lander->get<Player>() : nullptr;
  // Another level (or none), or the same one loaded again, perhaps where
  // the last one was: its notes are counted from its own start.
  const size_t loads = scene.engine().loads().size();
  if (player != player_ || loads != loads_ || (player && player->effects().count() < seen_)) {
    player_ = player;
    loads_ = loads;
    seen_ = 0;
    running_.clear();
    lastHit_ = -1e9;
    shakeFrom_ = -1e9;
  }
  if (player_) {
    const FlightEffects& notes = player_->effects();
    // Notes older than the ring holds are gone; the newest still show.
    if (notes.count() > seen_ + FlightEffects::kKept) seen_ = notes.count() - FlightEffects::kKept;
    for (; seen_ < notes.count(); ++seen_) {
      const FlightEffect* note = notes.find(seen_);
      if (!note) continue;
      const float seed = static_cast<float>(seen_ % 97) * 1.7f + 0.3f;
      switch (note->kind) {
        case FlightEffectKind::Hit:
          // A mine's blow shakes the camera a little, unless a bigger shake runs.
          if (note->strength >= kHardHit && shake(note->time).length() < kHardHitShake) {
            shakeFrom_ = note->time;
            shakeStrength_ = kHardHitShake;
          }
          if (note->time - lastHit_ < kHitsMerge) {
            lastHit_ = note->time;
            continue;
          }
          lastHit_ = note->time;
          break;
        case FlightEffectKind::Loss:
          shakeFrom_ = note->time;
          shakeStrength_ = kLossShake;
          break;
        case FlightEffectKind::Touchdown:
        case FlightEffectKind::Coin: break;
      }
      running_.push_back({*note, seed});
    }
  }
  std::erase_if(running_, [now](const Running& e) {
    return now - e.note.time > lifetime(e.note.kind) || now < e.note.time;
  });
}

Vec2 EffectsView::shake(double now) const {
  const float age = static_cast<float>(now - shakeFrom_);
  if (age < 0 || age > kLossShakeSeconds) return {};
  const float left = 1 - age / kLossShakeSeconds;
  const float amount = shakeStrength_ * left * left;
  return {amount * std::sin(age * 83.0f), amount * std::cos(age * 71.0f + 0.6f)};
}

float EffectsView::hitFlash(double now) const {
  const float age = static_cast<float>(now - lastHit_);
  return age < 0 ? 0 : fade(age, 0, kFlashSeconds);
}

void EffectsView::draw(Painter& p, double now, int planet) const {
  for (const Running& e : running_) {
    const float age = static_cast<float>(now - e.note.time);
    switch (e.note.kind) {
      case FlightEffectKind::Loss: drawExplosion(p, e, age); break;
      case FlightEffectKind::Hit: drawHit(p, e, age); break;
      case FlightEffectKind::Touchdown: drawDust(p, e, age, planet); break;
      case FlightEffectKind::Coin: drawSparkle(p, e, age); break;
    }
  }
  p.setAdditive(false);
}

// Smoke rising behind, debris thrown apart, a fireball and a flash on top.
void EffectsView::drawExplosion(Painter& p, const Running& e, float age) const {
  const Vec2 at = e.note.at;
  const float s = e.seed;

  // Smoke: dark puffs that drift out and up, grow and thin out.
  p.setAdditive(false);
  for (int i = 0; i < 7; ++i) {
    const float k = static_cast<float>(i);
    const float born = 0.08f + 0.07f * k;
    const float t = age - born;
    if (t < 0) continue;
    const float thin = fade(t, 0, kExplosionSeconds - born);
    const Vec2 out =
        direction(k * 51 + s * 40 + 20 * hash01(k + s)) * (0.5f + 0.4f * hash01(k * 3 + s));
    const Vec2 c = at + out * easeOut(t, 2.2f) + Vec2{0, 0.55f * t};
    const uint8_t grey = static_cast<uint8_t>(55 + 25 * hash01(k * 7 + s));
    p.fillCircle(c, 0.28f + 0.42f * easeOut(t, 1.4f),
                 rgba(grey, grey, static_cast<uint8_t>(grey + 6), 0.62f * thin));
  }

  // Debris: shards of the hull, spinning, falling as they fly.
  for (int i = 0; i < 12; ++i) {
    const float k = static_cast<float>(i);
    const float speed = 2.6f + 3.6f * hash01(k * 1.3f + s);
    const Vec2 v = direction(k * 30 + 25 * hash01(k + s * 2)) * speed + Vec2{0, 1.5f};
    const Vec2 c = at + v * age + Vec2{0, -3.2f * age * age};
    const float left = fade(age, 1.4f, kExplosionSeconds);
    const float a = age < 1.4f ? 1 : left;
    if (a <= 0) continue;
    const float turn = (k * 47 + age * (240 + 300 * hash01(k + s))) * kPi / 180;
    const float size = 0.05f + 0.07f * hash01(k * 5 + s);
    const Vec2 u{std::cos(turn) * size, std::sin(turn) * size}, w{-u.y * 0.6f, u.x * 0.6f};
    const Rgba colours[] = {{214, 160, 48, 255}, {150, 155, 165, 255}, {90, 92, 100, 255}};
    Rgba c0 = colours[i % 3];
    c0.a = alpha(a);
    p.fillTriangle(c + u, c + w - u * 0.4f, c - w - u * 0.7f, c0);
    if (age < 0.9f) {
      // Still glowing hot, a spark trails it.
      p.setAdditive(true);
      p.line(c, c - v * 0.05f, 0.035f, rgba(255, 170, 60, 0.8f * fade(age, 0, 0.9f)));
      p.setAdditive(false);
    }
  }

  // The fireball: hot blobs that swell and die away, on a glow.
  p.setAdditive(true);
  const float fire = fade(age, 0, 0.85f);
  if (fire > 0) {
    p.glow(at, 0.9f + 0.9f * age, rgba(255, 130, 40, 0.75f * fire));
    for (int i = 0; i < 6; ++i) {
      const float k = static_cast<float>(i);
      const Vec2 c = at + direction(k * 60 + s * 33 + 25 * hash01(k * 9 + s)) *
                              ((0.35f + 0.4f * hash01(k * 5 + s)) * easeOut(age, 5));
      p.fillCircle(c, (0.2f + 0.12f * hash01(k + s)) * (0.4f + fire),
                   rgba(255, 150, 50, 0.55f * fire));
      p.fillCircle(c, (0.1f + 0.06f * hash01(k + s)) * (0.4f + fire),
                   rgba(255, 230, 150, 0.6f * fire));
    }
  }
  // The shock ring, racing out.
  const float ring = fade(age, 0, 0.45f);
  if (ring > 0) p.ring(at, 0.3f + 4.2f * age, 0.07f, rgba(255, 225, 180, 0.7f * ring));
  // The flash: white, big, gone in a fifth of a second.
  const float flash = fade(age, 0, 0.2f);
  if (flash > 0) {
    p.glow(at, 1.2f + 3.5f * age, rgba(255, 245, 215, flash));
    p.fillCircle(at, 0.45f * flash + 0.1f, rgba(255, 255, 240, flash));
  }
  p.setAdditive(false);
}

// Sparks thrown off where the hull was struck.
void EffectsView::drawHit(Painter& p, const Running& e, float age) const {
  const float left = fade(age, 0, kHitSeconds);
  if (left <= 0) return;
  p.setAdditive(true);
  for (int i = 0; i < 9; ++i) {
    const float k = static_cast<float>(i);
    const Vec2 d = direction(k * 40 + 30 * hash01(k + e.seed));
    const float speed = 2.2f + 2.5f * hash01(k * 3 + e.seed);
    const Vec2 head = e.note.at + d * (0.22f + speed * age) + Vec2{0, -2.0f * age * age};
    p.line(head, head - d * (0.12f + 0.1f * left), 0.04f, rgba(255, 220, 120, left));
  }
  const float flash = fade(age, 0, 0.12f);
  if (flash > 0) p.glow(e.note.at, 0.55f, rgba(255, 200, 140, 0.8f * flash));
  p.setAdditive(false);
}

// Dust thrown out sideways along the platform from under the legs.
void EffectsView::drawDust(Painter& p, const Running& e, float age, int planet) const {
  const float left = fade(age, 0, kDustSeconds);
  if (left <= 0) return;
  const float hard = std::clamp(e.note.strength / 1.5f, 0.3f, 1.5f);
  const Rgba dust = dustColour(planet);
  const float feet = e.note.at.y - 0.24f;
  for (int i = 0; i < 10; ++i) {
    const float k = static_cast<float>(i);
    const float side = i % 2 == 0 ? 1.0f : -1.0f;
    const float reach = (0.5f + 0.9f * hash01(k + e.seed)) * hard;
    const Vec2 c{e.note.at.x + side * (0.18f + reach * easeOut(age, 3.5f)),
                 feet + 0.04f + (0.1f + 0.2f * hash01(k * 2 + e.seed)) * easeOut(age, 2.5f)};
    p.fillCircle(c, (0.06f + 0.2f * easeOut(age, 2.0f)) * (0.7f + 0.3f * hard),
                 dust.withAlpha(0.55f * left));
  }
}

// A coin taken: a golden flash, a ring and glints flying out.
void EffectsView::drawSparkle(Painter& p, const Running& e, float age) const {
  const float left = fade(age, 0, kSparkleSeconds);
  if (left <= 0) return;
  const Vec2 at = e.note.at;
  p.setAdditive(true);
  p.glow(at, 0.35f + 0.3f * age, rgba(255, 210, 80, 0.8f * left));
  p.ring(at, 0.15f + 1.1f * age, 0.035f, rgba(255, 230, 140, left));
  for (int i = 0; i < 6; ++i) {
    const float k = static_cast<float>(i);
    const Vec2 c = at + direction(k * 60 + 30 + e.seed * 20) * (0.2f + 0.9f * easeOut(age, 4));
    const float arm = 0.1f * left + 0.03f;
    const Rgba glint = rgba(255, 245, 200, left);
    p.line(c - Vec2{arm, 0}, c + Vec2{arm, 0}, 0.025f, glint);
    p.line(c - Vec2{0, arm}, c + Vec2{0, arm}, 0.025f, glint);
  }
  p.setAdditive(false);
}

}  // namespace orbitrek
