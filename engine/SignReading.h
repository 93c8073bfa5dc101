#pragma once

#include <QString>

#include <array>

namespace orva {

// One row of the built-in reading table: everything a report shows for a sun sign.
struct SignReading {
    QString sunSign;
    QString luckyFlower;
    QString luckyPlants;
    QString flowerPlantDesc;
    QString positiveTraits;
    QString negativeTraits;
    int pictureIndex = 0; // 1-based index into the flower picture list
};

// The twelve signs, in zodiac order starting with Aries.
enum class Sign {
    Aries,
    Taurus,
    Gemini,
    Cancer,
    Leo,
    Virgo,
    Libra,
    Scorpio,
    Sagittarius,
    Capricorn,
    Aquarius,
    Pisces
};

constexpr int SignCount = 12;

// The reading of one sign. The table is built once and never changes.
const SignReading &readingFor(Sign sign);

} // namespace orva
