#include "platform/content.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace orbitrek {

Content::Content(std::string folder, std::string fallback)
    : folder_(std::move(folder)), fallback_(std::move(fallback)) {}

bool isPlainContentName(std::string_view name) {
  if (name.empty() || name.size() > 128) return false;
  for (char c : name) {
    bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
              c == '_' || c == '-' || c == ' ';
    if (!ok) return false;
  }
  return true;
}

std::string Content::scenePath(std::string_view scene) const {
  return folder_ + "/scenes/" + std::string(scene) + ".json";
}

bool Content::hasScene(std::string_view scene) const {
  return isPlainContentName(scene) && std::filesystem::is_regular_file(scenePath(scene));
}

std::string Content::prefabPath(std::string_view prefab) const {
  if (!isPlainContentName(prefab)) return "";
  for (const std::string* dir : {&folder_, &fallback_}) {
    if (dir->empty()) continue;
    std::string path = *dir + "/prefabs/" + std::string(prefab) + ".json";
    if (std::filesystem::is_regular_file(path)) return path;
  }
  return "";
}

std::string Content::filePath(std::string_view relative) const {
  for (const std::string* dir : {&folder_, &fallback_}) {
    if (dir->empty()) continue;
    std::string path = *dir + "/" + std::string(relative);
    if (std::filesystem::is_regular_file(path)) return path;
  }
  return "";
}

JsonFile readJsonFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {nullptr, path + ": cannot be read"};
  std::stringstream buffer;
  buffer << in.rdbuf();
  try {
    return {nlohmann::json::parse(buffer.str()), ""};
  } catch (const nlohmann::json::parse_error& e) {
    // The library's message carries line and column.
    std::string what = e.what();
    auto at = what.find("parse error");
    return {nullptr, path + ": not valid JSON: " + (at == std::string::npos ? what : what.substr(at))};
  }
}

}  // namespace orbitrek
