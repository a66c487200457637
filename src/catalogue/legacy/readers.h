#pragma once

#include "catalogue/legacy/records.h"
#include "core/json.h"

namespace velunar::legacy {

/// Seasons that `object` does not name stay. Anything but an object changes nothing.
void fillSerial(Serial& serial, JsonView object);

/// Speakers and words that `object` does not name stay.
void fillEpisode(Episode& episode, JsonView object);

EpisodeDescription readEpisodeDescription(JsonView object);
SerialDescription readSerialDescription(JsonView object);

}  // namespace velunar::legacy
