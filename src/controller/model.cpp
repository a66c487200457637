/*
 * Holds the one model of the run and gives its callers the current time in Unix seconds.
 */
#include "controller/model.h"

#include "engine/base/clock.h"
#include "engine/base/immortal.h"

namespace velunar {
using namespace engine;

VelunarModel* VelunarModel::getInstance() {
    static Immortal<VelunarModel> instance;
    return instance.get();
}

std::int64_t VelunarModel::now() const {
    return Clock::unixTime();
}

}  // namespace velunar
