#pragma once

// The game's command line, read before the display is opened, so that
// --help and --version answer without one. The game takes no arguments of
// its own; Qt's options for every Qt program pass on to Qt. Everything it
// says on the command line is written here, in command_line.cpp.

#include <QByteArrayList>
#include <QString>

#include "ui/common/display_failure.h"

namespace tavrilo {

struct CommandLine {
  enum class Request { Play, Help, Version, Refused };
  Request request = Request::Play;
  QString refusal;  // Refused: what is wrong, in one line
  // What Qt will be told to connect to, for the message when it cannot.
  DisplayFailureExit::Choice windowSystem;
};

// The arguments after the program's name.
CommandLine ReadCommandLine(const QByteArrayList& arguments);
CommandLine ReadCommandLine(int argc, char** argv);

QString HelpText();
QString VersionText(const QString& version);
// The line for a refused command line, with the program's name.
QString RefusalText(const QString& refusal);

// Answers a request other than Play on stdout or stderr; the exit status.
int AnswerCommandLine(const CommandLine& commandLine, const QString& version);

}  // namespace tavrilo
