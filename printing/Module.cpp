// The printing module's entry point, which the program resolves by name.
#include "printing/ReportPrinting.h"

#include <QtGlobal>

extern "C" Q_DECL_EXPORT const orva::PrintingFunctions *orva_printing_functions() {
    return &orva::printingFunctions();
}
