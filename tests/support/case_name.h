#pragma once

// Test names for the cases of a parameterised suite, made from what the case
// is about: GoogleTest takes letters, digits and '_' only.

#include <cctype>
#include <string>
#include <string_view>

namespace tavrilo::testing {

// Letters and digits stay; '-' reads "Minus", a tab "Tab", anything else
// '_': "press left  away" -> "press_left__away", ":/assets/logo@2x.jpg" ->
// "__assets_logo_2x_jpg".
inline std::string CaseName(std::string_view text) {
  std::string name;
  for (const char c : text) {
    if (std::isalnum(static_cast<unsigned char>(c))) {
      name += c;
    } else if (c == '-') {
      name += "Minus";
    } else if (c == '\t') {
      name += "Tab";
    } else {
      name += '_';
    }
  }
  return name;
}

// The name of a resource case: its file name, where '-' is no minus,
// ":/assets/icon-16.png" -> "icon_16_png".
inline std::string ResourceCaseName(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  std::string file(slash == std::string_view::npos ? path : path.substr(slash + 1));
  for (char& c : file) {
    if (c == '-') c = '_';
  }
  return CaseName(file);
}

}  // namespace tavrilo::testing
