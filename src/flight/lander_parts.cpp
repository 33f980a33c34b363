/*
 * Turns the fixed order of a lander's children and audio sources into named pointers, and a child
 * back into the kind of part it is. Both directions read the same child indices, so a reordered
 * model needs its constants changed here.
 */
#include "flight/lander_parts.h"

#include <vector>

namespace orbitrek {

namespace {

// The children of a lander model, by their place.
constexpr size_t kLossEffectChild = 0;
constexpr size_t kMainFlameChild = 1;
constexpr size_t kLeftFlameChild = 2;
constexpr size_t kRightFlameChild = 3;
constexpr size_t kShieldEffectChild = 4;
constexpr size_t kTurboEffectChild = 5;

// Its audio sources, by their place among the object's components.
constexpr size_t kEngineSound = 0;
// These indices count audio sources alone, because the lookup list holds no other component type.
constexpr size_t kScrapeSound = 1;
constexpr size_t kCoinSound = 2;
constexpr size_t kRepairSound = 3;
constexpr size_t kFuelSound = 4;
constexpr size_t kStockSound = 5;

}  // namespace

LanderParts resolveLanderParts(GameObject& lander) {
  LanderParts p;
  p.lossEffect = lander.child(kLossEffectChild);
  p.mainFlame = lander.child(kMainFlameChild);
  p.leftFlame = lander.child(kLeftFlameChild);
  p.rightFlame = lander.child(kRightFlameChild);
  p.shieldEffect = lander.child(kShieldEffectChild);
  p.turboEffect = lander.child(kTurboEffectChild);
  const std::vector<AudioSource*> sounds = lander.getAll<AudioSource>();
  // Missing sources become null instead of reading past the end: with four sources, indices 4 and
  // 5 leave fuelSound and stockSound null.
  auto sound = [&](size_t i) { return i < sounds.size() ? sounds[i] : nullptr; };
  p.engineSound = sound(kEngineSound);
  p.scrapeSound = sound(kScrapeSound);
  p.coinSound = sound(kCoinSound);
  p.repairSound = sound(kRepairSound);
  p.fuelSound = sound(kFuelSound);
  p.stockSound = sound(kStockSound);
  return p;
}

// Matches by address among direct children, so a deeper descendant gives None.
LanderPart landerPartOf(const GameObject& parent, const GameObject& child) {
  for (size_t i = 0; i < parent.childCount(); ++i) {
    if (parent.child(i) != &child) continue;
    switch (i) {
      case kLossEffectChild: return LanderPart::LossEffect;
      // Places 1 to 3 share one answer, so the caller cannot tell the flames apart.
      case kMainFlameChild:
      case kLeftFlameChild:
      case kRightFlameChild: return LanderPart::Flame;
      case kShieldEffectChild: return LanderPart::ShieldEffect;
      case kTurboEffectChild: return LanderPart::TurboEffect;
      default: return LanderPart::None;
    }
  }
  return LanderPart::None;
}

}  // namespace orbitrek
