/*
 * Maps the fake advert modes to and from their lower-case names; a name must match exactly, and
 * anything else parses to no value.
 */
#include "platform/services/fakes/fake_ad_mode.h"

namespace orbitrek {

std::optional<FakeAdMode> parseFakeAdMode(std::string_view name) {
  if (name == "fill") return FakeAdMode::Fill;
  if (name == "fail") return FakeAdMode::Fail;
  if (name == "skip") return FakeAdMode::Skip;
  if (name == "none") return FakeAdMode::None;
  return std::nullopt;
}

std::string_view fakeAdModeName(FakeAdMode mode) {
  switch (mode) {
    case FakeAdMode::Fill: return "fill";
    case FakeAdMode::Fail: return "fail";
    case FakeAdMode::Skip: return "skip";
    case FakeAdMode::None: return "none";
  }
  // Reached only by a value outside the four enumerators.
  return "unknown";
}

}  // namespace orbitrek
