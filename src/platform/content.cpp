/*
 * Turns scene and prefab names into file paths and checks whether a folder can serve as content.
 * Prefabs and loose files are sought in the main folder, then in the fallback; scenes come from
 * the main folder alone. Nothing is cached, so each lookup asks the disk again.
 */
#include "platform/content.h"

#include <filesystem>
#include <system_error>

namespace orbitrek {

namespace {

namespace fs = std::filesystem;

// The file system's answer for a path, never an exception: a name too long
// or a loop of links is simply no file.
bool isRegularFile(const std::string& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

}  // namespace

std::string pathForMessage(std::string_view path) {
  constexpr size_t kShown = 200;
  if (path.size() <= kShown) return std::string(path);
  // A path of 250 bytes comes out as its first 200 bytes followed by "... (250 bytes)".
  return std::string(path.substr(0, kShown)) + "... (" + std::to_string(path.size()) + " bytes)";
}

std::string contentFolderFault(const std::string& folder) {
  std::error_code ec;
  auto status = fs::status(folder, ec);
  // A missing folder may set ec too; it is let through here to get the plainer message below.
  if (ec && ec != std::errc::no_such_file_or_directory) return ec.message();
  if (!fs::exists(status)) return "it does not exist";
  if (!fs::is_directory(status)) return "it is not a folder";
  auto scenes = fs::status(folder + "/scenes", ec);
  if (ec && ec != std::errc::no_such_file_or_directory) return "its scenes/: " + ec.message();
  if (!fs::is_directory(scenes)) return "it has no scenes/ folder";
  return "";
}

Content::Content(std::string folder, std::string fallback)
    : folder_(std::move(folder)), fallback_(std::move(fallback)) {}

bool isPlainContentName(std::string_view name) {
  if (name.empty() || name.size() > 128) return false;
  for (char c : name) {
    // Dots and slashes fail this test, so "../x" is refused at its first character.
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
  return isPlainContentName(scene) && isRegularFile(scenePath(scene));
}

std::string Content::prefabPath(std::string_view prefab) const {
  if (!isPlainContentName(prefab)) return "";
  for (const std::string* dir : {&folder_, &fallback_}) {
    // An empty folder must be skipped: "" + "/prefabs/..." would be a path from the file system's
    // root.
    if (dir->empty()) continue;
    std::string path = *dir + "/prefabs/" + std::string(prefab) + ".json";
    if (isRegularFile(path)) return path;
  }
  return "";
}

std::string Content::filePath(std::string_view relative) const {
  for (const std::string* dir : {&folder_, &fallback_}) {
    if (dir->empty()) continue;
    std::string path = *dir + "/" + std::string(relative);
    if (isRegularFile(path)) return path;
  }
  return "";
}

}  // namespace orbitrek
