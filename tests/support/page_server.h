#pragma once

// A web server on the loopback interface for the web window's pages, kept
// off the network: it binds a port the system picks, answers every GET with
// a small page that names its path (or the page set for that path), and
// records every path asked for. Idle connections, which browsers open ahead
// of need, never hold it up.

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace tavrilo::testing {

class PageServer {
 public:
  PageServer();  // throws std::runtime_error when it cannot listen
  ~PageServer();
  PageServer(const PageServer&) = delete;
  PageServer& operator=(const PageServer&) = delete;

  // "http://127.0.0.1:PORT" and the path.
  std::string Address(const std::string& path = "") const;
  int port() const { return port_; }

  // Serves this body for the path instead of the page that names it.
  void SetPage(const std::string& path, const std::string& html);
  // Serves what makePage returns for the path, called anew on each request
  // as it arrives (on the server's thread, one request at a time).
  void SetPage(const std::string& path, std::function<std::string()> makePage);

  // Answers the path with a redirect to the location, which may be anything.
  void SetRedirect(const std::string& path, const std::string& location);

  int Requests(const std::string& path) const;
  // Every path asked for, in order.
  std::vector<std::string> RequestLog() const;
  // Until the path has been asked for count times in all; the timeout is
  // stretched (deadline.h).
  bool WaitForRequests(const std::string& path, int count,
                       std::chrono::milliseconds timeout = std::chrono::seconds(20)) const;

 private:
  void Serve();
  std::string Respond(const std::string& request);

  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  mutable std::mutex mutex_;
  std::vector<std::string> log_;
  std::map<std::string, std::function<std::string()>> pages_;
  std::map<std::string, std::string> redirects_;
  std::thread thread_;
};

// A loopback address where nothing listens: connections are refused. The
// port stays bound for the life of the process, so nothing else takes it.
std::string UnreachableAddress(const std::string& path = "");

// A loopback port nobody listens on just now, for a server of another
// program's that must be told its port. Throws when none can be had.
int FreeLoopbackPort();

}  // namespace tavrilo::testing
