#include "engine/BirthData.h"

namespace engine {

BirthData &CurrentBirthData() {
    static BirthData current;
    return current;
}

} // namespace engine
