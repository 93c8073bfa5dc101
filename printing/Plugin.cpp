// The printing plugin that the program loads on first use.
#include "printing/ReportPrinting.h"

#include <QObject>

namespace orva {

class PrintingPlugin : public QObject, public ReportPrinting {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID OrvaPrintingInterface_iid)
    Q_INTERFACES(orva::PrintingInterface)
};

} // namespace orva

#include "Plugin.moc"
