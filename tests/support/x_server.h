#pragma once

// An X server of the test's own: Xvfb, which picks a free display number
// itself and names it on -displayfd once it accepts clients, so tests never
// choose numbers, scan ranges or look at lock files.

#include <sys/types.h>

#include <string>

namespace tavrilo::testing {

class XServer {
 public:
  XServer();  // on failure running() is false and failure() says why
  ~XServer();
  XServer(const XServer&) = delete;
  XServer& operator=(const XServer&) = delete;

  bool running() const { return !display_.empty(); }
  const std::string& display() const { return display_; }  // ":7"
  const std::string& failure() const { return failure_; }

  // The display goes away at once, as when the X server dies.
  void Kill();

 private:
  pid_t pid_ = -1;
  std::string display_;
  std::string failure_;
};

}  // namespace tavrilo::testing
