/*
 * Checks web addresses and writes them out for queries and for the log. webAddressFault runs from
 * cheap tests to detailed ones (length, bytes, scheme, host) and returns the first fault, so each
 * later step can rely on the earlier ones. The two encoders work on single bytes, take any input
 * and share no state with the check.
 */
#include "platform/services/web_address.h"

#include <cstdio>
#include <string>

namespace orbitrek {
namespace {

bool isAlpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
// Folds ASCII letters only, whatever the locale.
char lower(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

std::optional<std::string> badCharacter(std::string_view address) {
  for (char ch : address) {
    // Where char is signed, a byte such as 0xC3 is negative and would pass for a control character
    // without this cast.
    auto c = static_cast<unsigned char>(ch);
    if (c < 0x20 || c == 0x7f) return "it contains a control character";
    if (c == ' ') return "it contains a space";
    if (c >= 0x80) return "it contains a byte outside ASCII (it must be percent-encoded)";
    // Browsers read "\" as "/" in web addresses, which moves where the host
    // ends; an address that needs one is not one of ours.
    if (c == '\\') return "it contains a backslash";
  }
  return std::nullopt;
}

// The host part of "//authority..." (userinfo and port taken off), or a fault.
std::optional<std::string> hostFault(std::string_view rest) {
  if (rest.substr(0, 2) != "//") return "it has no host (\"//\" must follow the scheme)";
  std::string_view authority = rest.substr(2);
  // With no "/", "?" or "#" find_first_of gives npos, and substr then keeps the whole rest.
  authority = authority.substr(0, authority.find_first_of("/?#"));
  // "https://good.example@evil.example/" goes to evil.example: a name and
  // password before the host only hide where an address leads.
  if (authority.find('@') != std::string_view::npos)
    return "it names a user before its host (\"...@\"), which hides the host it leads to";
  std::string_view host;
  std::string_view port;
  if (!authority.empty() && authority.front() == '[') {
    // Colons inside the brackets belong to the host: "[::1]:80" gives host "[::1]" and port "80".
    size_t close = authority.find(']');
    if (close == std::string_view::npos) return "its host has an unclosed \"[\"";
    host = authority.substr(0, close + 1);
    std::string_view after = authority.substr(close + 1);
    if (!after.empty()) {
      if (after.front() != ':') return "its host is followed by something other than a port";
      port = after.substr(1);
    }
  } else {
    size_t colon = authority.find(':');
    host = authority.substr(0, colon);
    if (colon != std::string_view::npos) port = authority.substr(colon + 1);
  }
  if (host.empty() || host == "[]") return "it has no host";
  for (char c : port) {
    if (!isDigit(c)) return "its port is not a number";
  }
  // The length test comes first so that std::stoi sees at most 99999 and cannot overflow. An empty
  // port, as in "example.com:", is accepted.
  if (port.size() > 5 || (!port.empty() && std::stoi(std::string(port)) > 65535))
    return "its port is beyond 65535";
  return std::nullopt;
}

}  // namespace

std::optional<std::string> webAddressFault(std::string_view address) {
  if (address.empty()) return "the address is empty";
  if (address.size() > kMaxWebAddressLength)
    return "it is longer than " + std::to_string(kMaxWebAddressLength) + " bytes";
  if (auto fault = badCharacter(address)) return fault;

  // scheme = ALPHA *( ALPHA / DIGIT / "+" / "-" / "." ) ":"
  size_t colon = address.find(':');
  // A valid scheme name is not yet an accepted one: "localhost:8080" passes here with the scheme
  // "localhost" and is refused by the http/https test below.
  bool schemeOk = colon != std::string_view::npos && colon > 0 && isAlpha(address[0]);
  for (size_t i = 1; schemeOk && i < colon; ++i) {
    char c = address[i];
    schemeOk = isAlpha(c) || isDigit(c) || c == '+' || c == '-' || c == '.';
  }
  if (!schemeOk) return "it has no scheme (it must start with http:// or https://)";
  std::string_view scheme = address.substr(0, colon);
  if (!equalsIgnoringCase(scheme, "http") && !equalsIgnoringCase(scheme, "https")) {
    return "its scheme \"" + std::string(scheme) + "\" is not http or https";
  }
  return hostFault(address.substr(colon + 1));
}

std::string percentEncodeQueryValue(std::string_view value) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(value.size());
  for (char ch : value) {
    auto c = static_cast<unsigned char>(ch);
    if (isAlpha(ch) || isDigit(ch) || ch == '-' || ch == '.' || ch == '_' || ch == '~') {
      out += ch;
    } else {
      // Two hex digits, high half first: a space (0x20) becomes "%20". "%" is encoded too, as
      // "%25", so text that is already encoded gets encoded twice.
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 0x0f];
    }
  }
  return out;
}

std::string addressForLog(std::string_view address) {
  constexpr size_t kMaxShown = 200;
  std::string out;
  // The limit counts bytes of the address, not of the output: 200 escaped bytes take 800
  // characters.
  for (size_t i = 0; i < address.size() && i < kMaxShown; ++i) {
    auto c = static_cast<unsigned char>(address[i]);
    if (c < 0x20 || c >= 0x7f) {
      // Room for the backslash, "x", two hex digits and the closing zero.
      char buf[5];
      std::snprintf(buf, sizeof buf, "\\x%02X", c);
      out += buf;
    } else {
      out += address[i];
    }
  }
  if (address.size() > kMaxShown) out += "... (" + std::to_string(address.size()) + " bytes)";
  return out;
}

}  // namespace orbitrek
