#pragma once

// The line protocol between the game and its web helper, tavrilo-web. The
// game writes commands to the helper's standard input and reads reports from
// its standard output; each is one line ending in '\n'. Either side ignores a
// line it does not know, and the helper ends when its input closes.

#include <string_view>

namespace tavrilo::web_link {

// Game to helper: show the web window (creating it if needed) and navigate it
// to the guide page.
inline constexpr std::string_view kOpenCommand = "open";

// Helper to game: the web window has been shown, or closed by the user.
inline constexpr std::string_view kShownReport = "shown";
inline constexpr std::string_view kHiddenReport = "hidden";

// Longer lines are not ours: they are dropped unread.
inline constexpr int kMaxLineLength = 256;

// The helper's arguments that carry the two addresses, "--name=address".
inline constexpr std::string_view kGuidePageArgument = "--guide-page=";
inline constexpr std::string_view kSiteRootArgument = "--site-root=";

inline constexpr std::string_view kHelperName = "tavrilo-web";

}  // namespace tavrilo::web_link
