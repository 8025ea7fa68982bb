#include "command_line.h"

#include <array>
#include <cstdio>
#include <string_view>

#include "ui/common/printable_text.h"

namespace tavrilo {

namespace {

constexpr char kProgram[] = "tavrilo";
constexpr int kAnswered = 0;
constexpr int kOutputFailed = 1;
constexpr int kRefused = 2;
constexpr char kEndOfOptions[] = "--";

// Qt's options for every Qt program, by their one-dash names (Qt takes two
// dashes alike), and whether the word after them is their value.
struct QtOption {
  std::string_view name;
  bool takesValue;
};
constexpr std::array<QtOption, 22> kQtOptions = {{
    {"-platform", true},        {"-platformpluginpath", true},
    {"-platformtheme", true},   {"-plugin", true},
    {"-qwindowgeometry", true}, {"-qwindowtitle", true},
    {"-qwindowicon", true},     {"-session", true},
    {"-style", true},           {"-stylesheet", true},
    {"-display", true},         {"-name", true},
    {"-visual", true},          {"-geometry", true},
    {"-title", true},           {"-icon", true},
    {"-reverse", false},        {"-nograb", false},
    {"-dograb", false},         {"-sync", false},
    {"-widgetcount", false},    {"-testability", false},
}};
// Qt takes these also as -name=value.
constexpr std::array<std::string_view, 4> kQtOptionsWithEquals = {
    "-style=", "-stylesheet=", "-session=", "-qmljsdebugger="};

QString Quoted(const QByteArray& argument) {
  return QStringLiteral("\"%1\"").arg(QString::fromStdString(PrintablePrefix(argument.toStdString())));
}

// One dash, as Qt reads an option of either spelling.
std::string_view OneDash(std::string_view argument) {
  return argument.starts_with(kEndOfOptions) ? argument.substr(1) : argument;
}

const QtOption* QtOptionCalled(std::string_view name) {
  for (const QtOption& option : kQtOptions)
    if (option.name == name) return &option;
  return nullptr;
}

bool IsQtOptionWithEquals(std::string_view argument) {
  for (const std::string_view prefix : kQtOptionsWithEquals)
    if (argument.starts_with(prefix) && argument.size() > prefix.size()) return true;
  return false;
}

CommandLine Refused(const QString& refusal) { return {CommandLine::Request::Refused, refusal, {}}; }

bool Print(std::FILE* stream, const QString& text) {
  const QByteArray bytes = text.toLocal8Bit();
  return std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stream) == std::size_t(bytes.size()) &&
         std::fflush(stream) == 0;
}

}  // namespace

CommandLine ReadCommandLine(const QByteArrayList& arguments) {
  CommandLine read;
  bool optionsEnded = false;
  for (qsizetype i = 0; i < arguments.size(); ++i) {
    const QByteArray& argument = arguments[i];
    const std::string_view word(argument.constData(), std::size_t(argument.size()));
    if (optionsEnded || !word.starts_with('-') || word == "-")
      return Refused(QStringLiteral("unexpected argument %1: the game takes none").arg(Quoted(argument)));
    if (word == kEndOfOptions) {
      optionsEnded = true;
    } else if (word == "-h" || word == "--help" || word == "-?") {
      return {CommandLine::Request::Help, {}, {}};
    } else if (word == "-v" || word == "--version") {
      return {CommandLine::Request::Version, {}, {}};
    } else if (const QtOption* option = QtOptionCalled(OneDash(word))) {
      if (!option->takesValue) continue;
      if (i + 1 == arguments.size())
        return Refused(QStringLiteral("option %1 needs a value").arg(Quoted(argument)));
      const QByteArray& value = arguments[++i];
      if (option->name == "-platform") read.windowSystem.platform = value;
      if (option->name == "-display") read.windowSystem.display = value;
    } else if (!IsQtOptionWithEquals(OneDash(word))) {
      return Refused(QStringLiteral("unknown option %1").arg(Quoted(argument)));
    }
  }
  return read;
}

CommandLine ReadCommandLine(int argc, char** argv) {
  QByteArrayList arguments;
  for (int i = 1; i < argc; ++i) arguments.append(QByteArray(argv[i]));
  return ReadCommandLine(arguments);
}

QString HelpText() {
  return QStringLiteral(
      "Usage: tavrilo [OPTION]...\n"
      "Tavrilo, a small logic game of scrolling value cells.\n"
      "\n"
      "Click a cell of the bottom row to start. The Left and Right arrow keys\n"
      "move the blue cursor, and every cell it meets changes the score. Close\n"
      "the window to quit. The manual page, tavrilo(6), tells the whole game.\n"
      "\n"
      "  -h, --help     show this help and exit\n"
      "  -v, --version  show the version and exit\n"
      "\n"
      "Qt's options for every Qt program work too, among them -platform NAME,\n"
      "-display DISPLAY and -style STYLE.\n");
}

QString VersionText(const QString& version) { return QStringLiteral("Tavrilo %1\n").arg(version); }

QString RefusalText(const QString& refusal) {
  return QStringLiteral("%1: %2 (tavrilo --help lists the options)\n").arg(QLatin1String(kProgram), refusal);
}

int AnswerCommandLine(const CommandLine& commandLine, const QString& version) {
  switch (commandLine.request) {
    case CommandLine::Request::Refused:
      Print(stderr, RefusalText(commandLine.refusal));
      return kRefused;
    case CommandLine::Request::Help:
    case CommandLine::Request::Version: {
      const QString answer =
          commandLine.request == CommandLine::Request::Help ? HelpText() : VersionText(version);
      if (Print(stdout, answer)) return kAnswered;
      std::fprintf(stderr, "%s: %s\n", kProgram, qPrintable(QStringLiteral("cannot write the answer")));
      return kOutputFailed;
    }
    case CommandLine::Request::Play:
      break;
  }
  return kAnswered;
}

}  // namespace tavrilo
