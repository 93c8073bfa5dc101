/*
 * Turns the program's arguments into one request and acts on it: start (with an optional report
 * file), help, version or an unknown option. parseCommandLine fills a CommandLine with the request
 * and its ready-made text. answerCommandLine prints that text and picks the exit code, giving
 * nothing for a plain start. answerHelpOrVersion runs the same parse on the raw argv before
 * QApplication exists.
 */
#include "app/CommandLine.h"

#include "orva/Version.h"

#include <QCommandLineParser>

#include <cstdio>

namespace orva {

namespace {

const QString kProgram = QStringLiteral(ORVA_EXECUTABLE);

QString helpText() {
    return QStringLiteral("Usage: %1 [options] [file]\n"
                          "A flower astrology reading for the sun sign of a date of birth.\n"
                          "\n"
                          "Options:\n"
                          "  -h, --help     Show this help and exit.\n"
                          "  -v, --version  Show the program's name and version and exit.\n"
                          "\n"
                          "Arguments:\n"
                          "  file           A saved report (.flo) to open; with a copy of the program\n"
                          "                 already running, that copy opens it.\n"
                          "\n"
                          "Qt's own options, such as -platform and -style, work as in any Qt program.\n")
        .arg(kProgram);
}

} // namespace

CommandLine parseCommandLine(const QStringList &arguments) {
    QCommandLineParser parser;
    // Qt's own options are single-dash words too; one of ours given so must not
    // read as a cluster of letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    parser.addOption(help);
    parser.addOption(version);
    const bool known = parser.parse(arguments);

    CommandLine result;
    // Help and version are checked before `known`, so once the parser has marked either as set, it
    // wins over an unknown option given alongside it.
    if (parser.isSet(help)) {
        result.request = CommandLine::Request::Help;
        result.text = helpText();
    } else if (parser.isSet(version)) {
        result.request = CommandLine::Request::Version;
        result.text = kProgram + QLatin1Char(' ') + QStringLiteral(ORVA_VERSION_TEXT) + QLatin1Char('\n');
    } else if (!known) {
        result.request = CommandLine::Request::UnknownOption;
        result.text = QStringLiteral("%1: %2\nTry '%1 --help' for more information.\n")
                          .arg(kProgram, parser.errorText());
    } else {
        const QStringList positional = parser.positionalArguments();
        // Empty arguments are skipped, and only the first non-empty one counts. For example, `orva
        // "" a.flo b.flo` opens a.flo and ignores b.flo.
        for (const QString &argument : positional) {
            if (!argument.isEmpty()) {
                result.report = argument;
                break;
            }
        }
    }
    return result;
}

std::optional<int> answerCommandLine(const CommandLine &commandLine) {
    switch (commandLine.request) {
    case CommandLine::Request::Start:
        return std::nullopt;
    case CommandLine::Request::Help:
    case CommandLine::Request::Version:
        std::fputs(commandLine.text.toLocal8Bit().constData(), stdout);
        // A failed flush, such as a closed standard output, turns the exit code into 1.
        return std::fflush(stdout) == 0 ? 0 : 1;
    case CommandLine::Request::UnknownOption:
        std::fputs(commandLine.text.toLocal8Bit().constData(), stderr);
        // Exit code 2 marks a usage error, apart from 1 for a failed flush.
        return 2;
    }
    // Reached only if `request` holds a value outside the enum.
    return std::nullopt;
}

std::optional<int> answerHelpOrVersion(int argc, char *argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const CommandLine commandLine = parseCommandLine(arguments);
    // Qt's own options such as -platform are still in the raw list here and would read as unknown,
    // so that judgement waits for the parse after QApplication.
    if (commandLine.request == CommandLine::Request::UnknownOption)
        return std::nullopt;
    return answerCommandLine(commandLine);
}

} // namespace orva
