/*
 * Tests the share button of the run-end panel. A click builds the store link from the configured
 * store address and the application id, logs it, and hands the share sheet a fixed title and a
 * fixed text with the link at its end. The fake share sheet keeps what it was given for
 * comparison.
 */
#include "social/share.h"

#include <gtest/gtest.h>
#include <string>

#include "ads/services_world.h"

namespace orbitrek::test {
namespace {

const std::string kShare = "PanelHighscoreLander/PanelShare/Share";

struct ShareCase {
  const char* name;
  std::string language;
  std::string storeAddress;
  std::string applicationId;
  std::string link;
};

class ShareSheetRecommendation : public ::testing::TestWithParam<ShareCase> {};

// The expected title and text are the same constants for "en" and "de", so the recommendation is
// not translated.
TEST_P(ShareSheetRecommendation, SharesTheSameTextWithTheStoreLinkInEveryLanguage) {
  const ShareCase& c = GetParam();
  ServicesWorld w("social", c.language);
  // Address and id are in place before the scene loads, so the component finds them whenever it
  // reads them.
  Config config = Config::defaults();
  config.storeAddress = c.storeAddress;
  w.fakes().services().setConfig(config);
  w.fakes().appFacts().setApplicationId(c.applicationId);
  w.load("RunEnd");

  ASSERT_TRUE(w.click(kShare));
  EXPECT_EQ(w.component<Share>(kShare).appPaketname, c.link);
  EXPECT_TRUE(w.logHas(c.link));
  // An assert, since the next check reads element 0.
  ASSERT_EQ(w.fakes().shareSheet().shared().size(), 1u);
  EXPECT_EQ(w.fakes().shareSheet().shared()[0],
            (FakeShareSheet::Shared{std::string(Share::kTitle),
                                    std::string(Share::kRecommendation) + c.link}));
}

// A slash at the end of the address must not be doubled before "store". In the last row &, =, the
// space and # become %26, %3D, %20 and %23, so the id stays a single parameter value.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShareSheetRecommendation,
    ::testing::Values(
        ShareCase{"English", "en", "https://store.orbitrek.example", "example.orbitrek",
                  "https://store.orbitrek.example/store/apps/details?id=example.orbitrek"},
        ShareCase{"German", "de", "https://store.orbitrek.example", "example.orbitrek",
                  "https://store.orbitrek.example/store/apps/details?id=example.orbitrek"},
        ShareCase{"StoreAddressWithSlash", "en", "https://shop.example/", "example.orbitrek",
                  "https://shop.example/store/apps/details?id=example.orbitrek"},
        // An id that would add a parameter or break the address is encoded.
        ShareCase{"IdThatIsEncoded", "en", "https://shop.example", "a&id=b c#x",
                  "https://shop.example/store/apps/details?id=a%26id%3Db%20c%23x"}),
    [](const auto& info) { return std::string(info.param.name); });

// Sends both methods by name and compares the results with each other, title and text together;
// the wording itself is checked by the cases above.
TEST(ShareSheetRecommendation, TheOtherEntryPointSharesAlike) {
  ServicesWorld w("social");
  w.load("RunEnd");
  w.engine().send(w.object(kShare), "ShareURLUsingShareSheet");
  w.engine().send(w.object(kShare), "ShareText");
  ASSERT_EQ(w.fakes().shareSheet().shared().size(), 2u);
  EXPECT_EQ(w.fakes().shareSheet().shared()[0], w.fakes().shareSheet().shared()[1]);
}

}  // namespace
}  // namespace orbitrek::test
