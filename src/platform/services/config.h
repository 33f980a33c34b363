#pragma once
// The outside identifiers of the game: advert unit ids, the video network's
// game id and placement, the store, privacy and feedback addresses and the
// application ids. None of them is a secret.
//
// Built-in defaults stand in for a content folder without config.json; the
// content folder's config.json replaces them key by key, and a config.json
// in the player's data folder replaces those key by key again. A file with a
// fault changes nothing; its error names the file, the JSON path of the
// fault ("addresses.privacyPolicy") and what was expected there.
//
// The file, every key optional:
//   { "adverts":      { "rewardedUnitId": ..., "interstitialUnitId": ... },
//     "videoAdverts": { "gameId": ..., "placementId": ... },
//     "store":        { "address": ..., "applicationId": ..., "otherGameId": ... },
//     "addresses":    { "privacyPolicy": ..., "feedbackEnglish": ..., "feedbackGerman": ...,
//                       "feedbackEnglishPrefilled": ..., "feedbackGermanPrefilled": ... },
//     "analytics":    { "record": "on" or "off" },
//     "leaderboards": { "server": ... },
//     "comment": ... }
// Every value is a non-empty text; addresses must be http or https, and the
// prefilled feedback forms end in "=" so that a value appended fills the
// form's level field.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/log.h"

namespace orbitrek {

// The path of a game's page on the store, between the store's address and
// the game's application id.
inline constexpr std::string_view kStoreDetailsPath = "/store/apps/details?id=";

struct Config {
  // The first advert network.
  std::string rewardedUnitId;
  std::string interstitialUnitId;
  // The second advert network.
  std::string videoGameId;
  std::string videoPlacementId;
  // The store.
  std::string storeAddress;   // scheme and host, e.g. "https://store.orbitrek.example"
  std::string applicationId;  // this game's id on the store
  std::string otherGameId;    // the maker's other game
  // Pages.
  std::string privacyPolicyUrl;
  std::string feedbackEnglish;
  std::string feedbackGerman;
  std::string feedbackEnglishPrefilled;
  std::string feedbackGermanPrefilled;
  // "off": the analytics reporter records nothing at all.
  std::string analyticsRecord;
  // The shared leaderboards' server ("http://127.0.0.1:8765"); empty: the
  // local boards only.
  std::string leaderboardServer;

  static Config defaults();
  bool recordsAnalytics() const { return analyticsRecord != "off"; }

  // storeAddress + kStoreDetailsPath + the id, percent-encoded.
  std::string storeLink(std::string_view gameId) const;
  const std::string& feedbackForm(bool english) const;
  // The prefilled form with levelLabel percent-encoded into its level field.
  std::string prefilledFeedback(bool english, std::string_view levelLabel) const;

  bool operator==(const Config&) const = default;
};

// Applies JSON text, read from fileName (used in the error only), on top of
// config. On a fault config is left as it was and the error is returned.
std::optional<std::string> applyConfigText(Config& config, std::string_view text,
                                           std::string_view fileName);

// The same for a file; a file that does not exist is no fault and changes
// nothing.
std::optional<std::string> applyConfigFile(Config& config, const std::filesystem::path& file);

// Defaults, then contentDir/config.json, then dataDir/config.json when a data
// folder is given. Each faulty file is logged and skipped.
Config loadConfig(const std::filesystem::path& contentDir,
                  const std::optional<std::filesystem::path>& dataDir, Log& log);

}  // namespace orbitrek
