#pragma once

// Text from outside (a script's line, a page's words, the environment) quoted
// in a message on a terminal: short, and with nothing a terminal could take
// for a control.

#include <cstddef>
#include <string>
#include <string_view>

namespace tavrilo {

inline constexpr std::size_t kQuotedPrefixBytes = 64;

// Printable ASCII and tabs stand as they are; a backslash and every other
// byte become \\ and \xNN. Past maxBytes of the text, "..." ends the quote.
std::string PrintablePrefix(std::string_view text, std::size_t maxBytes = kQuotedPrefixBytes);

}  // namespace tavrilo
