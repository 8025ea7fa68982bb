// Pages that fight the web window, and programs started where there is no
// display. The web window is held by the stand-in for the game (the
// driver), through a wrapper that notes how the real helper ended.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <thread>

#include "link_driver_session.h"
#include "tests/support/deadline.h"
#include "tests/support/window_titles.h"
#include "ui/common/process/process.h"
#include "ui/web/link/helper_retirement.h"

namespace tavrilo::testing {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// The page's dialogs are titled with the site that asks.
constexpr char kPageDialogTitle[] = "127.0.0.1";
// Inside the browser, in the web window's client area.
constexpr int kInsidePageX = 48 + 150, kInsidePageY = 96 + 100;
constexpr auto kOffScreenWithin = 3s;
// The test's X server's screen.
constexpr int kScreenWidth = 1280, kScreenHeight = 1024;
// Clicks on the page, far enough apart never to pair up into a double click.
constexpr int kFileInputClicks = 10;
constexpr auto kClickLands = 2s;
// A closed web window's helper stays this long, then needs a moment to go.
constexpr auto kRetired = std::chrono::milliseconds(web_link::kRetireGraceMs) + 5s;

const char kAlertPage[] = "<!doctype html><script>setTimeout(() => alert('x'), 300)</script>";
const char kFileChooserPage[] =
    "<!doctype html><body style='margin:0'>"
    "<input type=file onclick=\"fetch('/clicked')\" style='display:block;width:100%;height:400px'></body>";
const char kAlertLoopPage[] =
    "<!doctype html><script>let n = 0; setTimeout(() => { while (n < 1e5) alert(n++) }, 300)</script>";

class HostilePageSession : public LinkDriverSession {
 protected:
  void SetUp() override {
    LinkDriverSession::SetUp();
    if (HasFatalFailure()) return;
    std::filesystem::create_directories(temp());
    std::filesystem::create_directories(runtime());
    std::filesystem::permissions(runtime(), std::filesystem::perms::owner_all);
    WriteHelperWrapper();
  }

  std::filesystem::path temp() const { return scratch_ / "tmp"; }
  std::filesystem::path runtime() const { return scratch_ / "runtime"; }
  std::string HelperStatus() const { return ReadWholeFile(scratch_ / "helper-status"); }

  // Runs the real helper and writes down its exit status, also when the
  // driver is gone by then.
  void WriteHelperWrapper() {
    const auto path = scratch_ / "tavrilo-web";
    std::ofstream script(path);
    script << "#!/bin/sh\n'" << TAVRILO_WEB_HELPER << "' \"$@\"\necho $? > '"
           << (scratch_ / "helper-status").string() << "'\n";
    script.close();
    chmod(path.c_str(), 0755);
  }

  // The driver through the wrapper, with temporary and runtime folders of
  // the test's own.
  void StartDriverOn(const std::string& guidePage) {
    StartDriver((scratch_ / "tavrilo-web").string(), guidePage,
                {{"TMPDIR", temp()}, {"XDG_RUNTIME_DIR", runtime()}});
  }

  void ServeAndStart(const std::string& page) {
    server_.SetPage("/guide/", page);
    StartDriverOn(server_.Address("/guide/"));
  }

  bool WaitUntilHelperEnded(std::chrono::milliseconds timeout = 10s) {
    return WaitUntil("the helper to end", timeout, [this] { return !HelperStatus().empty(); });
  }

  // The web helper under the wrapper under the driver.
  pid_t Helper() const {
    for (const pid_t wrapper : driver_->Children())
      for (const pid_t helper : ChildrenOf(wrapper)) return helper;
    return 0;
  }

  void ExpectNothingLeftOnDisk() {
    EXPECT_EQ(FilesUnder(home()), std::vector<std::string>{});
    EXPECT_EQ(FilesUnder(temp()), std::vector<std::string>{});
  }
};

enum class Dialog { Alert, FileChooser };
enum class GameGoes { ByEnd, BySigterm, BySigkill };

class DialogWhenTheGameGoes : public HostilePageSession,
                              public ::testing::WithParamInterface<std::tuple<Dialog, GameGoes>> {};

TEST_P(DialogWhenTheGameGoes, HelperEndsCleanlyAndNothingStaysOnScreen) {
  const auto [dialog, goes] = GetParam();
  ServeAndStart(dialog == Dialog::Alert ? kAlertPage : kFileChooserPage);
  const auto window = OpenWebWindow();
  ASSERT_TRUE(window);
  if (dialog == Dialog::FileChooser) {
    // A click that comes before the page takes input is lost: click again
    // until one reaches the input.
    bool landed = false;
    for (int click = 0; click < kFileInputClicks && !landed; ++click) {
      x_->ClickAt(window->x + kInsidePageX, window->y + kInsidePageY);
      landed = server_.WaitForRequests("/clicked", 1, kClickLands);
    }
    ASSERT_TRUE(landed) << "no click reached the page's file input";
  }
  ASSERT_TRUE(x_->WaitForWindowNamed(kPageDialogTitle)) << "the page's dialog never showed";

  const auto gone = Clock::now();
  switch (goes) {
    case GameGoes::ByEnd:
      ClickEnd();
      break;
    case GameGoes::BySigterm:
      Signal(driver_->leader(), SIGTERM);
      break;
    case GameGoes::BySigkill:
      Signal(driver_->leader(), SIGKILL);
      break;
  }
  EXPECT_TRUE(x_->WaitUntilNoWindowNamed(kWebWindowTitle, kOffScreenWithin));
  EXPECT_TRUE(x_->WaitUntilNoWindowNamed(kPageDialogTitle, kOffScreenWithin));
  const auto offScreen = Clock::now();
  ASSERT_TRUE(WaitUntilHelperEnded());
  EXPECT_EQ(HelperStatus(), "0\n") << "the helper crashed or failed";
  std::cout << "off the screen after "
            << std::chrono::duration_cast<std::chrono::milliseconds>(offScreen - gone).count()
            << " ms, helper ended after "
            << std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - gone).count() << " ms\n";
  EXPECT_TRUE(driver_->WaitUntilEmpty());
  ASSERT_TRUE(driver_->WaitForExit(5s));
  ExpectNothingLeftOnDisk();
}

