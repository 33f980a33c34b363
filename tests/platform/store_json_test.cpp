/*
 * Checks how a StoreSnapshot is turned into JSON and back, mostly through files on disk. Snapshots
 * go out through writeStoreJson and come back through readStoreJson, while hand-written texts fed
 * to the reader alone pin down what it accepts and how it words a refusal. A refused read is
 * expected as StoreFormatError, a failed write as std::runtime_error. The tests share nothing but
 * the fixture's folder counter, so they can run in any order.
 */
#include "platform/store_json.h"

#include <unistd.h>

#include <atomic>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace orbitrek {
namespace {

namespace fs = std::filesystem;

// Gives each test an empty folder. The process id keeps test programs running side by side apart,
// and the counter does the same for the tests within one process.
class StoreJson : public ::testing::Test {
 protected:
  void SetUp() override {
    static std::atomic<int> counter{0};
    dir_ = fs::temp_directory_path() /
           ("orbitrek-json-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    fs::create_directories(dir_);
  }
  void TearDown() override {
    // With an error code, remove_all reports a failure instead of throwing, so a folder that
    // cannot be removed does not fail the test.
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  std::string path(const std::string& name) const { return (dir_ / name).string(); }
  static std::string readText(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  fs::path dir_;
};

TEST_F(StoreJson, ASnapshotSurvivesWritingAndReadingExactly) {
  StoreSnapshot snap;
  // "Coins" is a key here and among the floats below, with different values, so a reader or writer
  // that mixed the two sections would be caught.
  snap.ints = {{"Coins", 120},
               {"Smallest", std::numeric_limits<int32_t>::min()},
               {"Largest", std::numeric_limits<int32_t>::max()},
               {"Schlüssel \"quoted\"", -1}};
  snap.floats = {{"MerkeFuel", 42.1f},
                 {"Tenth", 0.1f},
                 {"Huge", std::numeric_limits<float>::max()},
                 {"Lowest", std::numeric_limits<float>::lowest()},
                 {"Tiny", std::numeric_limits<float>::denorm_min()},
                 {"Coins", 2.5f},
                 {"NotANumber", std::numeric_limits<float>::quiet_NaN()}};
  // Recorded flights are bytes, every one of them; lengths 1 to 3 past a
  // multiple of three end the base64 each their own way.
  std::string everyByte;
  // The counter is an int because an 8-bit one could never reach 256 and end the loop. The 256
  // bytes are 85 groups of three and one byte over.
  for (int b = 0; b < 256; ++b) everyByte += static_cast<char>(b);
  snap.flights = {
      {"Flight1901", everyByte}, {"Flight1902", "a"}, {"Flight1903", "ab"}, {"Flight1904", "abc"}};
  writeStoreJson(path("out.json"), snap);
  StoreSnapshot back = readStoreJson(path("out.json"));

  EXPECT_EQ(back.ints, snap.ints);
  EXPECT_EQ(back.flights, snap.flights);
  ASSERT_EQ(back.floats.size(), snap.floats.size());
  // Floats are compared one at a time because NaN never equals itself, so comparing the whole maps
  // would fail even after a perfect round trip. The size check above catches surplus keys, and
  // at() throws for a lost one.
  for (const auto& [key, value] : snap.floats) {
    float read = back.floats.at(key);
    EXPECT_TRUE(read == value || (std::isnan(read) && std::isnan(value))) << key << " " << read;
  }
  // Floats are written in their shortest form, not as the double they widen to.
  std::string text = readText(path("out.json"));
  // Widened to a double, 0.1f would print as 0.10000000149011612. The comma in the searched text
  // makes sure that the digits end after 0.1.
  EXPECT_NE(text.find("\"Tenth\": 0.1,"), std::string::npos) << text;
  // JSON has no way to write NaN, so null stands for it, and the loop above has shown that it is
  // read back as NaN.
  EXPECT_NE(text.find("\"NotANumber\": null"), std::string::npos) << text;
  EXPECT_EQ(fs::directory_iterator(dir_)->path().filename(), "out.json") << "no temp file left";
}

TEST_F(StoreJson, StoreToJsonGivesIntsAndFloatsKeyedByName) {
  StoreSnapshot snap;
  snap.ints["Coins"] = 3;
  snap.floats["MerkeFuel"] = 0.5f;
  // The comparison is between parsed values, so spacing and member order don't matter. A snapshot
  // without flights has no "flights" member, whereas "ints" and "floats" appear even when empty.
  EXPECT_EQ(storeToJson(snap), nlohmann::json::parse(R"({"ints": {"Coins": 3},
                                                         "floats": {"MerkeFuel": 0.5}})"));
  EXPECT_EQ(storeToJson({}), nlohmann::json::parse(R"({"ints": {}, "floats": {}})"));
}

TEST_F(StoreJson, AMissingSectionIsEmptyAndWholeNumbersAreFloats) {
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before it is read.
  std::ofstream(path("in.json")) << R"({"floats": {"MerkeFuel": 100}})";
  StoreSnapshot snap = readStoreJson(path("in.json"));
  EXPECT_TRUE(snap.ints.empty());
  EXPECT_EQ(snap.floats.at("MerkeFuel"), 100.0f);
}

TEST_F(StoreJson, AFaultIsNamedByFileJsonPathAndWhatWasExpected) {
  struct Case {
    const char* text;
    const char* message;
  };
  // Each message is only the required beginning of the real one, so the parser's own wording after
  // a position may vary. The numbers sit just past a limit: 2147483648 is one above the largest
  // int32_t, and 1e39 fits a double but not a float, whose largest value is about 3.4e38.
  // Positions in base64 count from 0, so the '*' in "T1JC*g==" is at 4; columns count from 1, so
  // the brace after the stray comma is at 22.
  const Case cases[] = {
      {R"({"ints": {"Coins": "12"}})",
       "in.json: ints.Coins: expected a 32-bit integer, found \"12\""},
      {R"({"ints": {"Coins": 2147483648}})",
       "in.json: ints.Coins: expected a 32-bit integer, 2147483648 is out of range"},
      {R"({"ints": {"Coins": -2147483649}})",
       "in.json: ints.Coins: expected a 32-bit integer, -2147483649 is out of range"},
      {R"({"ints": {"Coins": 99999999999999999999}})",
       "in.json: ints.Coins: expected a 32-bit integer"},
      {R"({"ints": {"Coins": 1.5}})", "in.json: ints.Coins: expected a 32-bit integer, found 1.5"},
      {R"({"ints": {"two words": true}})",
       "in.json: ints[\"two words\"]: expected a 32-bit integer"},
      {R"({"floats": {"MerkeFuel": "full"}})",
       "in.json: floats.MerkeFuel: expected a number, found \"full\""},
      {R"({"floats": {"MerkeFuel": 1e39}})", "in.json: floats.MerkeFuel: expected a 32-bit float"},
      // Beyond a double the parser itself stops, and says where.
      {R"({"floats": {"MerkeFuel": 1e400}})",
       "in.json: floats.MerkeFuel: expected a number a double can hold, found 1e400"},
      {R"({"ints": {"Coins": -1e400}})",
       "in.json: ints.Coins: expected a number a double can hold, found -1e400"},
      {R"({"ints": [1, 2]})", "in.json: ints: expected an object of keys and values"},
      {R"({"Ints": {}})",
       "in.json: Ints: unknown member, expected \"ints\", \"floats\" or \"flights\""},
      {R"({"flights": {"Flight1901": "T1JC*g=="}})",
       "in.json: flights.Flight1901: expected the flight's bytes in base64, found a stray "
       "character at 4"},
      {R"({"flights": {"Flight1901": 12}})",
       "in.json: flights.Flight1901: expected the flight's bytes in base64, found 12"},
      {R"([1, 2])", "in.json: expected an object with \"ints\" and \"floats\", found array"},
      {R"({"ints": {"Coins": 1,}})", "in.json: not valid JSON: parse error at line 1, column 22"},
      {"", "in.json: not valid JSON: parse error at line 1, column 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::ofstream(path("in.json")) << c.text;
    try {
      readStoreJson(path("in.json"));
      ADD_FAILURE() << "read without complaint";
    } catch (const StoreFormatError& error) {
      std::string message = error.what();
      // Messages start with the path as given; compare from the file name on.
      ASSERT_EQ(message.rfind(path(""), 0), 0u) << message;
      // path("") is the folder with its closing separator, so cutting off that length leaves
      // "in.json: ...". rfind with position 0 finds a match only at the very start.
      EXPECT_EQ(message.substr(path("").size()).rfind(c.message, 0), 0u) << message;
    }
  }
  try {
    readStoreJson(path("missing.json"));
    ADD_FAILURE() << "a missing file read without complaint";
  } catch (const StoreFormatError& error) {
    EXPECT_EQ(std::string(error.what()),
              path("missing.json") + ": cannot be read (No such file or directory)");
  }
}

TEST_F(StoreJson, AWriteThatFailsLeavesTheOldFileAsItWas) {
  StoreSnapshot snap;
  snap.ints["Coins"] = 1;
  writeStoreJson(path("out.json"), snap);
  const std::string before = readText(path("out.json"));

  // A folder in the target's place cannot be replaced by a file.
  fs::create_directories(path("taken"));
  // The target exists but is a folder; in the next call the folder meant to hold the file does not
  // exist.
  EXPECT_THROW(writeStoreJson(path("taken"), snap), std::runtime_error);
  EXPECT_THROW(writeStoreJson(path("no-folder/out.json"), snap), std::runtime_error);
  EXPECT_EQ(readText(path("out.json")), before);
  int entries = 0;
  // A "no-folder" created by the failed write would be counted here too, as a third entry.
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir_)) ++entries;
  EXPECT_EQ(entries, 2) << "out.json and the folder, and no temp file";

  // The earlier failures must not get in the way of a later save, which replaces the existing
  // file.
  snap.ints["Coins"] = 2;
  writeStoreJson(path("out.json"), snap);
  EXPECT_EQ(readStoreJson(path("out.json")).ints.at("Coins"), 2);
}

}  // namespace
}  // namespace orbitrek
