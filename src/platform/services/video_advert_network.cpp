/*
 * Gives each video result a fixed name, and "Unknown" for a value outside the enum.
 */
#include "platform/services/video_advert_network.h"

namespace orbitrek {

std::string_view videoResultName(VideoResult result) {
  switch (result) {
    case VideoResult::Failed: return "Failed";
    case VideoResult::Skipped: return "Skipped";
    case VideoResult::Finished: return "Finished";
  }
  return "Unknown";
}

}  // namespace orbitrek
