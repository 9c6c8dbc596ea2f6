// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>
#include <cstdio>

#include "platform/qt/Translations.h"

namespace {

QString Text(const char* sourceText) {
    return nbx::qt::TranslateBeforeStart("CommandLine", sourceText);
}

// Options that QApplication reads itself: each takes a value.
const char* const kQtValueOptions[] = {
    "platform", "platformpluginpath", "platformtheme",   "plugin",       "display",
    "name",     "geometry",           "qwindowgeometry", "qwindowtitle", "qwindowicon",
    "style",    "stylesheet",         "session"};
// ... and those that take none.
const char* const kQtFlagOptions[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

// The copyright and licence lines GNU programs print after their version.
const char kLicenceNotice[] =
    "Copyright (C) 2026 The Nibblox developers\n"
    "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>\n"
    "This is free software: you are free to change and redistribute it.\n"
    "There is NO WARRANTY, to the extent permitted by law.\n";

// What follows the options in --help: the keys of a game, where the rest is told, and where
// to report a bug.
QString HelpEpilogue(const QString& command) {
    return QStringLiteral("\n") +
           Text(QT_TRANSLATE_NOOP(
                    "CommandLine",
                    "Type the hexadecimal digit (0-9, A-F) of each 4-bit value that falls into\n"
                    "the columns. Keys: F1 help, Ctrl+N start, Ctrl+P or Pause to pause and\n"
                    "resume, Ctrl+H ranking, Ctrl+T statistics, Ctrl+Q quit.\n"
                    "Qt's window-system options (-platform, -display, -style and others) are\n"
                    "passed to Qt. The manual page %1(6) tells them all, and the files the\n"
                    "game keeps.\n"
                    "\n"
                    "Report bugs to: <%2/issues>\n"
                    "Nibblox home page: <%2>\n"))
               .arg(command, QStringLiteral(NIBBLOX_HOMEPAGE));
}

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
    // Qt wraps the options' texts but not the description: its lines are broken here, within
    // 80 columns.
    parser.setApplicationDescription(Text(
        QT_TRANSLATE_NOOP("CommandLine",
                          "Nibblox, a BIN to HEX conversion trainer: read 4-bit binary numbers as\n"
                          "hexadecimal digits before the columns fill up.")));
    const QCommandLineOption help(
        {QStringLiteral("h"), QStringLiteral("help")},
        Text(QT_TRANSLATE_NOOP("CommandLine", "Show this help and exit.")));
    const QCommandLineOption version(
        {QStringLiteral("v"), QStringLiteral("version")},
        Text(QT_TRANSLATE_NOOP("CommandLine", "Show the version and exit.")));
    parser.addOptions({help, version});
    for (const char* name : kQtValueOptions) AddHidden(parser, name, true);
    for (const char* name : kQtFlagOptions) AddHidden(parser, name, false);

    CommandLine result;
    const QString tryHelp =
        Text(QT_TRANSLATE_NOOP("CommandLine", "Try '%1 --help' for more information.\n"))
            .arg(command);
    if (!parser.parse(arguments)) {
        Print(stderr,
              command + QStringLiteral(": ") + parser.errorText() + QStringLiteral("\n") + tryHelp);
        result.exitStatus = 2;
    } else if (!parser.positionalArguments().isEmpty()) {
        Print(stderr, Text(QT_TRANSLATE_NOOP("CommandLine", "%1: unexpected argument '%2'.\n"))
                              .arg(command, parser.positionalArguments().first()) +
                          tryHelp);
        result.exitStatus = 2;
    } else if (parser.isSet(help)) {
        // Qt names the executable only once a QCoreApplication exists, which the help does
        // without; the command is the name to show.
        Print(stdout, parser.helpText().replace(QStringLiteral("<executable_name>"), command) +
                          HelpEpilogue(command));
        result.exitStatus = 0;
    } else if (parser.isSet(version)) {
        Print(stdout, command + QStringLiteral(" ") + QCoreApplication::applicationVersion() +
                          QStringLiteral("\n") + QString::fromLatin1(kLicenceNotice));
        result.exitStatus = 0;
    } else {
        result.platform = parser.value(QStringLiteral("platform"));
        result.display = parser.value(QStringLiteral("display"));
    }
    return result;
}
