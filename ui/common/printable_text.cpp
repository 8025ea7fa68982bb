#include "printable_text.h"

#include <cstdio>

namespace tavrilo {

std::string PrintablePrefix(std::string_view text, std::size_t maxBytes) {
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
