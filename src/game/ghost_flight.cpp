#include "game/ghost_flight.h"

#include <algorithm>
#include <cmath>

#include "flight/end_panel.h"
#include "flight/lander_parts.h"
#include "flight/player.h"
#include "game/chosen_lander.h"
#include "game/flight_recorder.h"
#include "game/flight_replayer.h"
#include "platform/engine.h"
#include "progress/keys.h"
#include "progress/text_keys.h"

namespace orbitrek {

namespace {

constexpr const char* kWho = "Ghost";
constexpr const char* kLevelEndPanel = "PanelHighscore";
constexpr const char* kGhostLabel = "TextGhost";

bool shown(const GameObject* o) { return o && o->activeSelf(); }

// The shorter way round from `a` to `b`, in degrees.
float turnBetween(float a, float b) {
  float d = std::fmod(b - a + 540.0f, 360.0f);
  if (d < 0) d += 360.0f;
  return d - 180.0f;
}

}  // namespace

GhostFlight::GhostFlight(long replayFramesPerFrame)
    : framesPerFrame_(std::max(1L, replayFramesPerFrame)) {}

GhostFlight::~GhostFlight() = default;

void GhostFlight::afterFrame(Engine& engine, bool playerFlies) {
  if (!engine.hasScene()) return;
  // A scene loaded again (the level started over) is a new start too.
  if (engine.loads().size() != loadsSeen_) {
    loadsSeen_ = engine.loads().size();
    begin(engine, playerFlies);
  }
  if (!player_) return;
  levelTime_ = player_->highscore;
  if (replayer_) flyAhead(engine);
  if (!told_ && player_->levelEnded()) tellLevelEnd(engine);
}

void GhostFlight::begin(Engine& engine, bool playerFlies) {
  player_ = nullptr;
  flight_.reset();
  replayer_.reset();
  track_.clear();
  levelTime_ = 0;
  told_ = false;
  if (!playerFlies) return;
  Player* p = chosenLander(engine.scene());
  // The tutorial keeps no best flight.
  if (!p || p->level < 1) return;
  player_ = p;

  SettingsStore& store = engine.store();
  if (store.getInt(keys::kGhostsOff) == keys::kSwitchOn) return;
  const std::string key = keys::flight(p->lander, p->level);
  const std::string bytes = store.getFlight(key);
  if (bytes.empty()) return;
  try {
    flight_ = std::make_unique<FlightRecording>(decodeFlight(bytes));
  } catch (const FlightFormatError& e) {
    engine.log().write("Ghost: the kept flight " + key + " cannot be read (" + e.what() +
                       "); no ghost flies");
    return;
  }
  if (flight_->scene != engine.scene().name()) {
    engine.log().write("Ghost: the kept flight " + key + " is one of \"" + flight_->scene +
                       "\", not of this scene; no ghost flies");
    flight_.reset();
    return;
  }
  try {
    replayer_ = std::make_unique<FlightReplayer>(*flight_, engine.content().folder());
  } catch (const FlightReplayError& e) {
    engine.log().write("Ghost: the kept flight " + key + " cannot be flown (" + e.what() +
                       "); no ghost flies");
    flight_.reset();
    return;
  }
  takeSample(replayer_->engine());
}

void GhostFlight::flyAhead(Engine& engine) {
  for (long i = 0; i < framesPerFrame_; ++i) {
    if (!replayer_->flyFrame()) break;
    takeSample(replayer_->engine());
  }
  if (replayer_->framesFlown() < flight_->frameCount) return;
  // Flown to its end. A flight that went otherwise than recorded (the level
  // or the game changed since) would fly into walls: it is not shown.
  if (!replayer_->endedAsRecorded()) {
    engine.log().write("Ghost: the kept flight of " + flight_->scene + " with lander " +
                       std::to_string(flight_->lander) +
                       " flies otherwise in this version of the game; no ghost flies");
    flight_.reset();
    track_.clear();
  } else {
    flight_->outcome = replayer_->replayed();
  }
  replayer_.reset();
}

void GhostFlight::takeSample(Engine& replayEngine) {
  if (!replayEngine.hasScene()) return;
  Player* ghost = chosenLander(replayEngine.scene());
  if (!ghost) return;
  GameObject& lander = ghost->gameObject();
  const LanderParts parts = resolveLanderParts(lander);
  Sample s{ghost->highscore,
           {lander.position().xy(), lander.rotation(), shown(parts.mainFlame),
            shown(parts.leftFlame), shown(parts.rightFlame)}};
  // A frame in which the level's clock stood still (a pause) only moves
  // what is shown at that time.
  if (!track_.empty() && track_.back().levelTime >= s.levelTime)
    track_.back().pose = s.pose;
  else
    track_.push_back(s);
}

std::optional<GhostPose> GhostFlight::pose() const {
  if (!ready()) return std::nullopt;
  auto after = std::upper_bound(track_.begin(), track_.end(), levelTime_,
                                [](float t, const Sample& s) { return t < s.levelTime; });
  if (after == track_.begin()) return track_.front().pose;
  const Sample& a = *(after - 1);
  if (after == track_.end()) return a.pose;  // landed: it waits on the platform
  // Between two of the ghost's frames when the player's frames fall
  // elsewhere in time (a window's frames differ in length).
  const Sample& b = *after;
  const float f = (levelTime_ - a.levelTime) / (b.levelTime - a.levelTime);
  GhostPose p = a.pose;
  p.position = a.pose.position + (b.pose.position - a.pose.position) * f;
  p.rotation = a.pose.rotation + turnBetween(a.pose.rotation, b.pose.rotation) * f;
  return p;
}

std::optional<FlightOutcome> GhostFlight::outcome() const {
  if (!ready()) return std::nullopt;
  return flight_->outcome;
}

void GhostFlight::tellLevelEnd(Engine& engine) {
  told_ = true;
  if (!ready()) return;
  // The player's flight in the same terms as the ghost's: as recorded.
  FlightRecorder* recorder = flightRecorderOf(engine);
  const std::optional<FlightRecording> flown = recorder ? recorder->flight() : std::nullopt;
  // With coins missing there is no race to tell of.
  if (!flown || !flown->outcome.isFinished()) return;
  GameObject* panel = engine.scene().findIncludingHidden(kLevelEndPanel);
  if (!panel) {
    engine.log().write(std::string(kWho) + ": no \"" + kLevelEndPanel + "\" to tell the race on");
    return;
  }
  Text* label = panelLabel(panel, kGhostLabel, kWho);
  if (!label) return;

  const float behind = flown->outcome.levelTime - flight_->outcome.levelTime;
  const long hundredths = std::lround(std::fabs(behind) * 100.0f);
  const Texts& texts = engine.texts();
  if (hundredths == 0) {
    label->text = texts.text(text_keys::kGhostLevel);
  } else {
    const long part = hundredths % 100;
    const std::string whole = std::to_string(hundredths / 100);
    const std::string hundredthsText = (part < 10 ? "0" : "") + std::to_string(part);
    label->text = texts.format(behind < 0 ? text_keys::kGhostBeaten : text_keys::kGhostMissed,
                               {whole, hundredthsText});
  }
  label->gameObject().setActive(true);
}

}  // namespace orbitrek
