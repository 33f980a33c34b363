/*
 * Checks how settings are read from JSON text and files, and how the links built from them look.
 * The tests on plain values apply text or the shipped file to a set of defaults and compare the
 * whole result. The tests on files write a config.json into a temporary content or data folder,
 * load both folders in that order and then look at the settings and the log. Throughout, a file
 * either applies as a whole or leaves the settings as they were, and a fault is told by file, JSON
 * path and expectation.
 */
#include "platform/services/config.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

#include "game/content_folder.h"
#include "platform/log.h"
#include "platform/services/web_address.h"

namespace orbitrek {
namespace {

namespace fs = std::filesystem;

// A fresh directory for one test, removed afterwards.
class ConfigFiles : public testing::Test {
 protected:
  // The process id and the test name keep runs that share the temporary folder apart. Clearing the
  // folder first matters when an earlier process with the same id ended before its TearDown and
  // left files behind.
  void SetUp() override {
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    root_ = fs::temp_directory_path() /
            ("orbitrek-config-" + std::to_string(::getpid()) + "-" + info->name());
    fs::remove_all(root_);
    fs::create_directories(root_ / "content");
    fs::create_directories(root_ / "data");
  }
  void TearDown() override { fs::remove_all(root_); }

  // The folder must exist already, which SetUp sees to for "content" and "data". The stream is a
  // temporary that closes at the end of its statement, so the text is on disk before the caller
  // loads it. Writing again replaces the old text.
  fs::path write(const std::string& dir, const std::string& text) {
    fs::path file = root_ / dir / "config.json";
    std::ofstream(file) << text;
    return file;
  }

  fs::path root_;
  // Collects lines over the whole test, so a test that loads more than once clears it before
  // counting again.
  Log log_;
};

TEST(Config, ShippedFileHoldsTheBuiltInValuesAndEveryAddressOpens) {
  // A content folder without config.json must behave as the shipped game.
  Config shipped = Config::defaults();
  // The file is applied on top of the defaults, so any value in it that differs from the built-in
  // one breaks the comparison below.
  auto error = applyConfigFile(shipped, fs::path(builtInContentDir()) / "config.json");
  ASSERT_FALSE(error) << *error;
  EXPECT_EQ(shipped, Config::defaults());

  const Config c = Config::defaults();
  for (const std::string& address :
       {c.storeLink(c.applicationId), c.storeLink(c.otherGameId), c.privacyPolicyUrl,
        c.feedbackForm(true), c.feedbackForm(false), c.prefilledFeedback(true, "Level 905"),
        c.prefilledFeedback(false, "Level 905")}) {
    EXPECT_TRUE(isWebAddress(address)) << address;
  }
}

TEST(Config, BuildsStoreLinksAndPrefilledFormsWithEncodedValues) {
  Config c = Config::defaults();
  EXPECT_EQ(c.storeLink("example.orbitrek"),
            "https://store.orbitrek.example/store/apps/details?id=example.orbitrek");
  // With a trailing slash on the store address the link must still have a single slash before
  // "store". The & in the id becomes %26, or it would start a second query parameter.
  c.storeAddress = "https://store.orbitrek.example/";
  EXPECT_EQ(c.storeLink("a&b"), "https://store.orbitrek.example/store/apps/details?id=a%26b");
  EXPECT_EQ(c.prefilledFeedback(true, "Level 905 & more"),
            "https://orbitrek.example/feedback/en?level=Level%20905%20%26%20more");
  // The flag picks the form's language: true gives the English address, false the German one. A
  // space is written as %20.
  EXPECT_EQ(c.prefilledFeedback(false, "Mond 3"),
            "https://orbitrek.example/feedback/de?level=Mond%203");
  EXPECT_EQ(c.feedbackForm(false), "https://orbitrek.example/feedback/de");
}

TEST_F(ConfigFiles, MissingFilesGiveTheDefaultsSilently) {
  EXPECT_EQ(loadConfig(root_ / "content", root_ / "data", log_), Config::defaults());
  // Neither a content folder that does not exist nor the lack of a data folder counts as a fault,
  // so nothing is logged.
  EXPECT_EQ(loadConfig(root_ / "nowhere", std::nullopt, log_), Config::defaults());
  EXPECT_TRUE(log_.lines().empty());
}

TEST_F(ConfigFiles, DataFolderOverridesTheContentFileKeyByKey) {
  // The four checks cover each origin of a value: rewardedUnitId is only in the content file,
  // interstitialUnitId is in both and the data file wins, privacyPolicy is only in the data file,
  // and feedbackEnglish is in neither and keeps its default.
  write("content", R"({"adverts": {"rewardedUnitId": "content-rewarded",
                                  "interstitialUnitId": "content-interstitial"}})");
  write("data", R"({"adverts": {"interstitialUnitId": "data-interstitial"},
                    "addresses": {"privacyPolicy": "https://orbitrek.example/privacy/v2"}})");
  Config c = loadConfig(root_ / "content", root_ / "data", log_);
  EXPECT_TRUE(log_.lines().empty());
  EXPECT_EQ(c.rewardedUnitId, "content-rewarded");
  EXPECT_EQ(c.interstitialUnitId, "data-interstitial");
  EXPECT_EQ(c.privacyPolicyUrl, "https://orbitrek.example/privacy/v2");
  EXPECT_EQ(c.feedbackEnglish, Config::defaults().feedbackEnglish);
}

