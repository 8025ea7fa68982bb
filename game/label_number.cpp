#include "label_number.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace tavrilo {

double ReadLabelNumber(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

std::string WriteLabelNumber(double value) {
  // "%.0f" never switches to an exponent; 320 characters hold any double.
  char digits[320];
  const double whole = std::round(value);
  std::snprintf(digits, sizeof digits, "%.0f", whole == 0.0 ? 0.0 : whole);
  return digits;
}

void AddToLabelNumber(std::string& text, double delta) {
  text = WriteLabelNumber(ReadLabelNumber(text) + delta);
}

}  // namespace tavrilo
