#pragma once
// Where scenes and prefabs come from: a content folder with scenes/NAME.json
// and prefabs/NAME.json. A folder of one's own (`--content DIR`) needs only
// scenes/; prefabs it lacks come from the built-in content.

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace orbitrek {

class Content {
 public:
  Content() = default;
  // `fallback` is searched for prefabs and config the main folder lacks.
  explicit Content(std::string folder, std::string fallback = "");

  const std::string& folder() const { return folder_; }
  std::string scenePath(std::string_view scene) const;
  bool hasScene(std::string_view scene) const;
  // The prefab file to use, or "" when neither folder has it.
  std::string prefabPath(std::string_view prefab) const;
  // A file by relative path ("config.json"), the main folder first.
  std::string filePath(std::string_view relative) const;

 private:
  std::string folder_;
  std::string fallback_;
};

// Reads a JSON file; a syntax error becomes a message naming the file and
// the line and column.
struct JsonFile {
  nlohmann::json value;
  std::string error;  // empty when the file was read
};
JsonFile readJsonFile(const std::string& path);

// A scene or prefab name is a plain file name: letters, digits, spaces,
// '_' and '-'. Anything else could walk out of the content folder.
bool isPlainContentName(std::string_view name);

}  // namespace orbitrek
