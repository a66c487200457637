#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "catalogue/legacy/records.h"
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

    // What the older catalogue client fills. No entry is ever removed, since a request may point at it.

    enum class SerialType { Any = 0, Light = 1, Premium = 2 };

    /// The summaries with their slugs, by ascending `order`.
    std::vector<std::pair<std::string, legacy::SerialDescription>> getSerialDescByType(SerialType type) const;

    /// Both by slug.
    std::map<std::string, legacy::SerialDescription> serialDescriptions;
    std::map<std::string, legacy::Serial> seriesRecords;
    std::map<int, legacy::Episode> episodes;
    /// The last page of the dictionary, and how many words all its pages hold.
    std::vector<MyWordStruct> dictionaryWords;
    int dictionaryTotal = 0;
    int currentEpisodeId = 0;
    /// Sums over `serialDescriptions`, worked out for as long as they are 0.
    std::int64_t explanationsCount = 0;
    std::int64_t expressionsCount = 0;
};

}  // namespace velunar
