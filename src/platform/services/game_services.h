#pragma once
// The online game services: sign-in and leaderboards. Boards are addressed by
// the names of the game's leaderboards ("Earth", "Lander1", ...); mapping them
// to a service's own identifiers is the client's business.
//
// Each completion is called exactly once, later, on the game thread (during
// Services::advanceFrame). It may run after the scene that asked has been
// replaced, so it must not hold on to anything that dies with the scene.

#include <cstdint>
#include <functional>
#include <string_view>

namespace orbitrek {

enum class GameServicesError { None, NotSignedIn, NetworkFailure, Timeout, ServiceError };

// "NotSignedIn" and so on: the name the game writes to the log.
std::string_view gameServicesErrorName(GameServicesError error);

class GameServices {
 public:
  using SignInCompletion = std::function<void(bool success)>;
  using SubmitCompletion = std::function<void(bool success, GameServicesError error)>;

  virtual ~GameServices() = default;
  virtual void signIn(SignInCompletion completion) = 0;
  virtual bool isSignedIn() const = 0;
  virtual void submitScore(int64_t score, std::string_view board, SubmitCompletion completion) = 0;
  virtual void showLeaderboard(std::string_view board) = 0;
};

}  // namespace orbitrek
