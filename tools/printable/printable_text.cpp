#include "printable/printable_text.h"

#include <cstdio>

namespace tavrilo {

namespace {

constexpr char kFirstPrintable = ' ';
constexpr char kLastPrintable = '~';
constexpr char kCut[] = "...";

bool StandsAsItIs(char c) { return c == '\t' || (c >= kFirstPrintable && c <= kLastPrintable && c != '\\'); }

}  // namespace

std::string PrintablePrefix(std::string_view text, std::size_t maxBytes) {
  std::string quoted;
  for (const char c : text.substr(0, maxBytes)) {
    if (StandsAsItIs(c)) {
      quoted += c;
    } else if (c == '\\') {
      quoted += "\\\\";
    } else {
      char escaped[5];
      std::snprintf(escaped, sizeof escaped, "\\x%02x", static_cast<unsigned char>(c));
      quoted += escaped;
    }
  }
  if (text.size() > maxBytes) quoted += kCut;
  return quoted;
}

}  // namespace tavrilo
