#pragma once

// Text from outside (a script's line, a page's words, the environment) quoted
// in a message on a terminal: short, and with nothing a terminal could take
// for a control.

#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

namespace tavrilo {

inline constexpr std::size_t kQuotedPrefixBytes = 64;

// Printable ASCII and tabs stand as they are; a backslash and every other
// byte become \\ and \xNN. Past maxBytes of the text, "..." ends the quote.
inline std::string PrintablePrefix(std::string_view text, std::size_t maxBytes = kQuotedPrefixBytes) {
  constexpr char kFirstPrintable = ' ';
  constexpr char kLastPrintable = '~';
  std::string quoted;
  for (const char c : text.substr(0, maxBytes)) {
    if (c == '\\') {
      quoted += "\\\\";
    } else if (c == '\t' || (c >= kFirstPrintable && c <= kLastPrintable)) {
      quoted += c;
    } else {
      char escaped[5];
      std::snprintf(escaped, sizeof escaped, "\\x%02x", static_cast<unsigned char>(c));
      quoted += escaped;
    }
  }
  if (text.size() > maxBytes) quoted += "...";
  return quoted;
}

}  // namespace tavrilo
