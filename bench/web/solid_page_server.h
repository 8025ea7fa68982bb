#pragma once

// A web server on 127.0.0.1 that answers the guide page and the site root
// with a page of one solid colour, a different colour on each request, so
// that a poll of one pixel tells when the browser has painted the page it
// asked for last. It notes when each request arrived.

#include <chrono>
#include <mutex>
#include <string>
#include <vector>

#include "tests/support/page_server.h"

namespace tavrilo::bench {

class SolidPageServer {
 public:
  using Clock = std::chrono::steady_clock;

  SolidPageServer();

  // "http://127.0.0.1:PORT" followed by the path.
  std::string Address(const std::string& path = "") const { return server_.Address(path); }

  // The colour, 0xRRGGBB, of the page the next request will get.
  unsigned long NextColour() const;
  int PagesServed() const;
  // When the page with this number (from 0) was requested; waits up to the
  // deadline for it.
  bool WaitForRequest(int page, Clock::duration timeout, Clock::time_point* requestedAt) const;

 private:
  std::string NextPage();

  mutable std::mutex mutex_;
  std::vector<Clock::time_point> requests_;
  testing::PageServer server_;  // last: it stops serving before the rest goes
};

}  // namespace tavrilo::bench
