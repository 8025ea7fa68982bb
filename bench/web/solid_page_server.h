#pragma once

// A web server on 127.0.0.1 that answers every GET with a page of one solid
// colour, a different colour on each request, so that a poll of one pixel
// tells when the browser has painted the page it asked for last. It notes
// when each request arrived.

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace tavrilo::bench {

class SolidPageServer {
 public:
  using Clock = std::chrono::steady_clock;

  SolidPageServer();
  ~SolidPageServer();
  SolidPageServer(const SolidPageServer&) = delete;
  SolidPageServer& operator=(const SolidPageServer&) = delete;

  // "http://127.0.0.1:PORT" followed by the path.
  std::string Address(const std::string& path = "") const;

  // The colour, 0xRRGGBB, of the page the next request will get.
  unsigned long NextColour() const;
  int PagesServed() const;
  // When the page with this number (from 0) was requested; waits up to the
  // deadline for it.
  bool WaitForRequest(int page, Clock::time_point deadline, Clock::time_point* requestedAt) const;

 private:
  void Serve();
  void Answer(int connection, const std::string& request);

  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  mutable std::mutex mutex_;
  std::vector<Clock::time_point> requests_;
  std::thread thread_;
};

}  // namespace tavrilo::bench
