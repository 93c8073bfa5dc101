#pragma once

#include <QString>
#include <QStringList>

namespace orva {

// The report file the program was started with, or empty: the first argument
// after the program's name that is not an option (options start with '-'),
// or the first one after "--", after which nothing counts as an option.
// `arguments` as QCoreApplication::arguments() gives them, with Qt's own
// options taken out.
QString reportToOpen(const QStringList &arguments);

} // namespace orva
