#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace orva {

// What the command line asks for. `arguments` as QCoreApplication::arguments()
// gives them (the program's name first); after QApplication has taken out
// Qt's own options (-platform, -style, ...) any other option is unknown.
struct CommandLine {
    enum class Request { Start, Help, Version, UnknownOption };
    Request request = Request::Start;
    // Start: the report file to open, or empty. The first argument that is not
    // an option, or the first one after "--", after which nothing is an option.
    QString report;
    // Help, Version: for standard output; UnknownOption: for standard error.
    QString text;
};

CommandLine parseCommandLine(const QStringList &arguments);

// Prints what a Help, Version or UnknownOption request has to say and returns
// the program's exit code; nothing for Start.
std::optional<int> answerCommandLine(const CommandLine &commandLine);

// Help and version, answered from the raw arguments before Qt looks for a
// display, so that they work in any terminal and never take the running-copy
// lock. Unknown options are left to parseCommandLine() after QApplication.
std::optional<int> answerHelpOrVersion(int argc, char *argv[]);

} // namespace orva