std::string CaseName(const ::testing::TestParamInfo<std::tuple<Dialog, GameGoes>>& info) {
  const char* dialogs[] = {"Alert", "FileChooser"};
  const char* ways[] = {"End", "Sigterm", "Sigkill"};
  return std::string(dialogs[int(std::get<0>(info.param))]) + ways[int(std::get<1>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(Dialogs, DialogWhenTheGameGoes,
                         ::testing::Combine(::testing::Values(Dialog::Alert, Dialog::FileChooser),
                                            ::testing::Values(GameGoes::ByEnd, GameGoes::BySigterm,
                                                              GameGoes::BySigkill)),
                         CaseName);

TEST_F(HostilePageSession, ClosingTheWebWindowEndsADialogLoop) {
  ServeAndStart(kAlertLoopPage);
  const auto window = OpenWebWindow();
  ASSERT_TRUE(window);
  ASSERT_TRUE(x_->WaitForWindowNamed(kPageDialogTitle));

  // The player closes the main window first, then the web window.
  x_->RequestClose(*driverWindow_);
  ASSERT_TRUE(x_->WaitUntilNoWindowNamed(kDriverTitle));
  ASSERT_TRUE(driver_->LeaderRuns());
  x_->RequestClose(*window);
  EXPECT_TRUE(x_->WaitUntilNoWindowNamed(kWebWindowTitle, kOffScreenWithin));
  EXPECT_TRUE(x_->WaitUntilNoWindowNamed(kPageDialogTitle, kOffScreenWithin));
  EXPECT_TRUE(driver_->WaitUntilEmpty()) << "windows nobody can close keep the program running";
  const auto status = driver_->WaitForExit(5s);
  ASSERT_TRUE(status);
  EXPECT_TRUE(ExitedWithZero(status)) << DescribeWaitStatus(*status);
  EXPECT_EQ(HelperStatus(), "0\n");
}

TEST_F(HostilePageSession, ClosedWebWindowWithADialogOpensAgain) {
  ServeAndStart(kAlertPage);
  auto window = OpenWebWindow();
  ASSERT_TRUE(window);
  ASSERT_TRUE(x_->WaitForWindowNamed(kPageDialogTitle));
  x_->RequestClose(*window);
  ASSERT_TRUE(x_->WaitUntilNoWindowNamed(kWebWindowTitle, kOffScreenWithin));
  EXPECT_TRUE(x_->WaitUntilNoWindowNamed(kPageDialogTitle, kOffScreenWithin));
  ASSERT_TRUE(driver_->WaitUntilNoChildren(kRetired));
  EXPECT_EQ(HelperStatus(), "0\n");

  ClickWeb();
  EXPECT_TRUE(x_->WaitForWindowNamed(kWebWindowTitle));
  EXPECT_TRUE(server_.WaitForRequests("/guide/", 2));
  EXPECT_TRUE(x_->WaitForWindowNamed(kPageDialogTitle));
}

// Words a page hands a dialog that would hang, crash or outgrow the helper
// if the dialog read them as markup or laid them out as they come.
struct DialogWords {
  const char* name;
  const char* call;  // the page's script
};

constexpr DialogWords kHostileDialogWords[] = {
    {"NestedTables", "prompt('<table><tr><td>'.repeat(30))"},
    {"EndlessImage", "prompt('<b>x</b><img src=\"/dev/zero\">')"},
    {"HugeImage", "prompt('<b>x</b><img width=40000 height=40000>')"},
    {"LocalImage", "prompt('<b>x</b><img src=\"" TAVRILO_ASSETS_DIR "/background@2x.jpg\">')"},
    {"LongWordPrompt", "prompt('x'.repeat(5000))"},
    {"LongWordAlert", "alert('x'.repeat(5000))"},
    {"ManyLinesPrompt", "prompt('line\\n'.repeat(3000))"},
    {"ManyLinesConfirm", "confirm('line\\n'.repeat(3000))"},
};

class HostileDialogWords : public HostilePageSession, public ::testing::WithParamInterface<DialogWords> {};

// The dialog shows, within the screen, and the helper goes on answering.
TEST_P(HostileDialogWords, DialogStaysOnTheScreenAndTheHelperAnswers) {
  ServeAndStart(std::string("<!doctype html><script>setTimeout(() => ") + GetParam().call +
                ", 300)</script>");
  ASSERT_TRUE(OpenWebWindow());
  const auto dialog = x_->WaitForWindowNamed(kPageDialogTitle);
  ASSERT_TRUE(dialog) << "the page's dialog never showed";
  EXPECT_GE(dialog->x, 0);
  EXPECT_GE(dialog->y, 0);
  EXPECT_LE(dialog->x + dialog->width, kScreenWidth);
  EXPECT_LE(dialog->y + dialog->height, kScreenHeight);

  ClickEnd();
  EXPECT_TRUE(x_->WaitUntilNoWindowNamed(kPageDialogTitle, kOffScreenWithin));
  ASSERT_TRUE(WaitUntilHelperEnded());
  EXPECT_EQ(HelperStatus(), "0\n") << "the helper crashed or failed";
  EXPECT_TRUE(driver_->WaitUntilEmpty());
}

INSTANTIATE_TEST_SUITE_P(Words, HostileDialogWords, ::testing::ValuesIn(kHostileDialogWords),
                         [](const auto& info) { return std::string(info.param.name); });

// Where a page tries to go or what it tries to load: it stays as it is, and
// reports what it could reach.
class PageReachSession : public HostilePageSession {
 protected:
  // The page's script runs 300 ms after it loads; the page reports itself
  // still there a while later.
  static std::string PageThatStays(const std::string& script, const std::string& body = "") {
    return "<!doctype html><body style='margin:0'>" + body + "<script>setTimeout(() => { " + script +
           " }, 300); setTimeout(() => fetch('/stayed'), 2500)</script></body>";
  }
  // A page-wide link to the address that reports the click.
  // The page reports itself still there a second after the click, long
  // after a program the click started would have been started.
  static std::string PageWithLinkTo(const std::string& address) {
    return "<!doctype html><body style='margin:0'><a href='" + address +
           "' onclick=\"fetch('/clicked'); setTimeout(() => fetch('/stayed'), 1000)\""
           " style='display:block;width:100%;height:400px'>link</a></body>";
  }

  // Where the helper would find a program to hand an address to.
  std::filesystem::path programs() const { return scratch_ / "bin"; }
  std::filesystem::path handedOver() const { return scratch_ / "handed-over"; }

  // Stand-ins for the desktop's openers, first on the helper's PATH: each
  // notes what it was handed.
  void WriteDesktopOpeners() {
    std::filesystem::create_directories(programs());
    for (const char* name : {"xdg-open", "xdg-email", "gio", "kde-open", "gnome-open", "x-www-browser",
                             "firefox", "sensible-browser"}) {
      const auto path = programs() / name;
      std::ofstream script(path);
      script << "#!/bin/sh\necho \"" << name << " $*\" >> '" << handedOver().string() << "'\n";
      script.close();
      chmod(path.c_str(), 0755);
    }
  }

  void StartWithOpeners(const std::string& page) {
    WriteDesktopOpeners();
    server_.SetPage("/guide/", page);
    StartDriver((scratch_ / "tavrilo-web").string(), server_.Address("/guide/"),
                {{"TMPDIR", temp()},
                 {"XDG_RUNTIME_DIR", runtime()},
                 {"PATH", programs().string() + ":" + ReadPath()},
                 {"BROWSER", (programs() / "x-www-browser").string()}});
  }

  static std::string ReadPath() {
    const char* path = std::getenv("PATH");
    return path ? path : "/usr/bin:/bin";
  }

  // Clicks the page until one click reaches the link.
  bool ClickLinkOn(const WindowOnScreen& window) {
    for (int click = 0; click < kFileInputClicks; ++click) {
      x_->ClickAt(window.x + kInsidePageX, window.y + kInsidePageY);
      if (server_.WaitForRequests("/clicked", 1, kClickLands)) return true;
    }
    return false;
  }
};

// A helper resource that any page of the web could otherwise show or read.
constexpr char kHelperResource[] = "qrc:/assets/icon-16.png";

class LinkOutOfTheWeb : public PageReachSession, public ::testing::WithParamInterface<const char*> {};

// A click on a link to anything but a web page starts no program, and the
// page stays.
TEST_P(LinkOutOfTheWeb, StartsNoProgramAndLeavesThePage) {
  StartWithOpeners(PageWithLinkTo(GetParam()));
  const auto window = OpenWebWindow();
  ASSERT_TRUE(window);
  ASSERT_TRUE(ClickLinkOn(*window)) << "no click reached the link";
  EXPECT_TRUE(server_.WaitForRequests("/stayed", 1)) << "the page went";
  EXPECT_EQ(ReadWholeFile(handedOver()), "");
  EXPECT_EQ(server_.Requests("/guide/"), 1);
}

INSTANTIATE_TEST_SUITE_P(Addresses, LinkOutOfTheWeb,
                         ::testing::Values("tavrilotest://x", "mailto:player@127.0.0.1", kHelperResource,
                                           "file:///etc/hostname"),
                         [](const auto& info) {
                           const std::string address = info.param;
                           return address.substr(0, address.find(':'));
                         });

struct PageAttempt {
  const char* name;
  const char* script;
};

// The page goes to web pages only, whoever sends it elsewhere.
constexpr PageAttempt kFramesLeavingTheWeb[] = {
    {"LocationToHelperResource", "location = 'qrc:/assets/icon-16.png'"},
    {"RedirectToHelperResource", "location = '/to-helper-resource'"},
    {"LocationToLocalFile", "location = 'file:///etc/hostname'"},
};

class FrameLeavingTheWeb : public PageReachSession, public ::testing::WithParamInterface<PageAttempt> {};

TEST_P(FrameLeavingTheWeb, GoesNowhereAndThePageStays) {
  server_.SetRedirect("/to-helper-resource", kHelperResource);
  StartWithOpeners(PageThatStays(GetParam().script));
  ASSERT_TRUE(OpenWebWindow());
  EXPECT_TRUE(server_.WaitForRequests("/stayed", 1)) << "the page went";
  EXPECT_EQ(server_.Requests("/guide/"), 1);
  EXPECT_EQ(ReadWholeFile(handedOver()), "");
}

INSTANTIATE_TEST_SUITE_P(Attempts, FrameLeavingTheWeb, ::testing::ValuesIn(kFramesLeavingTheWeb),
                         [](const auto& info) { return std::string(info.param.name); });

// What a page may load into itself: what browsers allow a web page, and
// nothing of the helper's or of the machine's.
struct PageLoad {
  const char* name;
  const char* source;
  bool loads;
};

constexpr PageLoad kImagesOnAPage[] = {
    {"HelperResource", "qrc:/assets/icon-16.png", false},
    {"RedirectToHelperResource", "/to-helper-resource", false},
    {"LocalFile", "file://" TAVRILO_ASSETS_DIR "/icon-16.png", false},
    {"Data",
     "data:image/"
     "png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNk+"
     "M9QDwADhgGAWjR9awAAAABJRU5ErkJggg==",
     true},
};

class ImageOnAPage : public PageReachSession, public ::testing::WithParamInterface<PageLoad> {};

TEST_P(ImageOnAPage, LoadsOnlyWhatAWebPageMay) {
  server_.SetRedirect("/to-helper-resource", kHelperResource);
  StartWithOpeners(PageThatStays(std::string("const image = new Image();"
                                             "image.onload = () => fetch('/loaded');"
                                             "image.onerror = () => fetch('/refused');"
                                             "image.src = '") +
                                 GetParam().source + "'"));
  ASSERT_TRUE(OpenWebWindow());
  ASSERT_TRUE(WaitUntil("the image to load or be refused", 20s,
                        [this] { return server_.Requests("/loaded") + server_.Requests("/refused") > 0; }));
  EXPECT_EQ(server_.Requests("/loaded"), GetParam().loads ? 1 : 0);
  EXPECT_TRUE(server_.WaitForRequests("/stayed", 1)) << "the page went";
}

INSTANTIATE_TEST_SUITE_P(Sources, ImageOnAPage, ::testing::ValuesIn(kImagesOnAPage),
                         [](const auto& info) { return std::string(info.param.name); });

// A page's console is the page's: none of it, and none of its terminal
// escapes, reaches the game's standard error.
TEST_F(HostilePageSession, ConsoleFloodStaysOffTheGamesStderr) {
  constexpr int kMessages = 20000;
  ServeAndStart(
      "<!doctype html><script>setTimeout(() => {"
      "for (let i = 0; i < " +
      std::to_string(kMessages) +
      "; ++i) { console.error('\\x1b[2J\\x1b]0;pwned\\x07' + 'flood'.repeat(20) + i);"
      "console.log('flood' + i); console.warn('flood' + i); }"
      "fetch('/flooded') }, 100)</script>");
  ASSERT_TRUE(OpenWebWindow());
  ASSERT_TRUE(server_.WaitForRequests("/flooded", 1, 60s));
  std::this_thread::sleep_for(Scaled(300ms));  // what was written is on its way
  const std::string errors = DriverErrors();
  std::cout << "standard error after the flood: " << errors.size() << " bytes\n";
  EXPECT_EQ(errors.find("flood"), std::string::npos) << errors.substr(0, 1000);
  EXPECT_EQ(errors.find('\x1b'), std::string::npos);
}

// A server of our own with a certificate of its own: the browser refuses the
// certificate, which is the point: it looked at it.
class SelfSignedServer {
 public:
  explicit SelfSignedServer(const std::filesystem::path& folder) : folder_(folder) {
    std::filesystem::create_directories(folder_);
    const std::string makeCertificate =
        "openssl req -x509 -newkey rsa:2048 -nodes -subj /CN=127.0.0.1 -days 1 -keyout '" +
        (folder_ / "key.pem").string() + "' -out '" + (folder_ / "cert.pem").string() + "' > /dev/null 2>&1";
    if (std::system(makeCertificate.c_str()) != 0)
      throw std::runtime_error("openssl cannot make a certificate");
    port_ = FreeLoopbackPort();
    ProgramLaunch launch;
    launch.arguments = {"/usr/bin/openssl",
                        "s_server",
                        "-accept",
                        "127.0.0.1:" + std::to_string(port_),
                        "-cert",
                        (folder_ / "cert.pem").string(),
                        "-key",
                        (folder_ / "key.pem").string(),
                        "-www"};
    launch.stdoutPath = folder_ / "out";
    launch.stderrPath = folder_ / "err";
    server_ = std::make_unique<ProcessGroup>(launch);
    const bool listening = WaitUntil("openssl s_server to listen", 10s, [this] {
      return ReadWholeFile(folder_ / "out").find("ACCEPT") != std::string::npos || !server_->LeaderRuns();
    });
    if (!listening || !server_->LeaderRuns()) throw std::runtime_error("openssl s_server did not start");
  }

  std::string Address(const std::string& path) const {
    return "https://127.0.0.1:" + std::to_string(port_) + path;
  }

  // Until a client turned the certificate down.
  bool WaitForRefusal(std::chrono::milliseconds timeout) const {
    return WaitUntil("the browser to refuse the certificate", timeout,
                     [this] { return ReadWholeFile(folder_ / "err").find("alert") != std::string::npos; });
  }

 private:
  std::filesystem::path folder_;
  int port_ = 0;
  std::unique_ptr<ProcessGroup> server_;
};

TEST_F(HostilePageSession, SecurePageWritesNothingUnderHome) {
  const SelfSignedServer secure(scratch_ / "tls");
  StartDriverOn(secure.Address("/guide/"));
  ClickWeb();
  ASSERT_TRUE(x_->WaitForWindowNamed(kWebWindowTitle));
  ASSERT_TRUE(secure.WaitForRefusal(20s)) << "the browser never looked at the certificate";
  std::this_thread::sleep_for(Scaled(500ms));  // anything it meant to write is written by then
  EXPECT_EQ(FilesUnder(home()), std::vector<std::string>{});

  ClickEnd();
  EXPECT_TRUE(driver_->WaitUntilEmpty());
  ASSERT_TRUE(driver_->WaitForExit(5s));
  EXPECT_EQ(HelperStatus(), "0\n");
  ExpectNothingLeftOnDisk();
}

// Bounds on what a page may take. Every page here gives up by itself at
// about 2 GiB, so that a bound that fails costs the machine little.

constexpr long long kMebibyte = 1 << 20;
// The panel where the browser sits, in the web window's client area, and a
// point near its corner that the note's background covers.
constexpr int kPanelCornerX = 48 + 4, kPanelCornerY = 96 + 4;
constexpr unsigned kNoteBackground = 0xF0F0F0;
// Hostile pages are dark, unlike the note.
constexpr char kDarkBody[] = "<body style='background:#203040'>";

unsigned PixelAt(const std::string& pixels, const WindowOnScreen& window, int x, int y) {
  if (pixels.empty() || window.height <= 0) return 0;
  const std::size_t line = pixels.size() / std::size_t(window.height);
  const std::size_t at = std::size_t(y) * line + std::size_t(x) * 4;
  if (at + 3 > pixels.size()) return 0;
  const auto byte = [&](std::size_t i) { return unsigned(static_cast<unsigned char>(pixels[at + i])); };
  return byte(2) << 16 | byte(1) << 8 | byte(0);
}

struct Use {
  long long residentBytes = 0;
  pid_t largestRenderer = 0;
  long long largestRendererBytes = 0;
};

bool IsRenderer(pid_t pid) {
  return ReadProcessFile(pid, "cmdline").find("--type=renderer") != std::string::npos;
}

class PageBounds : public HostilePageSession {
 protected:
  // The whole tree of the helper, and its largest renderer.
  Use TreeUse() const {
    Use use;
    const pid_t helper = Helper();
    if (helper == 0) return use;
    std::vector<pid_t> tree = DescendantsOf(helper);
    tree.insert(tree.begin(), helper);
    for (const pid_t pid : tree) {
      const long long resident = ResidentBytes(pid).value_or(0);
      use.residentBytes += resident;
      if (IsRenderer(pid) && resident > use.largestRendererBytes) {
        use.largestRendererBytes = resident;
        use.largestRenderer = pid;
      }
    }
    return use;
  }

  // Until the largest renderer grew past `grown` and then ended; notes the
  // peaks meanwhile.
  bool WaitForLargeRendererToEnd(long long grown, std::chrono::milliseconds timeout) {
    pid_t large = 0;
    return WaitUntil("a large renderer to end", timeout, [&] {
      const Use use = TreeUse();
      peakTree_ = std::max(peakTree_, use.residentBytes);
      peakRenderer_ = std::max(peakRenderer_, use.largestRendererBytes);
      if (use.largestRendererBytes > grown) large = use.largestRenderer;
      std::this_thread::sleep_for(20ms);
      return large && !ProcessRuns(large);
    });
  }

  void ReportPeaks() const {
    std::cout << "peak: tree " << peakTree_ / kMebibyte << " MiB, largest renderer "
              << peakRenderer_ / kMebibyte << " MiB\n";
  }

  bool NoteShows(const WindowOnScreen& window) {
    return WaitUntil("the note in the web window", 5s, [&] {
      std::this_thread::sleep_for(50ms);
      return PixelAt(x_->Pixels(window), window, kPanelCornerX, kPanelCornerY) == kNoteBackground;
    });
  }

  long long peakTree_ = 0;
  long long peakRenderer_ = 0;
};

// The scheduler weighs the helper's processes as a group of their own, so a
// busy page cannot crowd the game's clock out.
TEST_F(PageBounds, HelperRunsInASessionOfItsOwn) {
  StartDriverOn(server_.Address("/guide/"));
  ASSERT_TRUE(OpenWebWindow());
  const pid_t helper = Helper();
  ASSERT_GT(helper, 0);
  EXPECT_EQ(getsid(helper), helper);
  EXPECT_NE(getsid(helper), getsid(driver()));
}

// A page's renderer runs in Chromium's sandbox, namespaces of its own,
// except as root, where the sandbox cannot start.
TEST_F(PageBounds, RenderersAreSandboxedUnlessRunAsRoot) {
  StartDriverOn(server_.Address("/guide/"));
  ASSERT_TRUE(OpenWebWindow());
  const pid_t helper = Helper();
  pid_t renderer = 0;
  ASSERT_TRUE(WaitUntil("a renderer", 10s, [&] { return (renderer = TreeUse().largestRenderer) > 0; }));
  const auto userNamespace = [](pid_t pid) {
    std::error_code error;
    return std::filesystem::read_symlink("/proc/" + std::to_string(pid) + "/ns/user", error).string();
  };
  ASSERT_NE(userNamespace(helper), "");
  if (geteuid() == 0)
    EXPECT_EQ(userNamespace(renderer), userNamespace(helper));
  else
    EXPECT_NE(userNamespace(renderer), userNamespace(helper)) << "the renderer runs unsandboxed";
}

// Memory that is asked for but never touched costs nothing resident: only
// the bound on data refuses it.
TEST_F(PageBounds, DataAPageNeverTouchesIsRefusedAtTheBound) {
  ServeAndStart(std::string("<!doctype html>") + kDarkBody +
                "<script>const held = []; let mib = 0; setTimeout(() => { try {"
                "  while (mib < 2048) { held.push(new ArrayBuffer(64 << 20)); mib += 64 }"
                "  fetch('/reached') } catch (e) { fetch('/refused/' + mib) } }, 100)</script>");
  ASSERT_TRUE(OpenWebWindow());
  ASSERT_TRUE(WaitUntil("the page to give up or be refused", 30s, [this] {
    const auto log = server_.RequestLog();
    return std::any_of(log.begin(), log.end(), [](const std::string& path) {
      return path == "/reached" || path.rfind("/refused/", 0) == 0;
    });
  }));
  const auto log = server_.RequestLog();
  const auto refused = std::find_if(log.begin(), log.end(),
                                    [](const std::string& path) { return path.rfind("/refused/", 0) == 0; });
  ASSERT_TRUE(refused != log.end()) << "the page held 2 GiB";
  const int mebibytes = std::stoi(refused->substr(std::string("/refused/").size()));
  std::cout << "refused after " << mebibytes << " MiB\n";
  EXPECT_LE(mebibytes, 1024);
}

// Memory a page fills in, within the bound on its renderer's data but more
// than the renderers may hold together: the renderer ends, and the note
// takes the page's place. The page holds what it has at 720 MiB.
TEST_F(PageBounds, MemoryAPageFillsInEndsItsRendererWithTheNote) {
  ServeAndStart(std::string("<!doctype html>") + kDarkBody +
                "<script>const held = []; let mib = 0;"
                "function grow() { held.push(new Array(1 << 20).fill(mib + 0.5)); mib += 8;"
                "  if (mib < 720) setTimeout(grow, 10); else fetch('/held') }"
                "setTimeout(grow, 300)</script>");
  const auto window = OpenWebWindow();
  ASSERT_TRUE(window);
  const bool ended = WaitForLargeRendererToEnd(600 * kMebibyte, 30s);
  ReportPeaks();
  ASSERT_TRUE(ended) << "the page's renderer went on";
  EXPECT_TRUE(NoteShows(*window)) << "no note where the page was";
  EXPECT_TRUE(driver_->LeaderRuns());
}

// The page's work stops with the web window, not seconds later with the
// helper.
TEST_F(PageBounds, ClosingTheWebWindowEndsItsPagesWorkAtOnce) {
  ServeAndStart(
      "<!doctype html><script>fetch('/busy');"
      "const busy = 'const end = Date.now() + 40000; while (Date.now() < end) {}';"
      "for (let i = 0; i < 4; ++i) new Worker(URL.createObjectURL(new Blob([busy])));</script>");
  const auto window = OpenWebWindow();
  ASSERT_TRUE(window);
  ASSERT_TRUE(server_.WaitForRequests("/busy", 1));
  const pid_t helper = Helper();
  const pid_t renderer = TreeUse().largestRenderer;
  ASSERT_GT(renderer, 0);
  const auto closed = Clock::now();
  x_->RequestClose(*window);
  ASSERT_TRUE(WaitUntil("the page's renderer to end", 10s, [renderer] { return !ProcessRuns(renderer); }));
  const auto after = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - closed);
  std::cout << "the page's renderer ended " << after.count() << " ms after the close\n";
  EXPECT_TRUE(ProcessRuns(helper)) << "the renderer went only with the helper";
  EXPECT_LT(after, std::chrono::milliseconds(web_link::kRetireGraceMs));
}

// The helper's browser homes in the temporary folder.
std::vector<std::filesystem::path> HomesIn(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> homes;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.is_directory() && entry.path().filename().string().rfind("tavrilo-web-", 0) == 0)
      homes.push_back(entry.path());
  return homes;
}

// A helper killed outright cannot remove its private home; the next helper
// removes such homes, and only those.
TEST_F(HostilePageSession, HomesOfKilledHelpersGoWithTheNextHelper) {
  const auto someoneElses = temp() / "tavrilo-web-notes";
  std::filesystem::create_directories(someoneElses);
  StartDriverOn(server_.Address("/guide/"));
  auto window = OpenWebWindow();
  ASSERT_TRUE(window);
  std::vector<std::filesystem::path> homes = HomesIn(temp());
  std::erase(homes, someoneElses);
  ASSERT_EQ(homes.size(), 1u);
  const std::filesystem::path killedHelpersHome = homes.front();

  Signal(Helper(), SIGKILL);
  ASSERT_TRUE(WaitUntilHelperEnded());
  ASSERT_TRUE(x_->WaitUntilNoWindowNamed(kWebWindowTitle));
  EXPECT_TRUE(std::filesystem::exists(killedHelpersHome));
  window = OpenWebWindow();
  ASSERT_TRUE(window);
  EXPECT_FALSE(std::filesystem::exists(killedHelpersHome));
  EXPECT_EQ(HomesIn(temp()).size(), 2u) << "the living helper's and someone else's";

  ClickEnd();
  EXPECT_TRUE(driver_->WaitUntilEmpty());
  ASSERT_TRUE(driver_->WaitForExit(5s));
  EXPECT_EQ(FilesUnder(temp()), std::vector<std::string>{someoneElses});
}

// Whether this process may start one in a PID namespace of its own.
bool CanUnsharePids() { return std::system("unshare --pid --fork true > /dev/null 2>&1") == 0; }

// A helper that cannot see this one's process, as in a PID namespace of its
// own with the same temporary folder, leaves this one's home alone.
TEST_F(HostilePageSession, HelperInAnotherPidNamespaceLeavesALivingHelpersHome) {
  StartDriverOn(server_.Address("/guide/"));
  ASSERT_TRUE(OpenWebWindow());
  const std::vector<std::filesystem::path> homes = HomesIn(temp());
  ASSERT_EQ(homes.size(), 1u);

  // With no display, the second helper clears the homes it takes for dead
  // and gives up.
  ProgramLaunch launch;
  launch.arguments = {TAVRILO_WEB_HELPER};
  if (CanUnsharePids())
    launch.arguments.insert(launch.arguments.begin(), {"/usr/bin/unshare", "--pid", "--fork"});
  else
    std::cout << "no PID namespace to be had: the second helper runs beside the first\n";
  launch.unsetEnvironment = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};
  launch.environment = {{"TMPDIR", temp()}, {"HOME", home()}};
  launch.stderrPath = scratch_ / "second-helper.err";
  ProcessGroup second(launch);
  const auto status = second.WaitForExit(30s);
  ASSERT_TRUE(status);
  EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 1)
      << ReadWholeFile(scratch_ / "second-helper.err");
  EXPECT_TRUE(std::filesystem::exists(homes.front())) << "the living helper's home went";

  ClickEnd();
  EXPECT_TRUE(driver_->WaitUntilEmpty());
  ASSERT_TRUE(driver_->WaitForExit(5s));
  EXPECT_EQ(HelperStatus(), "0\n");
  ExpectNothingLeftOnDisk();
}

