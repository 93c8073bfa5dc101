#pragma once

#include <QDate>

#include <random>

namespace orva {

// Today's date and the random draw.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDate today() = 0;
    virtual void seedRandom() = 0;
    virtual float randomUnit() = 0; // 0 <= r < 1
};

class QtClock final : public Clock {
public:
    QDate today() override;
    void seedRandom() override;
    float randomUnit() override;

private:
    std::mt19937 m_random;
};

} // namespace orva
