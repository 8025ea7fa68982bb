#pragma once

// How long tests wait for what they need. Every wait is for one event (a
// window shown, a request seen, a process gone) with one deadline, written
// for a plain build on an ordinary machine and stretched by the factor in
// TAVRILO_TEST_TIME_FACTOR (the sanitized build sets it on its tests). A wait
// that runs out says on stderr what it was waiting for.

#include <chrono>
#include <functional>
#include <string>

namespace tavrilo::testing {

// TAVRILO_TEST_TIME_FACTOR, or 1 when it is unset or not a number >= 1.
double TimeFactor();

// The limit stretched by the time factor.
std::chrono::milliseconds Scaled(std::chrono::milliseconds limit);

// Polls done() until it is true or the scaled limit has passed; then writes
// "gave up after N ms waiting for <what>" on stderr and returns false.
bool WaitUntil(const std::string& what, std::chrono::milliseconds limit, const std::function<bool()>& done);

}  // namespace tavrilo::testing
