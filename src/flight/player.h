#pragma once
// The state of the level being played, on each lander object of a level
// scene (tagged "Player", beside its Move). The record below is shared by all
// of the flight code: the flight control, the pickups, the landing and the
// run end read and write its fields directly; menus, adverts and level
// objects reach it through messages sent to the object tagged "Player".
//
// Its operations are split by concern: player_start.cpp (level start),
// player_step.cpp (per frame and per physics step), player_hud.cpp (big
// message, debug label, bars), player_stock.cpp (damage, shields, turbos,
// bonus payout), player_landing.cpp (approach zone, gauges, touchdown),
// player_level_end.cpp (evaluation, level-end panel, wrap-up, finish zone),
// player_run_end.cpp (run-end panel, saving the run), player_tutorial.cpp
// (the tutorial's tasks) and player_contacts.cpp (pickups, hazards, zones and
// platforms, told apart by the other object's tag).

#include <array>
#include <string>
#include <vector>

#include "flight/flight_effects.h"
#include "flight/lander_parts.h"
#include "platform/audio.h"
#include "platform/component.h"
#include "platform/physics.h"
#include "platform/ui.h"
#include "platform/vec.h"

namespace orbitrek {

class Player : public Component {
 public:
  Player();

  // --- The record, in its declared order. "Scene" fields are set in the
  // level scene; the others are set by the code. ---
  bool test = false;                       // debug switch; false in play
  GameObject* LebenImage = nullptr;        // scene; not used by the logic
  std::array<Image*, 6> lebenAnzeige{};    // slots for life images; never filled
  GameObject* Lander2 = nullptr;           // scene; not used by the logic
  GameObject* Lander3 = nullptr;           // scene; not used by the logic
  GameObject* Lander4 = nullptr;           // scene; not used by the logic
  int punkteMax = 0;                       // time points available: coin time + 30
  int punkte = 0;                          // live time points of the landing panel
  int ende = 0;                            // 0 playing; 1 ended; 2 wrap up now; above 2 counts down
  int coins = 0;                           // coin balance
  int isfehlendeCoins = 0;                 // -1 while the missing-coins tooltip shows
  int statusFuel = 0;                      // whole fuel at touchdown, finish or loss
  int statusHealth = 0;                    // hull at that moment
  int welcherplatz = 0;                    // place 1 to 3 in a highscore table; 0 none
  bool isNotGerman = true;                 // the system language is not German; texts come by key
  float highscore = 0;                     // level timer, seconds
  int health = 0;                          // hull, 0 to healthMax
  int healthMax = 0;                       // hull capacity
  float fuel = 0;                          // tank, 0 to fuelMax
  float fuelMax = 0;                       // tank capacity
  float lifes = 0;                         // scene; not used by the logic
  float powery = 0;                        // upward force of the main engine
  float powerx = 0;                        // sideways force of the steering thrust
  float traegheit = 0;                     // scene: drag the flight control's start-up sets
  ProgressBar* ProgressBarFuel = nullptr;  // "UI ProgressBarFuel"
  ProgressBar* ProgressBarHealth = nullptr;  // "UI ProgressBarHealth"
  Button* ButtonTurbo = nullptr;             // "ButtonTurbo"; its label shows turbos
  Button* ButtonSchild = nullptr;            // "ButtonSchild"; its label shows schilder
  Text* textPunkte = nullptr;                // "Punkte": shows coins; its sound is the bonus jingle
  GameObject* rauch = nullptr;               // scene; not used by the logic
  int level = 0;                             // level code being played; 0 tutorial
  int levelRelativ = 0;                      // scene; not used by the logic
  Text* textTimerCoin = nullptr;             // "TimerCoin": whole seconds of coin time left
  int coinsGesammelt = 0;                    // coins collected since the run started
  int nextLevelEnd = 0;                      // scene: the following level; 0 or less: level select
  int laseraktiv = 0;                        // 1 inside a laser
  Vec3 startposition;                        // where the lander started
  bool coinsCollectInTime = false;           // every coin collected within the coin time
  bool starBonus = false;                    // never set
  bool stop = false;                         // frozen, or waiting on an instruction panel
  float biginfoTime = 0;                     // seconds left of the big message
  bool isLandeanflug = false;                // in the approach zone with every coin
  bool isGelandet = false;                   // touched down; consumed by the next frame
  Text* textAnzahlCoin = nullptr;            // "RestCoin": coins missing, later the bonus
  int schutzKurz = 0;                        // physics steps of protection after a cave wall
  int schilder = 0;                          // shields in stock
  int turbos = 0;                            // turbos in stock
  int stoerung = 0;                          // 1 inside a disturbance zone
  Canvas* canvas = nullptr;                  // scene; not used by the logic
  int id = 0;                                // scene: the lander model of this object, 1 to 4
  std::vector<AudioSource*> sounds;          // the object's audio sources in component order
  std::string sprache;                       // "de" in German, else empty
  float timerCoin = 0;                       // seconds of coin time left; 0 no limit
  bool isTod = false;                        // the lander has been lost
  std::vector<float> timeCoin;               // the Moon's coin time table
  std::vector<float> timeCoinPluto;          // Pluto's
  std::vector<float> timeCoinMars;           // Mars'
  std::vector<float> timeCoinErde;           // Earth's
  int LandingY = 0;                          // sink-rate gauge 0 to 100
  int LandingX = 0;                          // drift gauge 0 to 100
  int LandingPos = 0;                        // distance-from-target gauge 0 to 100
  int levelSchilde = 0;                      // upgrade levels of the chosen lander
  int levelTurbos = 0;
  int levelFuel = 0;
  int levelHealth = 0;
  int levelPower = 0;
  int levelSteuerung = 0;     // brake thrust; used by every thrust
  bool isgrounded = false;    // touches a platform
  bool nextLevel = false;     // scene: the first thrust hides the next-level buttons
  float gravityNebel = 0;     // upward force factor of the drift zone; 0 outside
  float forwardNebel = 0;     // rightward force factor of the drift zone
  int restCoin = 0;           // coins still to collect
  int coinDazu = 0;           // bonus coins not yet counted into coins
  int lander = 0;             // chosen lander 1 to 4
  int planet = 0;             // chosen planet 0 to 4
  int tooltipturbo = 0;       // 0 until a turbo was fired once
  int tooltipshild = 0;       // 0 until a shield was fired once
  int tooltipnetxtlevel = 0;  // 0 until the next-level button was used once
  int schadenAktiv = 0;       // inside a damage zone: counter 1 to 4
  int isSchildaktiv = 0;      // physics steps left of a running shield
  int isTurbo = 0;            // physics steps left of a running turbo
  int aufgabe = 0;            // tutorial task 0 to 5
  int schilderMax = 0;        // shield stock limit
  int turboMax = 0;           // turbo stock limit
  int leben = 0;              // extra lives inside the level; 0 at every start
  int bonus = 0;              // coin bonus for every coin in time
  int stars = 0;              // grade of the approach, later the star record
  int pause = 0;              // physics steps before the level evaluation

