#include "platform/Printing.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace orva {

namespace {

const PrintingFunctions *g_functions = nullptr;

using EntryPoint = const PrintingFunctions *(*)();

// The folders the module is looked for in: beside the executable (the build
// tree), then the library folder of the install the executable belongs to.
QStringList moduleCandidates() {
    const QString fileName = QStringLiteral(ORVA_PRINTING_MODULE);
    const QString binDir = QCoreApplication::applicationDirPath();
    QStringList candidates{QDir(binDir).filePath(fileName)};
    const QString installed = QStringLiteral(ORVA_PRINTING_INSTALL_DIR);
    const QString libDir = QFileInfo(installed).isAbsolute()
                               ? installed
                               : QDir::cleanPath(binDir + QStringLiteral("/../") + installed);
    candidates << QDir(libDir).filePath(fileName);
    return candidates;
}

} // namespace

const PrintingFunctions *loadPrintingModule(const QString &path, QString *problem) {
    QLibrary library(path);
    const auto entry = reinterpret_cast<EntryPoint>(library.resolve(kPrintingEntryPoint));
    // The module stays loaded for the rest of the run: nothing unloads it.
    const PrintingFunctions *functions = entry ? entry() : nullptr;
    if (!functions && problem)
        *problem = library.errorString();
    return functions;
}

const PrintingFunctions *printing(QString *problem) {
    if (g_functions)
        return g_functions;
    QString firstProblem;
    for (const QString &path : moduleCandidates()) {
        if (!QFileInfo::exists(path))
            continue;
        QString reason;
        g_functions = loadPrintingModule(path, &reason);
        if (g_functions)
            return g_functions;
        if (firstProblem.isEmpty())
            firstProblem = reason;
    }
    if (problem) {
        *problem = firstProblem.isEmpty() ? QStringLiteral("The printing module %1 is missing.")
                                                .arg(QStringLiteral(ORVA_PRINTING_MODULE))
                                          : firstProblem;
    }
    return nullptr;
}

void usePrinting(const PrintingFunctions *functions) {
    g_functions = functions;
}

} // namespace orva
