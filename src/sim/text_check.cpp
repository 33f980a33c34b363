/*
 * Checks that the labels and the code find their texts in a content folder, and returns one line
 * for each problem. It loads the text files, collects the keys named in scene and prefab files,
 * and looks each one up in the languages found. Faults in the files join the same list, so an
 * empty result means nothing was found.
 */
#include "sim/text_check.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "platform/content.h"
#include "platform/texts.h"
#include "progress/text_keys.h"

namespace orbitrek {

namespace {

constexpr std::string_view kTextComponent = ":Text";

// The keys a scene or prefab file gives its labels: on Text components and
// in "set" entries of prefab uses ("PanelOberflaeche/TextLevel:Text").
void collectKeys(const nlohmann::json& j, std::set<std::string>& keys) {
  if (j.is_array()) {
    for (const auto& item : j) collectKeys(item, keys);
    return;
  }
  if (!j.is_object()) return;
  if (j.value("type", "") == "Text" && j.contains("key") && j["key"].is_string())
    keys.insert(j["key"].get<std::string>());
  if (j.contains("set") && j["set"].is_object()) {
    for (const auto& [target, fields] : j["set"].items()) {
      // Either the bare "Text" or a path ending in ":Text"; the size test keeps out ":Text" with
      // nothing before it.
      const bool onText = target == "Text" || (target.size() > kTextComponent.size() &&
                                               target.ends_with(kTextComponent));
      if (onText && fields.is_object() && fields.contains("key") && fields["key"].is_string())
        keys.insert(fields["key"].get<std::string>());
    }
  }
  // Descends into each member, including those already examined above; the set absorbs a key met
  // twice.
  for (const auto& [name, value] : j.items()) collectKeys(value, keys);
}

std::set<std::string> contentKeys(const std::string& folder, std::vector<std::string>& faults) {
  std::set<std::string> keys;
  for (const char* sub : {"scenes", "prefabs"}) {
    std::error_code error;
    const std::string dir = folder + "/" + sub;
    // A missing folder is skipped without a fault, and the error_code overload keeps the test from
    // throwing.
    if (!std::filesystem::is_directory(dir, error)) continue;
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir, error))
      if (entry.path().extension() == ".json") files.push_back(entry.path().string());
    // Directory order is unspecified; sorting keeps the order of the faults stable.
    std::sort(files.begin(), files.end());
    for (const std::string& file : files) {
      JsonFile read = readJsonFile(file);
      // An unreadable file adds a fault and the remaining files are still checked.
      if (!read.error.empty())
        faults.push_back(read.error);
      else
        collectKeys(read.value, keys);
    }
  }
  return keys;
}

}  // namespace

std::vector<std::string> checkContentTexts(const std::string& folder) {
  std::vector<std::string> lines;
  Texts texts;
  texts.loadFolder(folder + "/texts", lines);
  const std::vector<std::string> languages = texts.languages();
  // Without languages each key would count as missing, so one line stands for them all.
  if (languages.empty()) {
    lines.push_back(folder + "/texts: no text files");
    return lines;
  }
  for (std::string& line : missingTexts(texts)) lines.push_back(std::move(line));

  auto needEverywhere = [&](const std::string& key, const std::string& namedBy) {
    // A key no language has; missingTexts already lists a key some have.
    for (const std::string& language : languages)
      if (!texts.find(language, key).empty()) return;
    lines.push_back("no language has \"" + key + "\" (" + namedBy + ")");
  };
  // contentKeys() runs to its end before the loop starts, so file faults are listed ahead of
  // missing label texts.
  for (const std::string& key : contentKeys(folder, lines)) needEverywhere(key, "named by a label");
  for (std::string_view key : text_keys::kAll)
    needEverywhere(std::string(key), "asked for by the code");
  return lines;
}

}  // namespace orbitrek
