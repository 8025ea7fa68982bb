#pragma once

#include <string>

namespace tavrilo {

// Labels that hold numbers (the score, the level numbers) are read as
// double-precision numbers and written back as plain whole-number text:
// an optional minus and digits, never an exponent or a decimal point.
double ReadLabelNumber(const std::string& text);
std::string WriteLabelNumber(double value);

// Adds delta to the number held in text.
void AddToLabelNumber(std::string& text, double delta);

}  // namespace tavrilo
