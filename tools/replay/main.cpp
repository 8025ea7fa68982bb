// tavrilo-replay: runs the game on a script of events read from standard
// input and prints the whole state after each one, as JSON lines.
//
// SIGPIPE keeps its default: a reader that goes away ends the run at once
// and silently, as it ends any filter of the shell's.

#include <iostream>
#include <string_view>

#include "messages.h"
#include "replay.h"
#include "ui/common/printable_text.h"

namespace {

constexpr int kAnswered = 0;
constexpr int kAnswerNotWritten = 1;
constexpr int kBadArgument = 2;

bool AsksForHelp(std::string_view argument) { return argument == "--help" || argument == "-h"; }

}  // namespace

int main(int argc, char* argv[]) {
  using namespace tavrilo::replay;
  std::ios::sync_with_stdio(false);
  if (argc > 1) {
    if (!AsksForHelp(argv[1]) || argc > 2) {
      const char* refused = AsksForHelp(argv[1]) ? argv[2] : argv[1];
      std::cerr << kProgramName << ": " << kUnknownArgument << " \"" << tavrilo::PrintablePrefix(refused)
                << "\" " << kSeeHelp << '\n';
      return kBadArgument;
    }
    std::cout << kHelpText << std::flush;
    if (std::cout) return kAnswered;
    std::cerr << kProgramName << ": " << kCannotWrite << '\n';
    return kAnswerNotWritten;
  }
  return RunScript(std::cin, std::cout, std::cerr);
}
