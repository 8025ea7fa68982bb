#include "command_line.h"

#include <array>
#include <cstdio>
#include <string_view>

#include "ui/common/players_language.h"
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

// The command line is answered before any application is made: its words are
// translated by the catalogue itself.
QString Tr(const char* sourceText) { return TranslatedWithoutApplication("CommandLine", sourceText); }

QString Printable(const QByteArray& argument) {
  return QString::fromStdString(PrintablePrefix(argument.toStdString()));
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
      //: %1 is a word of the command line. Put it in your language's quotation marks.
      return Refused(Tr(QT_TRANSLATE_NOOP("CommandLine", "unexpected argument \"%1\": the game takes none"))
                         .arg(Printable(argument)));
    if (word == kEndOfOptions) {
      optionsEnded = true;
    } else if (word == "-h" || word == "--help" || word == "-?") {
      return {CommandLine::Request::Help, {}, {}};
    } else if (word == "-v" || word == "--version") {
      return {CommandLine::Request::Version, {}, {}};
    } else if (const QtOption* option = QtOptionCalled(OneDash(word))) {
      if (!option->takesValue) continue;
      if (i + 1 == arguments.size())
        //: %1 is an option of Qt's that ended the command line without its value.
        return Refused(
            Tr(QT_TRANSLATE_NOOP("CommandLine", "option \"%1\" needs a value")).arg(Printable(argument)));
      const QByteArray& value = arguments[++i];
      if (option->name == "-platform") read.windowSystem.platform = value;
      if (option->name == "-display") read.windowSystem.display = value;
    } else if (!IsQtOptionWithEquals(OneDash(word))) {
      //: %1 is a word of the command line.
      return Refused(Tr(QT_TRANSLATE_NOOP("CommandLine", "unknown option \"%1\"")).arg(Printable(argument)));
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
  //: The answer to tavrilo --help. Keep the options as they are and the lines under 80 characters. The manual
  //: page is in English only.
  return Tr(QT_TRANSLATE_NOOP("CommandLine",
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
                              "-display DISPLAY and -style STYLE.\n"));
}

// The game's name and its version: nothing to translate.
QString VersionText(const QString& version) { return QStringLiteral("Tavrilo %1\n").arg(version); }

QString RefusalText(const QString& refusal) {
  //: A refused command line: the program's name (%1) and what is wrong with it (%2). "%1: " is how every
  //: message of the game on the terminal begins, in every language.
  return Tr(QT_TRANSLATE_NOOP("CommandLine", "%1: %2 (tavrilo --help lists the options)\n"))
      .arg(QLatin1String(kProgram), refusal);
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
      //: --help or --version could not write its answer on the standard output.
      std::fprintf(stderr, "%s: %s\n", kProgram,
                   qPrintable(Tr(QT_TRANSLATE_NOOP("CommandLine", "cannot write the answer"))));
      return kOutputFailed;
    }
    case CommandLine::Request::Play:
      break;
  }
  return kAnswered;
}

}  // namespace tavrilo
