#pragma once

// Everything the replay tool says, in one place. Every message starts with
// the tool's name.

namespace tavrilo::replay {

inline constexpr char kProgramName[] = "tavrilo-replay";

inline constexpr char kHelpText[] =
    "Usage: tavrilo-replay < SCRIPT\n"
    "Runs the game on a script of events read from standard input and prints\n"
    "the whole state at the start and after each event, as JSON lines.\n"
    "\n"
    "Events, one a line, written exactly so:\n"
    "  click cell C     a click on the bottom-row cell of column C (0..7)\n"
    "  click frame      a click on the board's frame\n"
    "  press KEY        KEY pressed while the game's window is active\n"
    "  press KEY away   KEY pressed while another window is active\n"
    "  release KEY      KEY released\n"
    "  tick             a tick of the game clock\n"
    "KEY is left, right or other. Blank lines and lines that start with # are\n"
    "skipped; lines may end in CR LF.\n"
    "\n"
    "  -h, --help  show this help and exit\n"
    "\n"
    "Exit status:\n"
    "  0  the script ran to its end, or an \"End\" cell ended the game\n"
    "  1  the output could not be written (a full disk, a closed output)\n"
    "  2  a line that is not an event or is longer than 4096 bytes, which\n"
    "     stops the run; or an argument other than --help\n"
    "A reader that goes away (tavrilo-replay | head) ends the run by SIGPIPE,\n"
    "as it ends any filter: status 141 in the shell, or 1 where SIGPIPE is\n"
    "ignored.\n";

// "tavrilo-replay: line N: " comes before it, the line's quote after it.
inline constexpr char kBadLine[] = "cannot read event (tavrilo-replay --help lists them): ";
inline constexpr char kCannotWrite[] = "cannot write the output";
inline constexpr char kUnknownArgument[] = "unknown argument";
inline constexpr char kSeeHelp[] = "(tavrilo-replay --help says what it takes)";

}  // namespace tavrilo::replay
