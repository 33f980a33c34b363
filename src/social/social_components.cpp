/*
 * Ties the strings for components, fields and handlers to the C++ members behind them. The strings
 * stand apart from the member names, so renaming a member in C++ leaves the string as it is.
 */
#include "social/social_components.h"

#include "social/rate_app.h"
#include "social/screen_movie.h"
#include "social/share.h"

namespace orbitrek {

void registerSocialComponents(ComponentRegistry& r) {
  r.add<Share>("Share")
      .field("appPaketname", &Share::appPaketname)
      .handler("ShareText", &Share::ShareText)
      .handler("ShareURLUsingShareSheet", &Share::ShareURLUsingShareSheet);
  r.add<RateApp>("RateApp").field("url", &RateApp::url).handler("Rate", &RateApp::Rate);
  r.add<ScreenMovie>("ScreenMovie")
      .field("folder", &ScreenMovie::folder)
      .field("frameRate", &ScreenMovie::frameRate)
      .field("sizeMultiplier", &ScreenMovie::sizeMultiplier)
      .field("realFolder", &ScreenMovie::realFolder);
}

}  // namespace orbitrek
