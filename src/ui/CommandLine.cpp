#include "CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>
#include <cstdio>

namespace {

// Options that QApplication reads itself: each takes a value.
const char* const kQtValueOptions[] = {
    "platform", "platformpluginpath", "platformtheme",   "plugin",       "display",
    "name",     "geometry",           "qwindowgeometry", "qwindowtitle", "qwindowicon",
    "style",    "stylesheet",         "session"};
// ... and those that take none.
const char* const kQtFlagOptions[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

void Print(std::FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

void AddHidden(QCommandLineParser& parser, const char* name, bool takesValue) {
    QCommandLineOption option(QString::fromLatin1(name));
    if (takesValue)
        option.setValueName(QStringLiteral("value"));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
}

}  // namespace

CommandLine ReadCommandLine(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    const QString command = QCoreApplication::applicationName();

    QCommandLineParser parser;
    // Qt's options start with one dash: -platform offscreen.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        QStringLiteral("Nibblox, a BIN to HEX conversion trainer: read 4-bit binary numbers as "
                       "hexadecimal digits before the columns fill up."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help and exit."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Show the version and exit."));
    parser.addOptions({help, version});
    for (const char* name : kQtValueOptions) AddHidden(parser, name, true);
    for (const char* name : kQtFlagOptions) AddHidden(parser, name, false);

    CommandLine result;
    const QString tryHelp = QStringLiteral("Try '%1 --help' for more information.\n").arg(command);
    if (!parser.parse(arguments)) {
        Print(stderr,
              command + QStringLiteral(": ") + parser.errorText() + QStringLiteral("\n") + tryHelp);
        result.exitStatus = 2;
    } else if (!parser.positionalArguments().isEmpty()) {
        Print(stderr, QStringLiteral("%1: unexpected argument '%2'.\n")
                              .arg(command, parser.positionalArguments().first()) +
                          tryHelp);
        result.exitStatus = 2;
    } else if (parser.isSet(help)) {
        // Qt names the executable only once a QCoreApplication exists, which the help does
        // without; the command is the name to show.
        Print(stdout, parser.helpText().replace(QStringLiteral("<executable_name>"), command));
        result.exitStatus = 0;
    } else if (parser.isSet(version)) {
        Print(stdout, command + QStringLiteral(" ") + QCoreApplication::applicationVersion() +
                          QStringLiteral("\n"));
        result.exitStatus = 0;
    } else {
        result.platform = parser.value(QStringLiteral("platform"));
    }
    return result;
}
