#pragma once

// After the user closes the web window, its helper stays for a moment, so
// that a "WEB" click soon after shows the window again without starting a new
// browser. Meanwhile it holds the browser's own processes but no page.

namespace tavrilo::web_link {

inline constexpr int kRetireGraceMs = 3000;

}  // namespace tavrilo::web_link
