#pragma once
// Where scenes and prefabs come from: a content folder with scenes/NAME.json
// and prefabs/NAME.json. A folder of one's own (`--content DIR`) needs only
// scenes/; prefabs, texts and config it lacks come from the built-in content.

#include <optional>
#include <string>
#include <string_view>

#include "platform/json_text.h"

namespace orbitrek {

class Content {
 public:
  Content() = default;
  // `fallback` is searched for prefabs and config the main folder lacks.
  explicit Content(std::string folder, std::string fallback = "");

  const std::string& folder() const { return folder_; }
  const std::string& fallbackFolder() const { return fallback_; }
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

// Why `folder` cannot be a content folder ("it does not exist", "File name
// too long", "Too many levels of symbolic links", "it has no scenes/ folder"),
// or "" when it can. Asks the file system without ever throwing.
std::string contentFolderFault(const std::string& folder);

// A path as a message may quote it: cut to a readable length.
std::string pathForMessage(std::string_view path);

// A scene or prefab name is a plain file name: letters, digits, spaces,
// '_' and '-'. Anything else could walk out of the content folder.
bool isPlainContentName(std::string_view name);

}  // namespace orbitrek
