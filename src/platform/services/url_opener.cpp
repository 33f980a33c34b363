/*
 * Passes an address to openWebAddress only when webAddressFault finds nothing wrong; otherwise
 * logs it escaped and returns false.
 */
#include "platform/services/url_opener.h"

#include <string>

#include "platform/services/web_address.h"

namespace orbitrek {

bool UrlOpener::open(std::string_view url) {
  if (auto fault = webAddressFault(url)) {
    log_.write("Refused to open \"" + addressForLog(url) + "\": " + *fault);
    return false;
  }
  openWebAddress(url);
  return true;
}

}  // namespace orbitrek
