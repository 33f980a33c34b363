#include "platform/services/web_address.h"

#include <gtest/gtest.h>
#include <string>

#include "platform/log.h"
#include "platform/services/fakes/fake_url_opener.h"

namespace orbitrek {
namespace {

struct AddressCase {
  std::string address;
  bool opens;
  std::string why;  // a piece of the reason given for a refusal
};

class WebAddressCheck : public testing::TestWithParam<AddressCase> {};

TEST_P(WebAddressCheck, OpensOnlyHttpAndHttpsAddressesWithAHost) {
  const AddressCase& c = GetParam();
  auto fault = webAddressFault(c.address);
  EXPECT_EQ(!fault, c.opens) << addressForLog(c.address) << ": " << fault.value_or("opens");
  if (fault) {
    EXPECT_NE(fault->find(c.why), std::string::npos) << *fault;
  }
}

using namespace std::string_literals;

INSTANTIATE_TEST_SUITE_P(
    Cases, WebAddressCheck,
    testing::Values(
        AddressCase{"https://orbitrek.example/privacy", true, ""},
        AddressCase{"http://orbitrek.example", true, ""},
        AddressCase{"HTTPS://ORBITREK.EXAMPLE/Feedback", true, ""},
        AddressCase{"hTTp://orbitrek.example:8080/a?level=Level%20905#top", true, ""},
        AddressCase{"https://[::1]:8443/", true, ""}, AddressCase{"", false, "empty"},
        AddressCase{"javascript:alert(1)", false, "\"javascript\""},
        AddressCase{"JavaScript://orbitrek.example/%0Aalert(1)", false, "\"JavaScript\""},
        AddressCase{"file:///etc/passwd", false, "\"file\""},
        AddressCase{"data:text/html,<script>alert(1)</script>", false, "\"data\""},
        AddressCase{"mailto:someone@orbitrek.example", false, "\"mailto\""},
        AddressCase{"ftp://orbitrek.example/", false, "\"ftp\""},
        AddressCase{"httpsx://orbitrek.example/", false, "\"httpsx\""},
        AddressCase{"orbitrek.example/privacy", false, "no scheme"},
        AddressCase{"//orbitrek.example/privacy", false, "no scheme"},
        AddressCase{"/store/apps/details?id=x", false, "no scheme"},
        AddressCase{"1https://orbitrek.example", false, "no scheme"},
        AddressCase{"https:orbitrek.example", false, "no host"},
        AddressCase{"https://", false, "no host"},
        AddressCase{"https:///etc/passwd", false, "no host"},
        AddressCase{"https://user@/", false, "user"},
        AddressCase{"https://good.example@evil.example/", false, "names a user"},
        AddressCase{"https://user:secret@orbitrek.example/", false, "names a user"},
        AddressCase{"https://orbitrek.example:65535/", true, ""},
        AddressCase{"https://orbitrek.example:/", true, ""},
        AddressCase{"https://orbitrek.example:65536/", false, "beyond 65535"},
        AddressCase{"https://orbitrek.example:99999999999999999999/", false, "beyond 65535"},
        AddressCase{"https://[::1]:70000/", false, "beyond 65535"},
        AddressCase{"https://orbitrek.example/" + std::string(2048 - 25, 'a'), true, ""},
        AddressCase{"https://orbitrek.example/" + std::string(2048 - 24, 'a'), false,
                    "longer than 2048 bytes"},
        AddressCase{"https://[::1/", false, "unclosed"},
        AddressCase{"https://orbitrek.example:80x/", false, "port"},
        AddressCase{" https://orbitrek.example", false, "space"},
        AddressCase{"https://orbitrek.example/a b", false, "space"},
        AddressCase{"https://orbitrek.example/\n", false, "control"},
        AddressCase{"https://orbit\trek.example", false, "control"},
        AddressCase{"https://orbitrek.example\0.evil.example"s, false, "control"},
        AddressCase{"https://orbitrek.example/\x7f", false, "control"},
        AddressCase{"https://\xC3\xB6rbitrek.example", false, "ASCII"},
        AddressCase{"https:\\\\evil.example", false, "backslash"},
        AddressCase{"https://evil.example\\@orbitrek.example/", false, "backslash"}));

TEST(PercentEncodeQueryValue, LeavesOnlyUnreservedCharactersAsTheyAre) {
  struct Case {
    std::string in, out;
  };
  for (const Case& c : {Case{"", ""}, Case{"Level905", "Level905"}, Case{"a-b.c_d~e", "a-b.c_d~e"},
                        Case{"Level 905", "Level%20905"}, Case{"a&b=c#d", "a%26b%3Dc%23d"},
                        Case{"1+1/2?", "1%2B1%2F2%3F"}, Case{"M\xC3\xBCnze", "M%C3%BCnze"},
                        Case{"%20", "%2520"}, Case{"\n\"<>", "%0A%22%3C%3E"}}) {
    EXPECT_EQ(percentEncodeQueryValue(c.in), c.out) << c.in;
  }
  // Whatever a player types, the result appended to a checked address is
  // still an address that opens.
  std::string typed = "javascript:alert(1) \x01\xFF\\";
  EXPECT_TRUE(isWebAddress("https://orbitrek.example/f?level=" + percentEncodeQueryValue(typed)));
}

TEST(UrlOpener, OpensCheckedAddressesAndLogsEachRefusal) {
  Log log;
  FakeUrlOpener opener(log);
  EXPECT_TRUE(opener.open("https://orbitrek.example/privacy"));
  EXPECT_FALSE(opener.open("javascript:alert(1)"));
  EXPECT_FALSE(opener.open("https://orbitrek.example/\r\nx"));
  EXPECT_EQ(opener.opened(), (std::vector<std::string>{"https://orbitrek.example/privacy"}));
  ASSERT_EQ(log.lines().size(), 2u);
  EXPECT_EQ(log.lines()[0],
            "Refused to open \"javascript:alert(1)\": its scheme \"javascript\" is not http or "
            "https");
  // Control characters reach the log escaped, never raw.
  EXPECT_NE(log.lines()[1].find("\"https://orbitrek.example/\\x0D\\x0Ax\""), std::string::npos)
      << log.lines()[1];
  // A huge address is logged cut short, with its length.
  EXPECT_FALSE(opener.open("https://orbitrek.example/" + std::string(100000, 'a')));
  ASSERT_EQ(log.lines().size(), 3u);
  EXPECT_LT(log.lines()[2].size(), 400u);
  EXPECT_NE(log.lines()[2].find("(100025 bytes)"), std::string::npos) << log.lines()[2];
}

}  // namespace
}  // namespace orbitrek