  // --- Engine calls ---
  void start() override;
  void update() override;
  void fixedUpdate() override;
  // The lander object ends with every scene change: the run is saved.
  void onDestroy() override;

  // --- Operations ---
  // Shows `text` big in the middle of the screen for `zeit` seconds; with
  // `zeit` at or below 0 it stays until the next call.
  void BigInfo(const std::string& text, float zeit);
  // Debug output to "TextDebug", shown only while `test` is set.
  void Info(const std::string& text);
  void Info(int i);
  void Info(float i);
  // The one way the hull takes damage.
  void Schaden(int schaden);
  // A cave wall scraped the lander: it costs `schaden` and starts a short
  // protection, unless the lander is a wreck, dry or protected already.
  void HoehleHit(int schaden);
  // Fire a shield or a turbo from stock.
  void SchildOn();
  void TurboOn();
  // Switches the tutorial to a task.
  void SetAufgabe(int nr);
  // The level evaluation of a touchdown, handed over by the next frame.
  void Gelandet();
  // The run-end panel after the lander was lost.
  void LanderHighscore();
  // The landing gauges, run by the flight control while approaching.
  void updateLandingGauges();
  // The level evaluation: `zeit` is the level time in whole seconds, or 0
  // when coins are missing.
  void Ende(int zeit);
  // Reports the first landing of a level (`status` 1); other values send nothing.
  void Analyse(int status);
  // Exits of the level-end panel, reached by messages to the "Player" object.
  void NextLevel();
  void NextLevelEnd();
  void CloseHighscore();
  void ShowAd();
  // Closes the run-end panel: back to the ship menu.
  void CloseHighscoreLander();

