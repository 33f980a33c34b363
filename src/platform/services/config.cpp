/*
 * Fills a Config in layers, from the built-in defaults through up to two JSON files, and builds
 * store and feedback links from the result. loadConfig hands each file to applyConfigFile, which
 * reads it and passes the text to applyConfigText for parsing and then to applyJson. applyJson
 * checks the members against the kSettings table, which ties a group and key to a Config field and
 * a kind of value. Faults travel back up as text, and loadConfig logs them. A file's values go
 * into a copy first, so it takes effect whole or not at all.
 */
#include "platform/services/config.h"

#include <array>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>

#include "platform/json_text.h"
#include "platform/services/web_address.h"

namespace orbitrek {
namespace {

using nlohmann::json;

// Decides which check valueFault makes after the shared non-empty test: Identifier gets no further
// check, Address must pass webAddressFault, PrefilledAddress must also end in "=", and OnOff takes
// only "on" or "off".
enum class Kind { Identifier, Address, PrefilledAddress, OnOff };

struct Setting {
  std::string_view group;
  std::string_view key;
  std::string Config::*field;
  Kind kind;
};

// The one list of accepted settings: lookups, checks and the key lists in error messages all come
// from it. A Config field with no row here cannot be set from a file, and a row set apart from its
// group would make expectedGroups name that group twice.
constexpr std::array kSettings = {
    Setting{"adverts", "rewardedUnitId", &Config::rewardedUnitId, Kind::Identifier},
    Setting{"adverts", "interstitialUnitId", &Config::interstitialUnitId, Kind::Identifier},
    Setting{"videoAdverts", "gameId", &Config::videoGameId, Kind::Identifier},
    Setting{"videoAdverts", "placementId", &Config::videoPlacementId, Kind::Identifier},
    Setting{"store", "address", &Config::storeAddress, Kind::Address},
    Setting{"store", "applicationId", &Config::applicationId, Kind::Identifier},
    Setting{"store", "otherGameId", &Config::otherGameId, Kind::Identifier},
    Setting{"addresses", "privacyPolicy", &Config::privacyPolicyUrl, Kind::Address},
    Setting{"addresses", "feedbackEnglish", &Config::feedbackEnglish, Kind::Address},
    Setting{"addresses", "feedbackGerman", &Config::feedbackGerman, Kind::Address},
    Setting{"addresses", "feedbackEnglishPrefilled", &Config::feedbackEnglishPrefilled,
            Kind::PrefilledAddress},
    Setting{"addresses", "feedbackGermanPrefilled", &Config::feedbackGermanPrefilled,
            Kind::PrefilledAddress},
    Setting{"analytics", "record", &Config::analyticsRecord, Kind::OnOff},
    Setting{"leaderboards", "server", &Config::leaderboardServer, Kind::Address},
};

// A free-text note for whoever edits the file; the game ignores it.
constexpr std::string_view kCommentKey = "comment";

std::string kindOf(const json& value) {
  switch (value.type()) {
    case json::value_t::null: return "null";
    case json::value_t::object: return "an object";
    case json::value_t::array: return "an array";
    case json::value_t::string: return "a text";
    case json::value_t::boolean: return "true or false";
    case json::value_t::binary: return "binary data";
    case json::value_t::discarded: return "nothing";
    // Signed, unsigned and floating-point numbers are separate types in the library, so 3, -3 and
    // 2.5 all end here.
    default: return "a number";
  }
}

// "adverts.rewardedUnitId" as the other loaders write paths; a key that is
// not a plain word goes in brackets and quotes.
std::string memberPath(const std::string& parent, std::string_view key) {
  // An empty key counts as not plain, since it would otherwise vanish from the path; under "store"
  // it is written store[""].
  bool plain = !key.empty();
  for (char c : key) {
    plain = plain && ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                      c == '_');
  }
  if (plain) return parent.empty() ? std::string(key) : parent + "." + std::string(key);
  // Dumping the key as JSON adds the quotes and escapes, giving store["other id"] for a key with a
  // space. The replace handler matters because dump throws on invalid UTF-8 by default.
  return parent + "[" + json(key).dump(-1, ' ', false, json::error_handler_t::replace) + "]";
}

std::string expectedKeys(std::string_view group) {
  std::string out;
  for (const Setting& s : kSettings) {
    if (s.group != group) continue;
    if (!out.empty()) out += ", ";
    out += s.key;
  }
  return out;
}

std::string expectedGroups() {
  std::string out;
  std::string_view last;
  for (const Setting& s : kSettings) {  // the table keeps each group's settings together
    if (s.group == last) continue;
    last = s.group;
    out += std::string(s.group) + ", ";
  }
  return out + std::string(kCommentKey);
}

const Setting* findSetting(std::string_view group, std::string_view key) {
  for (const Setting& s : kSettings) {
    if (s.group == group && s.key == key) return &s;
  }
  return nullptr;
}

bool isGroup(std::string_view group) {
  for (const Setting& s : kSettings) {
    if (s.group == group) return true;
  }
  return false;
}

// The fault of one value ("expected ..."), or nothing.
std::optional<std::string> valueFault(const Setting& setting, const json& value) {
  if (!value.is_string() || value.get_ref<const std::string&>().empty()) {
    std::string found = value.is_string() ? "an empty text" : kindOf(value);
    return "expected a non-empty text, found " + found;
  }
  const std::string& text = value.get_ref<const std::string&>();
  if (setting.kind == Kind::Identifier) return std::nullopt;
  if (setting.kind == Kind::OnOff) {
    // The match is exact: recordsAnalytics treats everything except "off" as on, so a spelling
    // such as "Off" has to be refused here.
    if (text == "on" || text == "off") return std::nullopt;
    return "expected \"on\" or \"off\", found \"" + text + "\"";
  }
  if (auto fault = webAddressFault(text)) {
    return "expected an http or https address, but " + *fault;
  }
  if (setting.kind == Kind::PrefilledAddress && text.back() != '=') {
    return "expected an address ending in \"=\" (the level field's query key), found \"" +
           addressForLog(text) + "\"";
  }
  return std::nullopt;
}

std::optional<std::string> applyJson(Config& config, const json& root, std::string_view file) {
  auto fault = [&](const std::string& path, const std::string& what) {
    return std::string(file) + ": " + (path.empty() ? "(top)" : path) + ": " + what;
  };
  if (!root.is_object()) return fault("", "expected an object, found " + kindOf(root));

  // Changes go to a copy, so a fault in a later member leaves config untouched even when earlier
  // members were good.
  Config updated = config;
  // The library's default object keeps its keys sorted, so of several faults the first by name is
  // reported: one in adverts before one in store, whatever their order in the file.
  for (const auto& [group, members] : root.items()) {
    std::string groupPath = memberPath("", group);
    // Skipped before any type check, so the comment may hold any JSON value.
    if (group == kCommentKey) continue;
    if (!isGroup(group)) {
      return fault(groupPath, "unknown group (expected one of " + expectedGroups() + ")");
    }
    if (!members.is_object()) {
      return fault(groupPath, "expected an object of settings, found " + kindOf(members));
    }
    for (const auto& [key, value] : members.items()) {
      std::string path = memberPath(groupPath, key);
      const Setting* setting = findSetting(group, key);
      if (!setting) {
        return fault(path, "unknown setting (expected one of " + expectedKeys(group) + ")");
      }
      if (auto why = valueFault(*setting, value)) return fault(path, *why);
      updated.*(setting->field) = value.get<std::string>();
    }
  }
  config = std::move(updated);
  return std::nullopt;
}

}  // namespace

