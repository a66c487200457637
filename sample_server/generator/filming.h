#pragma once

#include "sample_server/content/content.h"
#include "sample_server/generator/artist.h"

namespace sample_server {

/// Speaks and films a clip. static/clips/NAME/ gets video.mp4, audio.m4a, line-N.mp4 for each line, a picture
/// of each person speaking and, if it is HLS, index.m3u8. The times of the lines go beside the clip's text.
void film(Clip clip, const Content& content, const Artist& artist);

}  // namespace sample_server
