/*
 * Sizes, the two-part sheet and the episode caption that the player's parts share.
 */
#include "player/player_look.h"

#include "engine/base/log.h"
#include "ui/elements.h"
#include "ui/panel_parts.h"

namespace velunar {
using namespace engine;
namespace {

constexpr double kEnlargement = 1.2;

}  // namespace

// A count of 10 becomes `units(12)`.
float largeUnits(double count) {
    return units(count * kEnlargement);
}

// The two heights add up to the panel's, so the header, hung from the top, meets the body, which
// stands on the bottom.
Sheet addSheet(Node& panel, float headerHeight) {
    Node* const header = createPanelTop({panel.width(), headerHeight}, palette::kPanel);
    Node* const body = createPanelBottom({panel.width(), panel.height() - headerHeight}, kSheetColor);
    return {.header = addAt(panel, header, anchor::kTop, panel.contentSize().at(anchor::kTop)),
            .body = addAt(panel, body, anchor::kBottomLeft, {})};
}

std::string episodeNumbersText(const SerialSeasonEpisodeInfo& episode) {
    return formatText("Сезон %d, Серия %d", episode.season, episode.episode);
}

}  // namespace velunar
