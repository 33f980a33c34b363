#include "social/share.h"

#include "platform/engine.h"
#include "platform/services/services.h"

namespace orbitrek {

void Share::ShareText() {
  Services& services = engine().services();
  // Made of the configured store address and the id the platform reports,
  // the id percent-encoded: nothing else goes into the link.
  appPaketname = services.config().storeLink(services.appFacts().applicationId());
  engine().log().write(appPaketname);
  services.shareSheet().share(kTitle, std::string(kRecommendation) + appPaketname);
}

void Share::ShareURLUsingShareSheet() { ShareText(); }

}  // namespace orbitrek
