#pragma once
// The argument of a message sent by name: none, an integer, a float or a text.

#include <string>
#include <variant>

namespace orbitrek {

using MessageArg = std::variant<std::monostate, int, float, std::string>;

}  // namespace orbitrek
