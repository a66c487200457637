/*
 * Finds subtitle lines by time and episodes by number with plain linear searches, so neither list
 * has to be sorted.
 */
#include "player/lookup.h"

namespace velunar {

std::optional<int> findLineAt(std::span<const SubtitleInfo> lines, float seconds) {
    // Walks backwards so that the last match in the list is met first: with lines from 1 to 4 and
    // from 3 to 6, second 3.5 gives index 1. The index is signed, so an empty list starts at -1
    // and skips the loop.
    for (int index = static_cast<int>(lines.size()) - 1; index >= 0; --index) {
        if (lines[index].start <= seconds && seconds < lines[index].finish) {
            return index;
        }
    }
    return std::nullopt;
}

std::optional<int> findLatestLine(std::span<const SubtitleInfo> lines, float seconds) {
    if (const std::optional<int> covering = findLineAt(lines, seconds)) {
        return covering;
    }
    std::optional<int> latest;
    for (int index = 0; index < static_cast<int>(lines.size()); ++index) {
        // Reached only in a gap between lines. With lines from 1 to 2 and from 5 to 6, second 3
        // gives index 0. Equal starts go to the later index, as in findLineAt.
        if (lines[index].start <= seconds && (!latest || lines[index].start >= lines[*latest].start)) {
            latest = index;
        }
    }
    return latest;
}

bool isPastLastLine(std::span<const SubtitleInfo> lines, float seconds) {
    // Goes by the line at the end of the list, whatever the finishes of the others.
    return !lines.empty() && seconds >= lines.back().finish;
}

SerialSeasonEpisodeInfo* findEpisodeIn(SerialInfo& serial, int season, int episode) {
    for (SerialSeasonInfo& listed : serial.seasons) {
        for (SerialSeasonEpisodeInfo& candidate : listed.episodes) {
            // The season is taken from the episode's own record, not from the season that lists
            // it. The pointer leads into the given serial and must not outlive it.
            if (candidate.season == season && candidate.episode == episode) {
                return &candidate;
            }
        }
    }
    return nullptr;
}

}  // namespace velunar
