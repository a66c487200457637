#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/my_word.h"

namespace velunar {

/// The data behind `VelunarController`. None of it outlasts the run.
struct VelunarModel {
    static constexpr int kDefaultCooldown = 4 * 60 * 60;

    static VelunarModel* getInstance();

    /// Seconds since the Unix epoch.
    std::int64_t now() const;

    /// As the host reported it at launch.
    std::string applicationVersion;

    /// A copy of the local word store, which is read for as long as this is empty.
    std::vector<MyWordStruct> localWords;

    std::string currentSlug;

    /// The least time between two showings of a popup, in seconds.
    int crossPromoCooldown = kDefaultCooldown;
    int rateUsCooldown = kDefaultCooldown;
    bool rateUsAllowed = true;
};

}  // namespace velunar
