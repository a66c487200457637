#include "player/player_look.h"

#include "engine/base/log.h"
#include "engine/scene/nine_slice.h"
#include "ui/elements.h"

namespace velunar {
using namespace engine;
namespace {

constexpr double kEnlargement = 1.2;

Node* createSheetHalf(const std::string& picture, Size size, Color3B color) {
    Node* half = NineSlice::create(picture, size);
    if (!half) {
        half = Node::create();
        half->setContentSize(size);
    }
    half->setColor(color);
    return half;
}

}  // namespace

float largeUnits(double count) {
    return units(count * kEnlargement);
}

Sheet addSheet(Node& panel, float headerHeight) {
    Node* const header = createSheetHalf("ZudedeVuvorodVelunar/whiteRoundedSquareTop.png",
                                         {panel.width(), headerHeight}, palette::kPanel);
    Node* const body = createSheetHalf("ZudedeVuvorodVelunar/whiteRoundedSquareBottom.png",
                                       {panel.width(), panel.height() - headerHeight}, kSheetColor);
    return {.header = addAt(panel, header, anchor::kTop, panel.contentSize().at(anchor::kTop)),
            .body = addAt(panel, body, anchor::kBottomLeft, {})};
}

std::string episodeNumbersText(const SerialSeasonEpisodeInfo& episode) {
    return formatText("Сезон %d, Серия %d", episode.season, episode.episode);
}

}  // namespace velunar
