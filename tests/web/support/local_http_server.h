#pragma once

// A small web server on 127.0.0.1 for the web window's tests: answers every
// GET with a page that names its path, and remembers the paths requested.
// Idle connections (browsers open some ahead of time) never hold it up.

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace tavrilo::test {

class LocalHttpServer {
 public:
  LocalHttpServer();
  ~LocalHttpServer();
  LocalHttpServer(const LocalHttpServer&) = delete;
  LocalHttpServer& operator=(const LocalHttpServer&) = delete;

  // "http://127.0.0.1:PORT" followed by the path.
  std::string Address(const std::string& path = "") const;
  int Port() const { return port_; }

  // Serves this body for the path instead of the default page.
  void SetPage(const std::string& path, const std::string& html);

  int RequestCount(const std::string& path) const;
  // Waits until the path has been requested at least count times in all.
  bool WaitForRequests(const std::string& path, int count,
                       std::chrono::milliseconds timeout = std::chrono::seconds(20)) const;

 private:
  void Serve();
  std::string Respond(const std::string& request);

  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  mutable std::mutex mutex_;
  std::map<std::string, int> requests_;
  std::map<std::string, std::string> pages_;
  std::thread thread_;
};

}  // namespace tavrilo::test

namespace tavrilo::test {

// A loopback port that nothing listens on: connections to it are refused.
int ClosedLoopbackPort();

}  // namespace tavrilo::test
