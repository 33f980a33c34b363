#pragma once
// The one way the game reads JSON from outside: scenes, prefabs, stores,
// config files. A fault never escapes as an exception; it comes back as one
// message that names the source, where in the document it is and what was
// expected:
//
//   level.json: not valid JSON: parse error at line 3, column 9: ...
//   config.json: comment: expected a number a double can hold, found 1e400
//   deep.json: a[0][0]...: expected at most 256 levels of nesting
//
// The nesting limit keeps every later walk over the document (and the
// library's own copies and printing) far from the end of the stack.

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace orbitrek {

inline constexpr int kMaxJsonNesting = 256;

struct JsonFile {
  nlohmann::json value;
  std::string error;  // empty when the document was read
};

JsonFile parseJsonText(std::string_view text, const std::string& source);
// The same for a file; `path` is the source in messages.
JsonFile readJsonFile(const std::string& path);

}  // namespace orbitrek
