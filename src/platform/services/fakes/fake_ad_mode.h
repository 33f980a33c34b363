#pragma once
// How the fake advert networks behave, counted in frames so that a run is
// the same every time:
//   Fill  a load completes kFakeAdLoadFrames after it was asked for; a video
//         plays kFakeAdWatchFrames and is watched to the end.
//   Fail  every load fails, kFakeAdLoadFrames after it was asked for.
//   Skip  loads complete as with Fill; videos are closed early, after
//         kFakeAdSkipFrames, and pay nothing.
//   None  nothing ever fills: a load never completes.

#include <optional>
#include <string_view>

namespace orbitrek {

enum class FakeAdMode { Fill, Fail, Skip, None };

inline constexpr int kFakeAdLoadFrames = 10;
inline constexpr int kFakeAdWatchFrames = 50;
inline constexpr int kFakeAdSkipFrames = 20;

// "fill", "fail", "skip", "none" (for command lines and test tables).
std::optional<FakeAdMode> parseFakeAdMode(std::string_view name);
std::string_view fakeAdModeName(FakeAdMode mode);

}  // namespace orbitrek