  // --- Contacts, told apart by the other object's tag ---
  void onTriggerEnter(GameObject& other) override;
  void onTriggerLeave(GameObject& other) override;
  void onCollisionEnter(GameObject& other) override;
  void onCollisionLeave(GameObject& other) override;
  // Trigger enter of "Coin": counts it, and the last one in time pays the bonus.
  void collectCoin(GameObject& coin);
  // Trigger enter of "Mine": it blows up, and hurts unless the lander is protected.
  void touchMine(GameObject& mine);
  // Trigger enter of "Chest": with every coin collected the approach starts.
  void enterApproachZone();
  // Trigger leave of "Chest": ends a running approach.
  void leaveApproachZone();
  // Trigger enter of "NextLevel": the finish zone ends the level at once.
  void enterFinishZone();

  // --- For the rest of the flight code ---
  // False on a lander model that was not chosen: it removed itself at
  // start-up and must leave the store alone.
  bool chosen() const { return chosen_; }
  // The level's evaluation has run (Ende): its time and stars are final.
  bool levelEnded() const { return levelEnded_; }
  Rigidbody2D* body() const { return body_; }
  // "PanelOberflaeche", the heads-up display's panel.
  GameObject* hudPanel() const { return hudPanel_; }
  // The captions of the shield and turbo buttons.
  Text* schildLabel() const { return schildLabel_; }
  Text* turboLabel() const { return turboLabel_; }
  // The star panel of the heads-up display, hidden at the first thrust.
  GameObject* starPanel() const { return starPanel_; }
  void refreshFuelBar();
  void refreshHullBar();
  // What the picture should show of this flight: hits, the loss, touchdowns, coins.
  FlightEffects& effects() { return effects_; }
  const FlightEffects& effects() const { return effects_; }
  // Notes an effect at the lander's place (or `at`), now.
  void noteEffect(FlightEffectKind kind, float strength);
  void noteEffect(FlightEffectKind kind, float strength, Vec2 at);
  // The lander's effect children and sounds, resolved at start.
  const LanderParts& parts() const { return parts_; }

 private:
  // Level start, in its order.
  void readProgress();
  void sendLevelStartAnalytics();
  void applyLevelPresets();
  void lookUpHud();
  void setUpCoinTimer();
  // The record's coin time table of the planet (timeCoinErde for Earth,
  // timeCoin for the Moon, ...), or none for a planet without one.
  std::vector<float>* coinTableOf(int planet);
  void setUpStockButtons();
  void showStarRecord();
  void showTitle();
  void applyPlanetConstants();
  void removeTouchHints();
  void lookUpGaugeBars();

  // Clockwork.
  void coinTimerFrame();
  void evaluationDelayStep();
  void bigInfoStep();
  void bonusPayoutStep();
  void wrapUpStep();

  // Writes what the run has gathered (coins, stock, tank, hull, run coins).
  void saveRun();
  // The tutorial's level end adds one to "Levelgeschafft10".
  void countTutorialEnd();

  // Every coin collected within the coin time: bonus, shorter limit, the way to land.
  void completeCoinsInTime();

  void setUpStockButton(Button* button, Text* label, int stock, int tooltipSeen,
                        const char* tooltipPath);

  bool chosen_ = false;
  bool levelEnded_ = false;
  Rigidbody2D* body_ = nullptr;
  GameObject* hudPanel_ = nullptr;
  GameObject* bigInfo_ = nullptr;
  Text* bigInfoLabel_ = nullptr;
  Text* debugLabel_ = nullptr;
  Text* schildLabel_ = nullptr;
  Text* turboLabel_ = nullptr;
  GameObject* starPanel_ = nullptr;
  GameObject* coinDisplay_ = nullptr;  // "ImageCoinsAnzahl"
  int shownCoinSeconds_ = -1;

  // The three bars of the landing panel (sink rate, drift, distance), with
  // the length and colour the scene gives a perfect value.
  struct GaugeBar {
    RectTransform* rect = nullptr;
    Image* image = nullptr;
    float fullLength = 0;
    Color fullColor;
  };
  std::array<GaugeBar, 3> gaugeBars_{};

  FlightEffects effects_;
  LanderParts parts_;
  Vec2 velocityBeforeStep_;  // the body's velocity before this physics step, for the touchdown
  void showGauge(GaugeBar& bar, int gauge);
};

}  // namespace orbitrek
