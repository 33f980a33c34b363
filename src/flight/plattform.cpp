/*
 * Judges the lander's contact by its count of coins still to collect. A refusal only changes texts
 * and the tooltip state, so the next contact is judged afresh; an acceptance leaves a flag on the
 * Player, which does the rest. The sound list filled at start serves both the music and the
 * touchdown jingle.
 */
#include "flight/plattform.h"

#include <string>

#include "flight/player.h"
#include "flight/scene_lookup.h"
#include "platform/engine.h"
#include "progress/keys.h"
#include "progress/levels.h"
#include "progress/tags.h"
#include "progress/text_keys.h"

namespace orbitrek {

namespace {
constexpr const char* kWho = "Plattform";
}  // namespace

void Plattform::start() {
  sounds = gameObject().getAll<AudioSource>();
  if (AudioSource* music = musicWanted() ? sound(kMusic) : nullptr) music->play();
}

bool Plattform::musicWanted() const {
  const SettingsStore& store = engine().store();
  return store.getInt(keys::kMusikAus) == 0 && store.getInt(keys::kLevel) != kTutorialCode;
}

AudioSource* Plattform::sound(size_t index) const {
  // With two sources, index 2 (the jingle) fails this check: the gap is logged and the caller gets
  // null, which it must test.
  if (index < sounds.size()) return sounds[index];
  engine().log().write("Plattform: " + gameObject().path() + " has no audio source " +
                       std::to_string(index));
  return nullptr;
}

void Plattform::onCollisionEnter(GameObject& other) {
  if (!other.compareTag(tags::kPlayer)) return;
  GameObject* lander = scene().findWithTag(tags::kPlayer);
  Player* player = lander ? lander->get<Player>() : nullptr;
  if (!player) return;

  if (player->restCoin != 0) {
    // Refused: the lander may take off again, and the next coin clears the
    // tooltip.
    player->isfehlendeCoins = -1;
    const Texts& texts = engine().texts();
    player->BigInfo(texts.text(text_keys::kBigInfoCollectAllFirst), kRefusalSeconds);
    const int missing = player->restCoin;
    const std::string tip =
        missing == 1 ? texts.text(text_keys::kTooltipOneCoinMissing)
                     : texts.format(text_keys::kTooltipCoinsMissing, {std::to_string(missing)});
    setText(lookUpBelow(player->hudPanel(), "Tooltip", kWho), tip);
    return;
  }
  // The jingle hangs on the same condition as the music, so it stays silent in the tutorial; the
  // landing below counts regardless.
  if (musicWanted()) {
    if (AudioSource* music = sound(kMusic)) music->stop();
    if (AudioSource* jingle = sound(kTouchdownJingle)) jingle->play();
  }
  player->isGelandet = true;
}

}  // namespace orbitrek
