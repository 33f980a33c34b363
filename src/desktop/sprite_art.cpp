/*
 * Picks a picture for a resource name or tag and draws it. A name is lowered and searched for
 * known words, a tag is compared whole, and both lookups fall back to Art::Neutral. drawArt() then
 * turns the frame's size into a box and its tint into an ink, and hands both to the drawing
 * function for that kind. Nothing is kept between calls, so animation depends entirely on the
 * values in ArtFrame.
 */
#include "desktop/sprite_art.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <string>

#include "desktop/art_kit.h"
#include "desktop/planet_look.h"
#include "progress/tags.h"

namespace orbitrek {

using namespace art;

namespace {

// Works byte by byte. In the default C locale only A to Z change, so a capital umlaut stays as it
// is and does not match the lower-case words in the table.
std::string lower(std::string_view s) {
  std::string out(s);
  // std::tolower is undefined for negative values, which a plain char may hold for bytes above
  // 127, so each byte passes through unsigned char first.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

bool has(const std::string& s, std::string_view word) { return s.find(word) != std::string::npos; }

// Pairs a word with the art it selects. Names look for the word anywhere inside them, while tags
// must equal it.
struct NameRule {
  std::string_view word;
  Art art;
};

// Words in resource names, tried in order: the more particular ones first
// ("zielplattform" is a platform, "pfeillanden" an arrow).
constexpr NameRule kWords[] = {
    {"lander1", Art::Lander1},
    {"lander2", Art::Lander2},
    {"lander3", Art::Lander3},
    {"lander4", Art::Lander4},
    {"diamant", Art::Diamond},
    {"diamond", Art::Diamond},
    {"pfeil", Art::Arrow},
    {"arrow", Art::Arrow},
    {"finger", Art::Finger},
    {"explos", Art::Explosion},
    {"tod", Art::LossEffect},
    {"loss", Art::LossEffect},
    {"wreck", Art::LossEffect},
    {"flame", Art::Flame},
    {"flamme", Art::Flame},
    {"feuer", Art::Flame},
    {"fire", Art::Flame},
    {"thrust", Art::Flame},
    {"schildeffekt", Art::ShieldEffect},
    {"shieldeffect", Art::ShieldEffect},
    {"shield_effect", Art::ShieldEffect},
    {"bubble", Art::ShieldEffect},
    {"turboeffekt", Art::TurboEffect},
    {"turboeffect", Art::TurboEffect},
    {"turbo_effect", Art::TurboEffect},
    {"background", Art::Background},
    {"hintergrund", Art::Background},
    {"sky", Art::Background},
    {"plattform", Art::Platform},
    {"platform", Art::Platform},
    {"ziel", Art::TargetMark},
    {"target", Art::TargetMark},
    {"coin", Art::Coin},
    {"muenze", Art::Coin},
    {"münze", Art::Coin},
    {"fuel", Art::Fuel},
    {"tank", Art::Fuel},
    {"benzin", Art::Fuel},
    {"health", Art::Repair},
    {"repair", Art::Repair},
    {"reparatur", Art::Repair},
    {"schild", Art::ShieldPickup},
    {"shield", Art::ShieldPickup},
    {"turbo", Art::TurboPickup},
    {"mine", Art::Mine},
    {"ice", Art::Ice},
    {"eis", Art::Ice},
    {"hoehle", Art::Terrain},
    {"höhle", Art::Terrain},
    {"cave", Art::Terrain},
    {"terrain", Art::Terrain},
    {"ground", Art::Terrain},
    {"boden", Art::Terrain},
    {"rock", Art::Terrain},
    {"fels", Art::Terrain},
    {"wall", Art::Terrain},
    {"wand", Art::Terrain},
    {"gravity", Art::DriftZone},
    {"drift", Art::DriftZone},
    {"nebel", Art::DriftZone},
    {"schaden", Art::DamageZone},
    {"damage", Art::DamageZone},
    {"stoerung", Art::DisturbanceZone},
    {"störung", Art::DisturbanceZone},
    {"disturb", Art::DisturbanceZone},
    {"laser", Art::Laser},
    {"nextlevel", Art::FinishZone},
    {"finish", Art::FinishZone},
    {"goal", Art::FinishZone},
    {"restart", Art::RestartZone},
    {"neustart", Art::RestartZone},
    {"chest", Art::ApproachZone},
    {"approach", Art::ApproachZone},
    {"erde", Art::Earth},
    {"earth", Art::Earth},
    {"mond", Art::Moon},
    {"moon", Art::Moon},
    {"pluto", Art::Pluto},
    {"mars", Art::Mars},
    {"merkur", Art::Mercury},
    {"mercury", Art::Mercury},
    {"star", Art::Star},
    {"stern", Art::Star},
    {"heart", Art::Heart},
    {"herz", Art::Heart},
    {"leben", Art::Heart},
    {"life", Art::Heart},
    {"schloss", Art::Lock},
    {"lock", Art::Lock},
    {"panel", Art::Panel},
    {"button", Art::Panel},
    {"uisprite", Art::Panel},
    {"bar", Art::Panel},
    {"frame", Art::Panel},
    {"rahmen", Art::Panel},
};

}  // namespace

// The first matching word wins, so a word that contains another must stand before it in kWords.
// "background" comes before "ground", "shieldeffect" before "shield", and "restart" before "star";
// swapped, a restart zone would be drawn as a star. Check a new word against the later entries it
// contains and the earlier ones it is contained in.
Art artForName(std::string_view name) {
  if (name.empty()) return Art::Neutral;
  std::string n = lower(name);
  // No entry in kWords is contained in the bare word "lander", so without this line it would end
  // as Art::Neutral.
  if (n == "lander") return Art::Lander1;
  for (const auto& rule : kWords)
    if (has(n, rule.word)) return rule.art;
  return Art::Neutral;
}

// Unlike artForName(), this compares the whole tag with its case, so the order of the rows matters
// only if two tags were equal. Both platform tags give the same art.
Art artForTag(std::string_view tag) {
  static constexpr NameRule kTags[] = {
      {tags::kCoin, Art::Coin},
      {tags::kFuel, Art::Fuel},
      {tags::kHealth, Art::Repair},
      {tags::kSchild, Art::ShieldPickup},
      {tags::kTurbo, Art::TurboPickup},
      {tags::kMine, Art::Mine},
      {tags::kLaser, Art::Laser},
      {tags::kSchaden, Art::DamageZone},
      {tags::kStoerung, Art::DisturbanceZone},
      {tags::kGravity, Art::DriftZone},
      {tags::kChest, Art::ApproachZone},
      {tags::kNextLevel, Art::FinishZone},
      {tags::kPlattform, Art::Platform},
      {tags::kZielPlattform, Art::Platform},
  };
  for (const auto& rule : kTags)
    if (tag == rule.word) return rule.art;
  return Art::Neutral;
}

// Kinds not listed here count as no zone, so a new zone art has to be added by hand. The laser
// belongs to the zones too.
bool isZoneArt(Art art) {
  switch (art) {
    case Art::DriftZone:
    case Art::DamageZone:
    case Art::DisturbanceZone:
    case Art::Laser:
    case Art::FinishZone:
    case Art::RestartZone:
    case Art::ApproachZone: return true;
    default: return false;
  }
}

void drawArt(Painter& p, Art art, const ArtFrame& f) {
  Box b{f.size};
  // A box without area draws nothing, which also keeps zero sizes away from the drawing functions.
  if (b.w() <= 0 || b.h() <= 0) return;
  Ink ink{f.tint};
  // The switch names every Art value and has no default, so a compiler with switch warnings on can
  // point out a kind added to the enum but not drawn here.
  switch (art) {
    case Art::Lander1: lander1(p, b, ink); break;
    case Art::Lander2: lander2(p, b, ink); break;
    case Art::Lander3: lander3(p, b, ink); break;
    case Art::Lander4: lander4(p, b, ink); break;
    case Art::Flame: flame(p, b, f, ink); break;
    case Art::ShieldEffect: shieldEffect(p, b, f, ink); break;
    case Art::TurboEffect: turboEffect(p, b, f, ink); break;
    case Art::LossEffect: wreckFire(p, b, f, ink); break;
    case Art::Explosion: explosion(p, b, f, ink); break;
    case Art::Coin: coin(p, b, f, ink); break;
    case Art::Fuel: fuel(p, b, ink); break;
    case Art::Repair: repair(p, b, ink); break;
    case Art::ShieldPickup: shieldCrest(p, b, ink, f.onCanvas ? 0 : 90); break;
    case Art::TurboPickup: turboBolt(p, b, ink, f.onCanvas ? 0 : 90); break;
    case Art::Mine: mine(p, b, f, ink); break;
    case Art::Platform: platform(p, b, f, ink); break;
    case Art::TargetMark: targetMark(p, b, f); break;
    // A sprite without a polygon of its own is drawn as its box: four corners counter-clockwise
    // from the lower left, with y up. A rectangle is convex, so the list of convex pieces holds
    // just that one.
    case Art::Terrain: {
      Vec2 box[] = {b(-0.5f, -0.5f), b(0.5f, -0.5f), b(0.5f, 0.5f), b(-0.5f, 0.5f)};
      std::vector<std::vector<Vec2>> pieces{{box[0], box[1], box[2], box[3]}};
      drawTerrainPolygon(p, box, pieces, f.planet, f.tint);
      break;
    }
    case Art::Ice: {
      Vec2 box[] = {b(-0.5f, -0.5f), b(0.5f, -0.5f), b(0.5f, 0.5f), b(-0.5f, 0.5f)};
      std::vector<std::vector<Vec2>> pieces{{box[0], box[1], box[2], box[3]}};
      // Passing a look instead of f.planet selects the other overload, so ice keeps the same
      // ground colours whichever planet the level is dressed for.
      drawTerrainPolygon(p, box, pieces, iceLook(), f.tint);
      break;
    }
    case Art::DriftZone: driftZone(p, b, f, ink); break;
    case Art::DamageZone: damageZone(p, b, f, ink); break;
    case Art::DisturbanceZone: disturbanceZone(p, b, f, ink); break;
    case Art::Laser: laser(p, b, f, ink); break;
    case Art::FinishZone: finishZone(p, b, f, ink); break;
    case Art::RestartZone: restartZone(p, b, f, ink); break;
    // Two tints leave the zone undrawn: a fully transparent one and plain opaque white, which
    // counts here as no colour chosen. White with alpha 254 would already be drawn.
    case Art::ApproachZone:
      // The approach zone is mostly felt: a faint frame in the scene's colour.
      if (f.tint.a > 0 &&
          !(f.tint.r == 255 && f.tint.g == 255 && f.tint.b == 255 && f.tint.a == 255)) {
        p.fillRect(b(-0.5f, -0.5f), b(0.5f, 0.5f), f.tint.withAlpha(0.35f));
        restartZoneFrame(p, b, f, f.tint);
      }
      break;
    // The five bodies share one function, which gets `art` to tell them apart.
    case Art::Earth:
    case Art::Moon:
    case Art::Pluto:
    case Art::Mars:
    case Art::Mercury: planet(p, b, art, ink); break;
    case Art::Star: ratingStar(p, b, ink); break;
    // The backdrop takes its look from the planet and the time; the sprite's tint is not used.
    case Art::Background: drawBackdrop(p, b(-0.5f, -0.5f), b(0.5f, 0.5f), f.planet, f.time); break;
    case Art::Arrow: arrow(p, b, f, ink); break;
    case Art::Finger: finger(p, b, f, ink); break;
    case Art::Diamond: diamond(p, b, ink); break;
    case Art::Heart: heart(p, b, ink); break;
    case Art::Lock: lock(p, b, ink); break;
    case Art::Panel: {
      // The corner radius is a fifth of the shorter side, but at most 12 pixels. At 2 pixels per
      // unit the limit is 6 units, so a 100 by 20 panel gets 4 and a 100 by 50 panel gets 6. The
      // floor of 0.01 prevents a division by zero.
      float r = std::min(b.minSide() * 0.2f, 12 / std::max(p.pixelsPerUnit(), 0.01f));
      p.fillRoundedRect(b(-0.5f, -0.5f), b(0.5f, 0.5f), r, tinted(rgb(20, 28, 48, 235), f.tint),
                        tinted(rgb(38, 50, 82, 235), f.tint));
      break;
    }
    case Art::Neutral: neutral(p, b, ink); break;
  }
}

}  // namespace orbitrek
