// tavrilo-replay: runs the game on a script of events read from standard
// input and prints the whole state after each one, as JSON lines.

#include <iostream>

#include "replay.h"

int main() {
  std::ios::sync_with_stdio(false);
  return tavrilo::replay::RunScript(std::cin, std::cout, std::cerr);
}
