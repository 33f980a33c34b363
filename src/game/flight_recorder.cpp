/*
 * Follows a flight from sceneBegins, which fixes the start state, through the frames to the one
 * that ends it, where the outcome is taken and the flight perhaps stored. flying_ gates the frame
 * calls, and player_ stays null until the lander is chosen. flight_ outlives the landing, so
 * flight() can still return it until the next level scene replaces it.
 */
#include "game/flight_recorder.h"

#include <limits>

#include "flight/player.h"
#include "game/chosen_lander.h"
#include "game/game_version.h"
#include "platform/services/services.h"
#include "progress/keys.h"
#include "progress/tags.h"

namespace orbitrek {

void FlightRecorder::sceneBegins(Scene& scene) {
  flying_ = false;
  player_ = nullptr;
  GameObject* lander = scene.findWithTag(tags::kPlayer);
  if (!lander || !lander->get<Player>()) return;

  auto flight = std::make_unique<FlightRecording>();
  // The version of the code that flies, not the one a store shows: a
  // board compares it with its own to know whether the physics are the same.
  flight->gameVersion = gameVersion();
  flight->scene = scene.name();
  // A requested start serves one flight only: it is cleared here, and the flight after it picks
  // its own seed again.
  if (nextStart_) {
    flight->seed = nextStart_->seed;
    engine_.time().time = nextStart_->clock;
    nextStart_.reset();
  } else if (engine_.random().drawnSinceSeeded()) {
    flight->seed =
        static_cast<uint32_t>(engine_.random().range(0, std::numeric_limits<int>::max()));
  } else {
    // Nothing drawn yet (a run that starts in the level): the numbers to
    // come are those of the seed already set.
    flight->seed = engine_.random().lastSeed();
  }
  // Seeding comes after the choice in all three cases, so the first number the flight draws is the
  // first of the recorded seed.
  engine_.random().seed(flight->seed);
  flight->clock = engine_.time().time;
  flight->screenWidth = engine_.input().screenWidth();
  flight->screenHeight = engine_.input().screenHeight();
  StoreSnapshot store = engine_.store().snapshot();
  flight->startStore.ints = std::move(store.ints);
  flight->startStore.floats = std::move(store.floats);
  flight_ = std::move(flight);
  // The writer is built on the new recording, so flight_ has to be replaced first.
  writer_ = std::make_unique<FrameWriter>(*flight_);
  flying_ = true;
}

void FlightRecorder::frameBegins(double realSeconds) {
  if (!flying_) return;
  // Asked again each frame until the start-up has left a chosen lander; the frames before that are
  // recorded too.
  if (!player_ && (player_ = chosenLander(engine_.scene()))) noteLander(*player_);
  // Most frames repeat the one before: counted without building a frame.
  if (!writer_->addRepeat(engine_.input(), realSeconds))
    writer_->add(RecordedFrame::of(engine_.input(), realSeconds));
}

void FlightRecorder::noteLander(const Player& p) {
  FlightRecording& f = *flight_;
  f.level = p.level;
  f.planet = p.planet;
  f.lander = p.lander;
  // The order is the one FlightRecording lists. The seventh, lives, is read from the store under
  // this lander's key, the other six from the Player.
  f.upgrades = {p.levelHealth,
                p.levelFuel,
                p.levelPower,
                p.levelSteuerung,
                p.levelSchilde,
                p.levelTurbos,
                engine_.store().getInt(keys::levelLeben(p.lander))};
}

FlightOutcome FlightRecorder::outcomeNow() const {
  FlightOutcome o;
  // Frames count from 0 here: a flight of 300 frames that ends in its last one gives 299.
  o.frame = flight_->frameCount - 1;
  if (!player_) return o;
  const Player& p = *player_;
  o.ended = p.levelEnded();
  o.lost = p.isTod;
  o.levelTime = p.highscore;
  o.coins = p.coins;
  o.coinsGesammelt = p.coinsGesammelt;
  o.restCoin = p.restCoin;
  o.stars = p.stars;
  o.position = p.gameObject().position().xy();
  return o;
}

void FlightRecorder::frameEnds() {
  if (!flying_ || !player_) return;
  if (!player_->levelEnded() && !player_->isTod) return;
  // Cleared first, so later frames of the same scene add nothing and the outcome is stored once at
  // most. The flush comes before the outcome reads frameCount and before the frames are encoded.
  flying_ = false;
  writer_->flush();
  flight_->outcome = outcomeNow();
  keepIfBest();
}

void FlightRecorder::keepIfBest() {
  const FlightRecording& f = *flight_;
  // The tutorial keeps no times, so no best flight either.
  if (f.level < 1 || !f.outcome.isFinished()) return;
  SettingsStore& store = engine_.store();
  const std::string key = keys::flight(f.lander, f.level);
  const std::string kept = store.getFlight(key);
  if (!kept.empty()) {
    try {
      // A full tie does not beat the kept flight, so the older one stays.
      if (!f.outcome.beats(decodeFlight(kept).outcome)) return;
    } catch (const FlightFormatError& e) {
      engine_.log().write("Recorded flight " + key + " cannot be read (" + e.what() +
                          "); this flight replaces it");
    }
  }
  store.setFlight(key, encodeFlight(f));
}

std::optional<FlightRecording> FlightRecorder::flight() const {
  if (!flight_) return std::nullopt;
  if (!flying_) return *flight_;
  FlightRecording now = writer_->flushedCopy();
  now.outcome = outcomeNow();
  return now;
}

FlightRecorder* flightRecorderOf(Engine& engine) {
  // Null both when no watcher is installed and when the watcher is of another type.
  return dynamic_cast<FlightRecorder*>(engine.frameWatcher());
}

}  // namespace orbitrek
