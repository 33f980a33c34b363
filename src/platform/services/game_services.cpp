/*
 * Maps each GameServicesError to its enumerator's spelling as a string literal, so the returned
 * view stays valid for the whole run.
 */
#include "platform/services/game_services.h"

namespace orbitrek {

std::string_view gameServicesErrorName(GameServicesError error) {
  switch (error) {
    case GameServicesError::None: return "None";
    case GameServicesError::NotSignedIn: return "NotSignedIn";
    case GameServicesError::NetworkFailure: return "NetworkFailure";
    case GameServicesError::Timeout: return "Timeout";
    case GameServicesError::ServiceError: return "ServiceError";
  }
  // Reached only by a value outside the enumerators.
  return "Unknown";
}

}  // namespace orbitrek
