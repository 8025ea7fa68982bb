#pragma once

// The real program on an X server of the test's own, run from a folder of
// its own beside a web helper of the test's choosing, with a fresh HOME and
// its stderr kept, in a process group of its own: everything it starts can
// be seen and is ended with the test.

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "deadline.h"
#include "page_server.h"
#include "process_group.h"
#include "window_titles.h"
#include "x_desktop.h"
#include "x_server.h"

namespace tavrilo::testing {

// The real helper notes the arguments the game gave it in
// scratch()/"helper-arguments", one a line, and is run with the addresses
// of pages() instead.
enum class WebHelper {
  Real,                  // the real helper, on pages of the test's own server
  Missing,               // no helper where the game looks for it
  CrashingAtStart,       // a helper that crashes as soon as it starts
  UnreachableGuidePage,  // the real helper, with a guide page nobody answers
  WithoutItsPipe,        // the real helper with its input closed: it cannot take the game's pipe
  OnTheGamesAddresses,   // the real helper, on the addresses the game gave it, no server at all
  // Answers the first open with "shown", then says "hidden" and, unasked,
  // "shown" again; then notes scratch()/"helper-said" and waits for its
  // input to close.
  ShownUnasked,
};

class RealGame {
 public:
  explicit RealGame(WebHelper helper = WebHelper::Real);
  ~RealGame();
  RealGame(const RealGame&) = delete;
  RealGame& operator=(const RealGame&) = delete;

  // The X server, the game and its main window, painted; "" or what went
  // wrong. The game may run under another program, such as valgrind. The
  // timeout is stretched (deadline.h).
  std::string Start(const std::vector<std::string>& runUnder = {},
                    std::chrono::milliseconds windowTimeout = std::chrono::seconds(20));
  const std::filesystem::path& scratch() const { return scratch_; }
  // For the game and everything it starts; before Start.
  void SetEnvironment(const std::string& name, const std::string& value) { environment_[name] = value; }

  XServer& x() { return *x_; }
  XDesktop& desktop() { return *desktop_; }
  ProcessGroup& process() { return *process_; }
  const WindowOnScreen& window() const { return window_; }
  PageServer& pages() { return pages_; }
  std::string Stderr() const;

  // Real clicks at places of the main window's client area.
  bool ClickInWindow(int x, int y);
  bool ClickFrameSurface(int nth);  // the nth click of a row: alternate places, no double clicks
  bool ClickBottomCell(int column);
  bool ClickWebLabel();  // clicks in a row alternate places, no double clicks
  // The web window opens over part of the main window; the player brings
  // the main window back to the front to play on.
  bool RaiseMainWindow() { return desktop_->Raise(window_); }
  // The "WEB" label, then the web window shown with the guide page asked for.
  std::optional<WindowOnScreen> OpenWebWindow();
  bool ClickSiteRootLabel(const WindowOnScreen& webWindow);  // as ClickWebLabel

  // The X server dies under the game.
  void LoseTheDisplay();

  // Whether the game answers the key (an arrow key) by writing its window
  // title, within the (stretched) time given.
  bool AnswersKey(const std::string& key,
                  std::chrono::milliseconds timeout = std::chrono::milliseconds(1500));

 private:
  void WriteHelper(WebHelper helper);

  std::filesystem::path scratch_;
  PageServer pages_;
  std::unique_ptr<XServer> x_;
  std::unique_ptr<XDesktop> desktop_;
  std::unique_ptr<ProcessGroup> process_;
  WindowOnScreen window_;
  int webLabelClicks_ = 0;
  int siteRootLabelClicks_ = 0;
  std::map<std::string, std::string> environment_;
};

}  // namespace tavrilo::testing
