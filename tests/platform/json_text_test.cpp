// Reading JSON from outside: every fault comes back as a message with the
// source, the place in the document and what was expected; none escapes.

#include "platform/json_text.h"

#include <gtest/gtest.h>
#include <string>

namespace orbitrek {
namespace {

TEST(JsonText, FaultsNameTheSourceThePlaceAndWhatWasExpected) {
  struct Case {
    std::string text;
    std::string error;  // the message starts with this
  };
  const std::string deep = std::string(20000, '[') + std::string(20000, ']');
  const Case cases[] = {
      {"1e400", "f.json: (top): expected a number a double can hold, found 1e400"},
      {R"({"a": [0, {"b": -1e309}]})", "f.json: a[1].b: expected a number a double can hold"},
      {R"({"a": [1, 2, 3e500]})", "f.json: a[2]: expected a number a double can hold"},
      {R"({"a": [1,,]})", "f.json: not valid JSON: parse error at line 1, column 10"},
      {"{\"a\": \"\xff\"}", "f.json: not valid JSON: parse error at line 1, column 8"},
      {"", "f.json: not valid JSON: parse error at line 1, column 1"},
      // Deep nesting stops at the limit, long before the stack is in danger.
      {deep, "f.json: " +
                 [] {
                   std::string path;
                   for (int i = 0; i < kMaxJsonNesting; ++i) path += "[0]";
                   return path;
                 }() +
                 ": expected at most 256 levels of nesting"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 40));
    JsonFile read = parseJsonText(c.text, "f.json");
    EXPECT_TRUE(read.value.is_null());
    EXPECT_EQ(read.error.rfind(c.error, 0), 0u) << read.error;
  }
}

TEST(JsonText, ASoundDocumentReadsAsTheLibraryWouldParseIt) {
  const std::string text =
      R"({"objects": [{"name": "A", "position": [1.5, -2], "n": 18446744073709551615,
                               "deep": [[[[]]]], "s": "Grüße"}], "empty": {}})";
  JsonFile read = parseJsonText(text, "f.json");
  ASSERT_EQ(read.error, "");
  EXPECT_EQ(read.value, nlohmann::json::parse(text));
  std::string nested = std::string(kMaxJsonNesting, '[') + std::string(kMaxJsonNesting, ']');
  EXPECT_EQ(parseJsonText(nested, "f.json").error, "") << "the limit itself is allowed";
}

}  // namespace
}  // namespace orbitrek
