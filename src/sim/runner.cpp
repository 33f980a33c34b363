#include "sim/runner.h"

#include <filesystem>
#include <optional>

#include "board_client/shared_game_services.h"
#include "game/board_replays.h"
#include "game/flight_recorder.h"
#include "game/flight_replayer.h"
#include "game/game_engine.h"
#include "pilot/pilot.h"
#include "platform/audio.h"
#include "platform/memory_store.h"
#include "platform/services/config.h"
#include "platform/store_file.h"
#include "platform/store_json.h"
#include "platform/ui.h"

namespace orbitrek {

namespace {

// The size test keeps the subtraction from wrapping when the text is shorter than the suffix.
bool endsWith(const std::string& s, const std::string& suffix) {
  return s.size() >= suffix.size() &&
         s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// A braced list of plain numbers becomes a JSON array, here [r, g, b, a].
nlohmann::json colorJson(Color c) { return {c.r, c.g, c.b, c.a}; }

// "Lander1:Player.fuel": an object path, a component type and one of its
// readable fields. A plain object path has no ':'.
struct FieldPath {
  std::string object;
  std::string component;
  // Empty when no dot follows the colon, which fieldPathFault() reports.
  std::string field;
};

// Splits at the last colon and at the first dot after it, so dots in the object's own path do no
// harm. In "Lander1:Player.fuel" the colon is at 7 and the dot at 14, so the component is the 14 -
// 7 - 1 = 6 characters from 8, "Player", and the field starts at 15.
std::optional<FieldPath> fieldPath(const std::string& path) {
  const auto colon = path.rfind(':');
  if (colon == std::string::npos) return std::nullopt;
  const auto dot = path.find('.', colon);
  if (dot == std::string::npos) return FieldPath{path.substr(0, colon), path.substr(colon + 1), ""};
  return FieldPath{path.substr(0, colon), path.substr(colon + 1, dot - colon - 1),
                   path.substr(dot + 1)};
}

// Why a field dump cannot be read, or nothing when it can.
std::optional<std::string> fieldPathFault(const std::string& path,
                                          const ComponentRegistry& registry) {
  const std::optional<FieldPath> f = fieldPath(path);
  // A plain object path passes unchecked; if no such object exists at the end, dump() gives null
  // for it.
  if (!f) return std::nullopt;
  const std::string start = "--dump \"" + path + "\": ";
  if (f->object.empty() || f->component.empty() || f->field.empty())
    return start + "expected OBJECT_PATH:Component.field";
  const ComponentInfo* info = registry.find(f->component);
  if (!info) return start + "no component type \"" + f->component + "\"";
  if (info->readable.contains(f->field)) return std::nullopt;
  std::string known;
  // The separator goes before each name but the first, as known is still empty then.
  for (const auto& [name, get] : info->readable) known += (known.empty() ? "" : ", ") + name;
  return start + f->component + " has no readable field \"" + f->field +
         "\" (it has: " + (known.empty() ? "none" : known) + ")";
}

// The autopilot's plan of the scene as it started: the goals in the order it
// takes them and the waypoints it flies through.
nlohmann::json planJson(const RoutePlan& plan) {
  // Made an array explicitly, so that a plan without goals gives [] and not null.
  nlohmann::json goals = nlohmann::json::array();
  for (const Goal& g : plan.goals)
    goals.push_back(
        {{"kind", goalName(g.kind)}, {"position", {g.at.x, g.at.y}}, {"waypoint", g.waypoint}});
  nlohmann::json waypoints = nlohmann::json::array();
  for (const Waypoint& w : plan.waypoints) waypoints.push_back({w.at.x, w.at.y});
  nlohmann::json j = {{"goals", goals}, {"waypoints", waypoints}};
  if (!plan.fault.empty()) j["fault"] = plan.fault;
  return j;
}

// Used for both the recorded and the replayed outcome, so the two can be compared key by key.
nlohmann::json outcomeJson(const FlightOutcome& o) {
  return {
      {"ended", o.ended},         {"lost", o.lost},   {"frame", o.frame},
      {"levelTime", o.levelTime}, {"coins", o.coins}, {"coinsGesammelt", o.coinsGesammelt},
      {"restCoin", o.restCoin},   {"stars", o.stars}, {"position", {o.position.x, o.position.y}}};
}

}  // namespace

// Leaves the run ready for its first frame. A fault in the options or in the files they name is
// rethrown as SimError with the option's name in front where that helps.
SimRunner::SimRunner(SimOptions options, std::vector<ScriptCommand> extraCommands)
    : options_(std::move(options)) {
  if (!options_.replayPath.empty()) {
    try {
      replay_ = readFlightFile(options_.replayPath);
    } catch (const FlightFormatError& e) {
      throw SimError(std::string("--replay: ") + e.what());
    }
    // The recording has to be read before the checks below, because its scene is the one they look
    // up. Its start store takes effect through the branch for an empty storeIn.
    options_.scene = replay_->scene;
    options_.initialStore = replay_->startStore;
    options_.frames = replay_->frameCount;
  }
  std::string content = options_.contentDir.empty() ? builtInContentDir() : options_.contentDir;
  // Checked before the scene, so that a wrong folder is reported as such and not as a missing
  // scene.
  if (std::string fault = contentFolderFault(content); !fault.empty())
    throw SimError("--content: expected a folder with scenes/, got \"" + pathForMessage(content) +
                   "\" (" + fault + ")");
  if (!options_.scene.empty() && !Content(content).hasScene(options_.scene))
    throw SimError("--scene: no scene \"" + pathForMessage(options_.scene) + "\" in " +
                   pathForMessage(content) + "/scenes");

  std::vector<ScriptCommand> script;
  if (!options_.scriptPath.empty()) {
    try {
      script = readScriptFile(options_.scriptPath);
    } catch (const ScriptError& e) {
      throw SimError(e.what());
    }
  }
  script.insert(script.end(), extraCommands.begin(), extraCommands.end());
  script_ = ScriptPlayer(std::move(script));

  // Every fault that can stop the run is found before the store is opened:
  // a run that cannot start writes nothing and leaves a store file as it was.
  const std::string& in = options_.storeIn;
  bool storeFile = endsWith(in, ".db");
  if (in.empty() || in == ":memory:" || storeFile) {
    // For a .db file this is a placeholder the engine is built on; the real store takes its place
    // further down, once nothing is left to fail before it.
    store_ = std::make_unique<MemoryStore>(options_.initialStore);
  } else if (endsWith(in, ".json")) {
    try {
      store_ = std::make_unique<MemoryStore>(readStoreJson(in));
    } catch (const std::exception& e) {
      throw SimError(std::string("--store: ") + e.what());
    }
  } else {
    throw SimError("--store: expected FILE.json, FILE.db or :memory:, got \"" + pathForMessage(in) +
                   "\"");
  }

  // The engine takes the services by reference, so language, advert mode, configuration and
  // sign-in state are set before it is made.
  fakes_ = std::make_unique<FakeServices>(log_);
  fakes_->appFacts().setLanguage(options_.lang);
  if (auto mode = parseFakeAdMode(options_.ads)) {
    fakes_->adverts().setMode(*mode);
    fakes_->videoAdverts().setMode(*mode);
  }
  fakes_->services().setConfig(loadConfig(content, std::nullopt, log_));
  // Two flags carry three modes: "yes" starts signed in, "no" starts signed out and can sign in,
  // "fails" starts signed out and cannot.
  fakes_->gameServices().setSignedIn(options_.signedIn == "yes");
  fakes_->gameServices().setSignInSucceeds(options_.signedIn != "fails");
  for (const std::string& folder : options_.existingFolders)
    fakes_->screenCapture().addExistingDirectory(folder);
  if (!options_.board.empty()) useSharedBoard();

  engine_ = makeGameEngine(Content(content, builtInContentDir()), *store_, log_, fakes_->services(),
                           options_.seed);
  if (options_.prepare) options_.prepare(*engine_, *fakes_);
  // Needs the engine's registry, and must follow prepare(), which may register component types
  // that a dump names.
  for (const std::string& path : options_.dumps)
    if (auto fault = fieldPathFault(path, engine_->registry())) throw SimError(*fault);

  std::unique_ptr<Scene> scene;
  if (replay_) {
    try {
      replayer_ = std::make_unique<FlightReplayer>(*engine_, *replay_);
    } catch (const FlightReplayError& e) {
      throw SimError(e.what());
    }
  } else if (!options_.scene.empty()) {
    std::string fault;
    // The scene is only built here and entered later, so a fault in it shows before the store file
    // is touched.
    scene = engine_->buildScene(options_.scene, fault);
    if (!scene) throw SimError("loadScene: " + fault);
  }
  if (storeFile) {
    OpenedStore opened = openStoreFile(in, log_);
    // This destroys the placeholder store the engine still refers to, so nothing may use the
    // engine until setStore() below has run.
    store_ = std::move(opened.store);
    storeNotice_ = opened.notice;
    engine_->setStore(*store_);
  }
  // Entered after the store is in place, so that what the scene does on entering works on the real
  // one. With a replay there is no scene here.
  if (scene) engine_->enterScene(std::move(scene));
  if (options_.autopilot) autopilot_ = std::make_unique<Pilot>(*engine_);
}

SimRunner::~SimRunner() = default;

void SimRunner::useSharedBoard() {
  Services& services = fakes_->services();
  ServiceJournal* journal = &fakes_->journal();
  SharedGameServices::Hooks hooks;
  hooks.answered = [journal](const std::string& board, int64_t score, bool success,
                             GameServicesError error) {
    journal->record("sharedBoard", "submitAnswer",
                    {{"board", board},
                     {"score", score},
                     {"success", success},
                     {"error", gameServicesErrorName(error)}});
  };
  hooks.showBoard = [journal](const SharedBoardView& view) {
    nlohmann::json entries = nlohmann::json::array();
    for (const SharedBoardRow& r : view.entries)
      entries.push_back(
          {{"rank", r.rank}, {"name", r.name}, {"value", r.value}, {"verified", r.verified}});
    // Stays null when the view has no player; the key is written either way.
    nlohmann::json player = nullptr;
    if (view.player)
      player = {
          {"rank", view.player->rank}, {"name", view.player->name}, {"value", view.player->value}};
    journal->record("sharedBoard", "boardShown",
                    {{"board", view.board}, {"entries", entries}, {"player", player}});
  };
  // engine_ is still null when this hook is set up, so the lambda captures this and looks the
  // engine up when it is called.
  hooks.replays = [this](const std::string& board) {
    return boardReplays(engine_->store(), board);
  };
  auto shared = std::make_unique<SharedGameServices>(
      services.takeGameServices(), options_.board, std::make_unique<BoardAccount>(":memory:", log_),
      "Sim pilot", services.mainThread(), log_, std::move(hooks));
  // Services owns the object after the move, so the plain pointer is taken first. Being non-null
  // also tells run() that there are answers to wait for.
  sharedBoard_ = shared.get();
  services.setGameServices(std::move(shared));
}

// frame_ goes on counting over several calls, so script frames count from the start of the run and
// not of the call.
void SimRunner::run(long frames) {
  for (long i = 0; i < frames; ++i) {
    // What the script does before the frame belongs to the frame.
    fakes_->journal().setFrame(frame_);
    if (replayer_) {
      // A recording brings its own inputs, so script and autopilot are passed over. When no frame
      // was flown the run stops without counting one.
      if (!replayer_->flyFrame()) return;
      ++frame_;
      continue;
    }
    while (const ScriptCommand* c = script_.nextDue(frame_)) script_.apply(*engine_, *c, log_);
    // Steers after the script, so the pilot sees what the script changed, and before the frame its
    // input is meant for.
    if (autopilot_) autopilot_->steer();
    engine_->runFrame(recordableFrameSeconds(options_.dt));
    ++frame_;
  }
  // The server's answers to this run's last frames come in before the result.
  if (sharedBoard_ && sharedBoard_->waitUntilIdle(std::chrono::seconds(15))) {
    // Late answers are stamped with the frame after the last one played: after frames 0 to 2 they
    // carry 3.
    fakes_->journal().setFrame(frame_);
    fakes_->services().mainThread().drain();
  }
}

nlohmann::json SimRunner::dump(const std::string& path) const {
  if (std::optional<FieldPath> f = fieldPath(path)) {
    // Checked against the registry before the run.
    GameObject* o = engine_->scene().findIncludingHidden(f->object);
    Component* c = o ? o->getByType(f->component) : nullptr;
    // A missing object or component gives null and does not end the run, since either may have
    // gone during play.
    if (!c || !c->info()) return nullptr;
    // at() throws for an unknown name, so it relies on the constructor having checked the field
    // with fieldPathFault().
    return c->info()->readable.at(f->field)(*c);
  }
  GameObject* o = engine_->scene().findIncludingHidden(path);
  if (!o) return nullptr;
  Vec3 p = o->position();
  nlohmann::json j = {{"active", o->activeInHierarchy()},
                      {"activeSelf", o->activeSelf()},
                      {"position", {p.x, p.y}},
                      {"rotation", o->rotation()}};
  // Without a physics body there is no velocity key at all.
  if (auto* rb = o->get<Rigidbody2D>(); rb && rb->body()) {
    Vec2 v = rb->velocity();
    j["velocity"] = {v.x, v.y};
  }
  if (auto* t = o->get<Text>()) {
    j["text"] = t->text;
    j["color"] = colorJson(t->color);
  }
  // Later components overwrite keys set by earlier ones: an object with both a Text and an Image
  // reports the Image's colour. The same goes for "interactable" and "value" below.
  if (auto* img = o->get<Image>()) j["color"] = colorJson(img->color);
  if (auto* s = o->get<SpriteRenderer>()) j["color"] = colorJson(s->color);
  if (auto* b = o->get<Button>()) j["interactable"] = b->interactable;
  if (auto* t = o->get<Toggle>()) {
    j["interactable"] = t->interactable;
    j["value"] = t->isOn;
  }
  if (auto* s = o->get<Slider>()) {
    j["interactable"] = s->interactable;
    j["value"] = s->value;
  }
  if (auto* bar = o->get<ProgressBar>()) j["value"] = bar->value;
  if (auto* img = o->get<Image>()) j["sprite"] = img->sprite;
  if (auto* s = o->get<SpriteRenderer>()) j["sprite"] = s->sprite;
  if (auto* camera = o->get<Camera>()) j["orthographicSize"] = camera->orthographicSize;
  if (auto sources = o->getAll<AudioSource>(); !sources.empty()) {
    nlohmann::json audio = nlohmann::json::array();
    for (const AudioSource* a : sources)
      audio.push_back({{"clip", a->clip},
                       {"playing", a->isPlaying()},
                       {"loop", a->loop},
                       {"volume", a->volume}});
    j["audio"] = audio;
  }
  return j;
}

nlohmann::json SimRunner::result() const {
  nlohmann::json j;
  j["scene"] = engine_->hasScene() ? engine_->scene().name() : "";
  j["frames"] = frame_;
  j["loads"] = engine_->loads();
  StoreSnapshot snap = store_->snapshot();
  j["store"] = storeToJson(snap);
  nlohmann::json objects = nlohmann::json::object();
  // Keyed by the path as given, so a path dumped twice appears once.
  for (const auto& path : options_.dumps) objects[path] = dump(path);
  j["objects"] = objects;
  j["log"] = log_.lines();
  j["analytics"] = fakes_->analytics().events();
  j["services"] = fakes_->journal().entries();
  j["timeScale"] = engine_->time().timeScale;
  j["masterVolume"] = engine_->audio().masterVolume;
  j["captureFramerate"] = engine_->time().captureFramerate;
  if (autopilot_) {
    j["plan"] = planJson(autopilot_->firstPlan());
    // Must follow the line above, which replaces the whole "plan" object.
    j["plan"]["plansMade"] = autopilot_->plansMade();
  }
  if (replayer_) {
    const FlightOutcome replayed = replayer_->replayed();
    // replay_ is set whenever replayer_ is, as the constructor makes the replayer only from a
    // recording.
    j["replay"] = {{"asRecorded", replayer_->endedAsRecorded()},
                   {"recorded", outcomeJson(replay_->outcome)},
                   {"replayed", outcomeJson(replayed)},
                   {"gameVersion", replay_->gameVersion}};
  }
  return j;
}

// Does nothing without --record. main() calls it before finish(), so a failure here ends the run
// before --store-out is written.
void SimRunner::writeRecording() {
  if (options_.recordPath.empty()) return;
  FlightRecorder* recorder = flightRecorderOf(*engine_);
  const std::optional<FlightRecording> flight = recorder ? recorder->flight() : std::nullopt;
  // Covers both an engine without a recorder and a recorder that holds no flight.
  if (!flight) throw SimError("--record: the run flew no level, there is no flight to write");
  try {
    writeFlightFile(options_.recordPath, *flight);
  } catch (const std::exception& e) {
    throw SimError(std::string("--record: ") + e.what());
  }
}

void SimRunner::finish() {
  // Committed first, so that the snapshot written below holds the run's last changes.
  store_->commitFrame();
  if (!options_.storeOut.empty()) writeStoreJson(options_.storeOut, store_->snapshot());
}

}  // namespace orbitrek
