#include "real_game.h"

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

namespace tavrilo::testing {

namespace {

using namespace std::chrono_literals;

// Places in the main window's client area, in pixels.
constexpr int kFrameLeft = 144, kFrameTop = 96;
constexpr int kFrameSurfaceX = 10;
constexpr int kFrameSurfaceYs[] = {40, 90};  // left of the grid
constexpr int kFirstCellX = 44, kCellPitch = 36, kCellCentreX = 18;
constexpr int kBottomRowY = 96 + 8;
constexpr int kWebLabelXs[] = {48 + 12, 48 + 28};  // too far apart for a double click
constexpr int kWebLabelY = 184 + 8;
// The web window's ">>" label, in its client area.
constexpr int kSiteRootLabelXs[] = {12 + 4, 12 + 16};  // too far apart for a double click
constexpr int kSiteRootLabelY = 476 + 10;

constexpr auto kWindowTimeout = 20s;
constexpr auto kPageTimeout = 20s;

std::filesystem::path NewScratchFolder() {
  const auto folder = std::filesystem::temp_directory_path() /
                      ("tavrilo-test-" + std::to_string(getpid()) + "-" +
                       std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
  std::filesystem::create_directories(folder / "game");
  std::filesystem::create_directories(folder / "home");
  return folder;
}

void WriteScript(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path) << "#!/bin/sh\n" << text;
  chmod(path.c_str(), 0755);
}

std::string Quoted(const std::string& text) { return "'" + text + "'"; }

}  // namespace

RealGame::RealGame(WebHelper helper) : scratch_(NewScratchFolder()) {
  std::filesystem::copy_file(TAVRILO_GAME, scratch_ / "game/tavrilo");
  WriteHelper(helper);
}

RealGame::~RealGame() {
  desktop_.reset();  // lets go of held keys while the server is there
  process_.reset();  // ends whatever of the game is left
  x_.reset();
  std::error_code ignored;
  std::filesystem::remove_all(scratch_, ignored);
}

// The game looks for its helper beside itself; a script there starts the
// real one with the test's addresses, or fails as the test wants.
void RealGame::WriteHelper(WebHelper helper) {
  const auto path = scratch_ / "game/tavrilo-web";
  const auto realHelper = [&](const std::string& guidePage) {
    return "printf '%s\\n' \"$@\" > " + Quoted((scratch_ / "helper-arguments").string()) + "\n" + "exec " +
           Quoted(TAVRILO_WEB_HELPER) + " " + Quoted("--guide-page=" + guidePage) + " " +
           Quoted("--site-root=" + pages_.Address()) + "\n";
  };
  switch (helper) {
    case WebHelper::Real:
      WriteScript(path, realHelper(pages_.Address("/guide/")));
      break;
    case WebHelper::UnreachableGuidePage:
      WriteScript(path, realHelper(UnreachableAddress("/guide/")));
      break;
    case WebHelper::WithoutItsPipe:
      WriteScript(path, "exec 0<&-\n" + realHelper(pages_.Address("/guide/")));
      break;
    case WebHelper::OnTheGamesAddresses:
      WriteScript(path, "printf '%s\\n' \"$@\" > " + Quoted((scratch_ / "helper-arguments").string()) +
                            "\nexec " + Quoted(TAVRILO_WEB_HELPER) + " \"$@\"\n");
      break;
    case WebHelper::CrashingAtStart:
      WriteScript(path, "kill -SEGV $$\n");
      break;
    case WebHelper::ShownUnasked:
      WriteScript(path, "read command\nprintf 'shown\\nhidden\\nshown\\n'\n: > " +
                            Quoted((scratch_ / "helper-said").string()) + "\ncat > /dev/null\n");
      break;
    case WebHelper::Missing:
      break;
  }
}

std::string RealGame::Start(const std::vector<std::string>& runUnder,
                            std::chrono::milliseconds windowTimeout) {
  x_ = std::make_unique<XServer>();
  if (!x_->running()) return "no X server: " + x_->failure();
  desktop_ = std::make_unique<XDesktop>(x_->display());
  ProgramLaunch launch;
  launch.arguments = runUnder;
  launch.arguments.push_back((scratch_ / "game/tavrilo").string());
  launch.environment = x_->ProgramEnvironment();
  launch.environment.insert({{"QT_QPA_PLATFORM", "xcb"},
                             {"HOME", (scratch_ / "home").string()},
                             {"XDG_CONFIG_HOME", (scratch_ / "home/.config").string()},
                             {"XDG_CACHE_HOME", (scratch_ / "home/.cache").string()},
                             {"XDG_DATA_HOME", (scratch_ / "home/.local/share").string()}});
  for (const auto& [name, value] : environment_) launch.environment[name] = value;
  launch.stderrPath = (scratch_ / "game.err").string();
  process_ = std::make_unique<ProcessGroup>(launch);
  if (!process_->started()) return "the game did not start";
  const auto window = desktop_->WaitForWindowOf(process_->leader(), windowTimeout);
  if (!window) return "the game's window never showed; its stderr:\n" + Stderr();
  window_ = *window;
  if (!desktop_->WaitUntilPainted(window_))
    return "the game's window was never painted; its stderr:\n" + Stderr();
  return "";
}

std::string RealGame::Stderr() const { return ReadWholeFile((scratch_ / "game.err").string()); }

bool RealGame::ClickInWindow(int x, int y) { return desktop_->ClickAt(window_.x + x, window_.y + y); }

bool RealGame::ClickFrameSurface(int nth) {
  return desktop_->ClickAt(window_.x + kFrameLeft + kFrameSurfaceX,
                           window_.y + kFrameTop + kFrameSurfaceYs[nth % 2]);
}

bool RealGame::ClickBottomCell(int column) {
  return desktop_->ClickAt(window_.x + kFrameLeft + kFirstCellX + kCellPitch * column + kCellCentreX,
                           window_.y + kFrameTop + kBottomRowY);
}

bool RealGame::ClickWebLabel() {
  return desktop_->ClickAt(window_.x + kWebLabelXs[webLabelClicks_++ % 2], window_.y + kWebLabelY);
}

std::optional<WindowOnScreen> RealGame::OpenWebWindow() {
  const int guideRequests = pages_.Requests("/guide/");
  if (!ClickWebLabel()) return std::nullopt;
  auto web = desktop_->WaitForWindowNamed(kWebWindowTitle, kWindowTimeout);
  if (!web || !pages_.WaitForRequests("/guide/", guideRequests + 1, kPageTimeout)) return std::nullopt;
  return web;
}

bool RealGame::ClickSiteRootLabel(const WindowOnScreen& webWindow) {
  return desktop_->ClickAt(webWindow.x + kSiteRootLabelXs[siteRootLabelClicks_++ % 2],
                           webWindow.y + kSiteRootLabelY);
}

void RealGame::LoseTheDisplay() {
  desktop_->ForgetServer();
  x_->Kill();
}

bool RealGame::AnswersKey(const std::string& key, std::chrono::milliseconds timeout) {
  if (!desktop_->Focus(window_)) return false;
  return desktop_->TitleChangesAfter(
      window_, [&] { desktop_->Key(key); }, timeout);
}

}  // namespace tavrilo::testing
