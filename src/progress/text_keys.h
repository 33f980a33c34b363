#pragma once
// The keys of the texts the game's code writes, in content/texts/<language>.json.
// Labels whose text never changes carry their key in the scene instead
// (the "key" of a Text); the check over the content folder makes sure every
// key named here and in the scenes has a text in every language.

#include <array>
#include <string_view>

namespace orbitrek::text_keys {

// In-level title: the planet's prefix and the level number.
inline constexpr std::string_view kTitleTutorial = "title.tutorial";
inline constexpr std::string_view kTitleEarth = "title.earth";
inline constexpr std::string_view kTitleMoon = "title.moon";
inline constexpr std::string_view kTitlePluto = "title.pluto";
inline constexpr std::string_view kTitleMars = "title.mars";
// Merkur's scenes carry their German title; its prefix is swapped.
inline constexpr std::string_view kTitleMerkur = "title.merkur";

// The big message and the tooltip of the heads-up display.
inline constexpr std::string_view kBigInfoTutorial = "hud.big_info.tutorial";
inline constexpr std::string_view kBigInfoPause = "hud.big_info.pause";
inline constexpr std::string_view kBigInfoCollectAllFirst = "hud.big_info.collect_all_first";
inline constexpr std::string_view kTooltipLandingNow = "hud.tooltip.landing_now";
inline constexpr std::string_view kTooltipOneCoinMissing = "hud.tooltip.one_coin_missing";
inline constexpr std::string_view kTooltipCoinsMissing = "hud.tooltip.coins_missing";  // {0} coins

// The two end panels.
inline constexpr std::string_view kBonusCoins = "end.bonus_coins";  // {0} coins
inline constexpr std::string_view kTimePoints = "end.time_points";  // {0} points, {1} stars
inline constexpr std::string_view kPoints = "end.points";           // {0} points
inline constexpr std::string_view kHighscore = "end.highscore";
// The race against the ghost of the best flight, on the level-end panel.
inline constexpr std::string_view kGhostBeaten = "end.ghost_beaten";  // {0}.{1} seconds
inline constexpr std::string_view kGhostMissed = "end.ghost_missed";  // {0}.{1} seconds
inline constexpr std::string_view kGhostLevel = "end.ghost_level";

// The tutorial's task line, by task 0 to 4 ("tutorial.task" + task).
inline constexpr std::string_view kTutorialTaskPrefix = "tutorial.task";
inline constexpr int kTutorialTaskLines = 5;

// Menus.
inline constexpr std::string_view kLevelButton = "levels.button";  // {0} level number
inline constexpr std::string_view kExchangeMissingCoins =
    "exchange.missing_coins";  // {0} coins, {1} diamonds
inline constexpr std::string_view kExchangePayDiamonds = "exchange.pay_diamonds";  // {0} diamonds
inline constexpr std::string_view kExchangeAdvertsOff = "exchange.adverts_off";
inline constexpr std::string_view kAdvertFailed = "advert.failed";
// The hangar's hint for each upgrade: "hangar.help." + the upgrade's name.
inline constexpr std::string_view kHangarHelpPrefix = "hangar.help.";

// Every key above with its variants spelled out, for the content check.
inline constexpr std::array kAll = {
    kTitleTutorial,
    kTitleEarth,
    kTitleMoon,
    kTitlePluto,
    kTitleMars,
    kTitleMerkur,
    kBigInfoTutorial,
    kBigInfoPause,
    kBigInfoCollectAllFirst,
    kTooltipLandingNow,
    kTooltipOneCoinMissing,
    kTooltipCoinsMissing,
    kBonusCoins,
    kTimePoints,
    kPoints,
    kHighscore,
    kGhostBeaten,
    kGhostMissed,
    kGhostLevel,
    std::string_view("tutorial.task0"),
    std::string_view("tutorial.task1"),
    std::string_view("tutorial.task2"),
    std::string_view("tutorial.task3"),
    std::string_view("tutorial.task4"),
    kLevelButton,
    kExchangeMissingCoins,
    kExchangePayDiamonds,
    kExchangeAdvertsOff,
    kAdvertFailed,
    std::string_view("hangar.help.health"),
    std::string_view("hangar.help.fuel"),
    std::string_view("hangar.help.power"),
    std::string_view("hangar.help.steuerung"),
    std::string_view("hangar.help.schilde"),
    std::string_view("hangar.help.turbos"),
    std::string_view("hangar.help.leben"),
};

}  // namespace orbitrek::text_keys
