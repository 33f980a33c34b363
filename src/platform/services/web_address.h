#pragma once
// The one check every address goes through before it leaves the game, and
// the encoding for text that is put into an address.
//
// Only absolute http and https addresses with a host are opened, without a
// user before the host, with a port of at most 65535 and at most
// kMaxWebAddressLength bytes in all. Anything
// else (javascript:, file:, data:, mailto:, a bare host name, an address with
// spaces, control characters, backslashes or raw non-ASCII bytes) could make
// the opener run code, read local files or reach something other than a web
// page, so it is refused.

#include <optional>
#include <string>
#include <string_view>

namespace orbitrek {

// Far more than any address of the game needs, and short enough for any
// browser and any log.
inline constexpr size_t kMaxWebAddressLength = 2048;

// Why the address is refused ("its scheme \"file\" is not http or https"),
// or nothing when it may be opened.
std::optional<std::string> webAddressFault(std::string_view address);

inline bool isWebAddress(std::string_view address) { return !webAddressFault(address); }

// Encodes text for use as a query value: letters, digits and "-._~" stay,
// every other byte (UTF-8 included) becomes %XX. Nothing a player can type
// reaches an address without it.
std::string percentEncodeQueryValue(std::string_view value);

// The address as it can be written to the log: control and non-ASCII bytes
// as \xNN, cut to a readable length.
std::string addressForLog(std::string_view address);

}  // namespace orbitrek
