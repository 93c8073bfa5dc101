#pragma once

#include <QString>

namespace engine {

// The birth data of the report being shown. Only the entry window's proceed
// action writes it, as a whole, after the input has been checked.
struct BirthData {
    QString PersonName;
    qint16 BirthDay = 0;
    QString BirthMonth;
    qint16 BirthYear = 0;
};

BirthData &CurrentBirthData();

} // namespace engine