Config Config::defaults() {
  // Example identifiers under the project's own domain; the shipped
  // content/config.json carries the same values.
  Config c;
  c.rewardedUnitId = "test-rewarded-unit";
  c.interstitialUnitId = "test-interstitial-unit";
  c.videoGameId = "test-video-game";
  c.videoPlacementId = "rewardedVideo";
  c.storeAddress = "https://store.orbitrek.example";
  c.applicationId = "example.orbitrek";
  c.otherGameId = "example.orbitrek.puzzle";
  c.privacyPolicyUrl = "https://orbitrek.example/privacy";
  c.feedbackEnglish = "https://orbitrek.example/feedback/en";
  c.feedbackGerman = "https://orbitrek.example/feedback/de";
  c.feedbackEnglishPrefilled = "https://orbitrek.example/feedback/en?level=";
  c.feedbackGermanPrefilled = "https://orbitrek.example/feedback/de?level=";
  c.analyticsRecord = "on";
  // leaderboardServer stays empty here, which means local boards only. A file can set it but not
  // empty it again, since valueFault refuses an empty text.
  return c;
}

std::string Config::storeLink(std::string_view gameId) const {
  std::string_view host = storeAddress;
  while (!host.empty() && host.back() == '/') host.remove_suffix(1);
  return std::string(host) + std::string(kStoreDetailsPath) + percentEncodeQueryValue(gameId);
}

// Returns a reference into this Config, so it must not be used after the object is gone.
const std::string& Config::feedbackForm(bool english) const {
  return english ? feedbackEnglish : feedbackGerman;
}

std::string Config::prefilledFeedback(bool english, std::string_view levelLabel) const {
  const std::string& form = english ? feedbackEnglishPrefilled : feedbackGermanPrefilled;
  return form + percentEncodeQueryValue(levelLabel);
}

std::optional<std::string> applyConfigText(Config& config, std::string_view text,
                                           std::string_view fileName) {
  JsonFile read = parseJsonText(text, std::string(fileName));
  if (!read.error.empty()) return read.error;
  const json& root = read.value;
  return applyJson(config, root, fileName);
}

std::optional<std::string> applyConfigFile(Config& config, const std::filesystem::path& file) {
  std::error_code ec;
  auto status = std::filesystem::status(file, ec);
  // Tested before ec because a missing file may set ec too, and a missing file is no fault.
  if (status.type() == std::filesystem::file_type::not_found) return std::nullopt;
  std::string name = file.string();
  if (ec) return name + ": cannot be read (" + ec.message() + ")";
  if (!std::filesystem::is_regular_file(status)) return name + ": is not a file";
  std::ifstream in(file, std::ios::binary);
  if (!in.is_open()) return name + ": cannot be read";
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) return name + ": cannot be read";
  return applyConfigText(config, text.str(), name);
}

Config loadConfig(const std::filesystem::path& contentDir,
                  const std::optional<std::filesystem::path>& dataDir, Log& log) {
  Config config = Config::defaults();
  if (auto error = applyConfigFile(config, contentDir / "config.json")) {
    log.write("Config error: " + *error + " (keeping the built-in settings)");
  }
  if (dataDir) {
    // Runs even when the content file failed; the data file then replaces values on top of the
    // defaults.
    if (auto error = applyConfigFile(config, *dataDir / "config.json")) {
      log.write("Config error: " + *error + " (the file is ignored)");
    }
  }
  return config;
}

}  // namespace orbitrek