TEST_F(ConfigFiles, FaultyFileIsLoggedByNameAndChangesNothing) {
  // A valid setting stands beside a bad address in the same file. It must be dropped too, while
  // the data file, which has no fault, still applies.
  fs::path content = write("content", R"({"adverts": {"rewardedUnitId": "half-applied"},
                                          "store": {"address": "file:///etc"}})");
  write("data", R"({"videoAdverts": {"gameId": "data-game"}})");
  Config c = loadConfig(root_ / "content", root_ / "data", log_);
  EXPECT_EQ(c.rewardedUnitId, Config::defaults().rewardedUnitId) << "no half-applied file";
  EXPECT_EQ(c.videoGameId, "data-game") << "a later file still applies";
  ASSERT_EQ(log_.lines().size(), 1u);
  EXPECT_NE(log_.lines()[0].find(content.string() + ": store.address: expected an http or "
                                                    "https address, but its scheme \"file\""),
            std::string::npos)
      << log_.lines()[0];

  write("data", "{ \"videoAdverts\": ");
  log_.clear();
  // The content folder is a missing one here, so the single log line can only come from the data
  // file.
  c = loadConfig(root_ / "nowhere", root_ / "data", log_);
  EXPECT_EQ(c, Config::defaults());
  ASSERT_EQ(log_.lines().size(), 1u);
  EXPECT_NE(log_.lines()[0].find("data/config.json: not valid JSON"), std::string::npos)
      << log_.lines()[0];

  // A number no double can hold is a fault like any other, not an abort.
  write("data", R"({"comment": 1e400})");
  log_.clear();
  c = loadConfig(root_ / "nowhere", root_ / "data", log_);
  EXPECT_EQ(c, Config::defaults());
  ASSERT_EQ(log_.lines().size(), 1u);
  EXPECT_NE(log_.lines()[0].find("data/config.json: comment: expected a number a double can hold"),
            std::string::npos)
      << log_.lines()[0];
}

TEST_F(ConfigFiles, ConfigPathThatIsNoFileIsAFault) {
  // A folder takes the place of the file. Unlike a missing file, which is passed over silently, a
  // path that exists but cannot be read as a file is reported.
  fs::create_directories(root_ / "content" / "config.json");
  Config c = Config::defaults();
  auto error = applyConfigFile(c, root_ / "content" / "config.json");
  ASSERT_TRUE(error);
  EXPECT_NE(error->find("is not a file"), std::string::npos) << *error;
}

TEST(Config, ErrorsNameTheFileThePathAndWhatWasExpected) {
  struct Case {
    const char* text;
    const char* error;
  };
  // The cases also fix how a path is written: keys joined by dots, list places in brackets,
  // "(top)" for the whole document, and a key with special characters quoted in brackets. In the
  // case with -1e999 the address is a list, which is wrong as well, but the number is what gets
  // reported.
  const Case cases[] = {
      {"{", "my.json: not valid JSON: parse error at line 1, column 2"},
      {"[1]", "my.json: (top): expected an object, found an array"},
      {R"({"comment": 1e400})",
       "my.json: comment: expected a number a double can hold, found 1e400"},
      {R"({"store": {"address": [1, -1e999]}})",
       "my.json: store.address[1]: expected a number a double can hold, found -1e999"},
      {R"({"adverts": 5})", "my.json: adverts: expected an object of settings, found a number"},
      {R"({"advert": {}})",
       "my.json: advert: unknown group (expected one of adverts, videoAdverts, store, "
       "addresses, analytics, leaderboards, comment)"},
      {R"({"analytics": {"record": "no"}})",
       "my.json: analytics.record: expected \"on\" or \"off\", found \"no\""},
      {R"({"a/b~": {}})", "my.json: [\"a/b~\"]: unknown group"},
      {R"({"adverts": {"rewardedUnit": "x"}})",
       "my.json: adverts.rewardedUnit: unknown setting (expected one of rewardedUnitId, "
       "interstitialUnitId)"},
      {R"({"videoAdverts": {"gameId": 1234}})",
       "my.json: videoAdverts.gameId: expected a non-empty text, found a number"},
      {R"({"store": {"applicationId": ""}})",
       "my.json: store.applicationId: expected a non-empty text, found an empty text"},
      {R"({"store": {"otherGameId": null}})",
       "my.json: store.otherGameId: expected a non-empty text, found null"},
      {R"j({"addresses": {"privacyPolicy": "javascript:alert(1)"}})j",
       "my.json: addresses.privacyPolicy: expected an http or https address, but its scheme "
       "\"javascript\" is not http or https"},
      {R"({"store": {"address": "store.orbitrek.example"}})",
       "my.json: store.address: expected an http or https address, but it has no scheme"},
      {R"({"addresses": {"feedbackGerman": "https://orbitrek.example/a b"}})",
       "my.json: addresses.feedbackGerman: expected an http or https address, but it "
       "contains a space"},
      {R"({"addresses": {"feedbackEnglishPrefilled": "https://orbitrek.example/f?level"}})",
       "my.json: addresses.feedbackEnglishPrefilled: expected an address ending in \"=\""},
  };
  for (const Case& c : cases) {
    Config config = Config::defaults();
    auto error = applyConfigText(config, c.text, "my.json");
    ASSERT_TRUE(error) << c.text;
    // Finding the text at position 0 means the message must begin with it, so a case may leave out
    // the end, as the one for the unknown group "a/b~" does with the list of known groups.
    EXPECT_EQ(error->rfind(c.error, 0), 0u) << "got: " << *error;
    EXPECT_EQ(config, Config::defaults()) << c.text;
  }
  Config config = Config::defaults();
  // "comment" takes plain text, where a group such as "adverts" must be an object of settings.
  EXPECT_FALSE(applyConfigText(config, R"({"comment": "notes for the editor"})", "my.json"));
}

}  // namespace
}  // namespace orbitrek
