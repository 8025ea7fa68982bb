#pragma once

// Where a failing test leaves what shows its failure (a screen, a log):
// with ctest's own output in the build folder, named for the test, never in
// the temporary folder, which every pass checks is left as it was found.
// TAVRILO_TEST_OUTPUT_DIR names the folder (tests/CMakeLists.txt sets it);
// without it, the folder the test runs in.

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace tavrilo::testing {

inline std::filesystem::path TestOutputFile(const std::string& name) {
  const char* folder = std::getenv("TAVRILO_TEST_OUTPUT_DIR");
  const std::filesystem::path path = folder != nullptr && *folder != '\0' ? folder : ".";
  std::error_code ignored;
  std::filesystem::create_directories(path, ignored);
  return path / name;
}

}  // namespace tavrilo::testing
