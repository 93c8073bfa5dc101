#include "app/CommandLine.h"

namespace orva {

QString reportToOpen(const QStringList &arguments) {
    bool optionsEnded = false;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (!optionsEnded && argument == QLatin1String("--")) {
            optionsEnded = true;
            continue;
        }
        if (!optionsEnded && argument.startsWith(QLatin1Char('-')))
            continue;
        if (!argument.isEmpty())
            return argument;
    }
    return {};
}

} // namespace orva
