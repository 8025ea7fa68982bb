#pragma once

// A private X server for a test, on the first free display of the range kept
// for the web window's tests.

#include <sys/types.h>

#include <string>

namespace tavrilo::test {

class XvfbDisplay {
 public:
  XvfbDisplay();  // throws std::runtime_error when no display could start
  ~XvfbDisplay();
  XvfbDisplay(const XvfbDisplay&) = delete;
  XvfbDisplay& operator=(const XvfbDisplay&) = delete;

  const std::string& Name() const { return name_; }  // ":N"

 private:
  bool TryStart(int number);

  pid_t pid_ = -1;
  std::string name_;
};

}  // namespace tavrilo::test
