#pragma once

// A web server on the loopback interface that answers every request with a
// small page and counts the paths asked for: the web window's pages, kept
// off the network.

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace tavrilo::testing {

class PageServer {
 public:
  PageServer();
  ~PageServer();
  PageServer(const PageServer&) = delete;
  PageServer& operator=(const PageServer&) = delete;

  // "http://127.0.0.1:PORT" and the path.
  std::string Address(const std::string& path = "") const;
  int Requests(const std::string& path) const;
  bool WaitForRequests(const std::string& path, int count, std::chrono::milliseconds timeout) const;

 private:
  void Serve();
  void Answer(int connection);

  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  mutable std::mutex mutex_;
  std::map<std::string, int> requests_;
  std::thread thread_;
};

// A loopback address where nothing listens: connections are refused.
std::string UnreachableAddress(const std::string& path);

}  // namespace tavrilo::testing
