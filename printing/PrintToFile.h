#pragma once

#include <QString>

#include <functional>

class QPrinter;

// Printing that never leaves a broken file behind, without any window.
namespace orva {

// Runs `print` on `printer`. A printer that writes a file (PDF) writes it
// beside its target first; that file takes the target's place only when the
// printer has reported success and the file is complete, otherwise it is
// removed and an earlier file of that name is left as it was. Empty on
// success, else the reason in plain words.
QString printToFile(QPrinter &printer, const std::function<void(QPrinter &)> &print);

} // namespace orva