// Every process that carries the mark in its environment.
std::vector<pid_t> ProcessesMarked(const std::string& mark) {
  std::vector<pid_t> marked;
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    const std::string name = entry.path().filename().string();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    const std::string environment = ReadWholeFile(entry.path() / "environ");
    if (environment.find(mark + '\0') != std::string::npos) marked.push_back(pid_t(std::stoi(name)));
  }
  return marked;
}

// Where the session has no bus, nothing the helper started stays after it
// crashed: no bus started for the display either. Where the system has no
// dbus-launch, the D-Bus library looks for one on the PATH: the stand-in
// there starts a lasting process, as dbus-launch starts dbus-daemon.
TEST_F(HostilePageSession, CrashedHelperLeavesNoProcessBehind) {
  const std::string mark = "TAVRILO_TEST_HELPER_TREE=" + scratch_.string();
  const auto programs = scratch_ / "bin";
  std::filesystem::create_directories(programs);
  {
    std::ofstream launcher(programs / "dbus-launch");
    launcher << "#!/bin/sh\necho \"$*\" >> '" << (scratch_ / "bus-launches").string()
             << "'\nsetsid sleep 600 < /dev/null > /dev/null 2>&1 &\nexit 1\n";
  }
  chmod((programs / "dbus-launch").c_str(), 0755);
  const auto wrapper = scratch_ / "tavrilo-web-without-bus";
  {
    std::ofstream script(wrapper);
    script << "#!/bin/sh\nunset DBUS_SESSION_BUS_ADDRESS\nexport " << mark << " PATH='" << programs.string()
           << "':\"$PATH\"\nexec '" << TAVRILO_WEB_HELPER << "' \"$@\"\n";
  }
  chmod(wrapper.c_str(), 0755);
  StartDriver(wrapper.string(), server_.Address("/guide/"),
              {{"TMPDIR", temp()}, {"XDG_RUNTIME_DIR", runtime()}});
  ASSERT_TRUE(OpenWebWindow());
  const std::vector<pid_t> helpers = driver_->Children();
  ASSERT_EQ(helpers.size(), 1u);
  ASSERT_FALSE(ProcessesMarked(mark).empty()) << "the mark is not where it is looked for";

  Signal(helpers.front(), SIGKILL);
  const bool noneLeft =
      WaitUntil("the helper's processes to end", 10s, [&] { return ProcessesMarked(mark).empty(); });
  const std::vector<pid_t> left = ProcessesMarked(mark);
  for (const pid_t pid : left) {
    std::cout << "left: " << ReadWholeFile("/proc/" + std::to_string(pid) + "/cmdline") << "\n";
    kill(pid, SIGKILL);
  }
  EXPECT_TRUE(noneLeft);
  EXPECT_EQ(ReadWholeFile(scratch_ / "bus-launches"), "") << "a bus was started for the display";
  ClickEnd();
  EXPECT_TRUE(driver_->WaitUntilEmpty());
  ASSERT_TRUE(driver_->WaitForExit(5s));
  for (const auto& home : HomesIn(temp())) std::filesystem::remove_all(home);  // the killed helper's
}

