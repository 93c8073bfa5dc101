#include "platform/Printing.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>

namespace orva {

namespace {

PrintingInterface *&inUse() {
    static PrintingInterface *printing = nullptr;
    return printing;
}

// The folders the plugin is looked for in: beside the executable (the build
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

PrintingInterface *loadPrintingModule(const QString &path, QString *problem) {
    // The plugin stays loaded for the rest of the run: nothing unloads it.
    QPluginLoader loader(path);
    auto *printing = qobject_cast<PrintingInterface *>(loader.instance());
    if (!printing && problem)
        *problem = loader.isLoaded() ? QStringLiteral("%1 is not the printing module.").arg(path)
                                     : loader.errorString();
    return printing;
}

PrintingInterface *printing(QString *problem) {
    if (inUse())
        return inUse();
    QString firstProblem;
    for (const QString &path : moduleCandidates()) {
        if (!QFileInfo::exists(path))
            continue;
        QString reason;
        inUse() = loadPrintingModule(path, &reason);
        if (inUse())
            return inUse();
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

void usePrinting(PrintingInterface *printing) {
    inUse() = printing;
}

} // namespace orva
