#include "platform/Clock.h"

#include <chrono>

namespace orva {

QDate QtClock::today() {
    return QDate::currentDate();
}

void QtClock::seedRandom() {
    m_random.seed(static_cast<std::mt19937::result_type>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count()));
}

float QtClock::randomUnit() {
    // 24 random bits give every float step in [0, 1) and never 1 itself.
    return static_cast<float>(m_random() >> 8) * (1.0f / 16777216.0f);
}

} // namespace orva