// Started with no display to show a window on: one line that says so, and
// status 1.
enum class Program { Game, Helper };
enum class DisplaySetting { Unset, Unreachable };

class NoDisplay : public ::testing::TestWithParam<std::tuple<Program, DisplaySetting>> {};

// A display number that no X server answers on.
std::string UnusedDisplay() {
  for (int number = 7100;; ++number)
    if (!std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(number)) &&
        ReadWholeFile("/proc/net/unix").find("/tmp/.X11-unix/X" + std::to_string(number) + "\n") ==
            std::string::npos)
      return ":" + std::to_string(number);
}

TEST_P(NoDisplay, SaysSoInOneLineAndExitsWithStatusOne) {
  const auto [program, setting] = GetParam();
  const auto scratch =
      std::filesystem::temp_directory_path() / ("tavrilo-no-display-" + std::to_string(getpid()));
  std::filesystem::create_directories(scratch / "tmp");
  ProgramLaunch launch;
  launch.arguments = {program == Program::Game ? TAVRILO_GAME : TAVRILO_WEB_HELPER};
  const std::string display = UnusedDisplay();
  launch.unsetEnvironment = {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "DISPLAY"};
  if (setting == DisplaySetting::Unreachable) launch.environment["DISPLAY"] = display;
  launch.environment["TMPDIR"] = (scratch / "tmp").string();
  launch.stderrPath = scratch / "err";
  ProcessGroup started(launch);
  const auto status = started.WaitForExit(30s);
  const std::string errors = ReadWholeFile(scratch / "err");
  const std::string files = FilesUnder(scratch / "tmp").empty() ? "" : "files left in the temporary folder";
  std::filesystem::remove_all(scratch);
  ASSERT_TRUE(status);
  EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 1) << "status " << *status;
  const std::string name = program == Program::Game ? "tavrilo" : "tavrilo-web";
  EXPECT_EQ(errors, setting == DisplaySetting::Unset ? name + ": cannot open a display: DISPLAY is not set\n"
                                                     : name + ": cannot open display " + display + "\n");
  EXPECT_EQ(files, "");
}

INSTANTIATE_TEST_SUITE_P(Programs, NoDisplay,
                         ::testing::Combine(::testing::Values(Program::Game, Program::Helper),
                                            ::testing::Values(DisplaySetting::Unset,
                                                              DisplaySetting::Unreachable)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param) == Program::Game ? "Game" : "Helper") +
                                  (std::get<1>(info.param) == DisplaySetting::Unset ? "Unset"
                                                                                    : "Unreachable");
                         });

}  // namespace
}  // namespace tavrilo::testing
