/*
 * Plays numbered frames of a sprite sheet in an endless loop inside a node that takes their size.
 * Both loaders call `playForever` with their own `Animation`. Frames that are not found are left
 * out, which shortens the loop, and if none is found the loader gets no animated sprite, though
 * `init` still succeeds.
 */
#include "ui/loaders.h"

#include "engine/actions/actions.h"
#include "engine/scene/sprite.h"

namespace velunar {
using namespace engine;
namespace {

/// The frames of a sprite sheet that are named by a prefix and a running number.
struct Animation {
    const char* sheet;
    const char* prefix;
    int first;
    // Included, so 1 to 36 makes 36 frames, or 1.2 seconds a turn at 30 frames a second.
    int last;
};

constexpr Animation kStandardAnimation{"loader/TavrikLoader.plist", "Loader", 1, 36};
constexpr char kStandardPicture[] = "loader/TavrikLoader.png";
constexpr Animation kDotsAnimation{"zudedeVuvorodLoader/zudedeVuvorodLoader.plist", "Preloader_6_", 0, 29};
constexpr double kSecondsPerFrame = 1.0 / 30;

std::vector<SpriteFrame> framesOf(const Animation& animation) {
    SpriteFrames::get().addSheet(animation.sheet);
    std::vector<SpriteFrame> frames;
    for (int number = animation.first; number <= animation.last; ++number) {
        if (const auto* frame =
                SpriteFrames::get().find(animation.prefix + std::to_string(number) + ".png")) {
            frames.push_back(*frame);
        }
    }
    return frames;
}

/// The loader takes the size of the frames.
void playForever(Node& loader, const Animation& animation) {
    std::vector<SpriteFrame> frames = framesOf(animation);
    if (frames.empty()) {
        return;
    }
    Sprite* sprite = loader.addChild(Sprite::create());
    sprite->setAnchor(anchor::kBottomLeft);
    // Has to come before the list is moved into the action, and gives the sprite a picture and a
    // size for the loader to take.
    sprite->setFrame(frames.front());
    sprite->runAction(act::repeatForever(act::animate(std::move(frames), kSecondsPerFrame)));
    loader.setContentSize(sprite->contentSize());
}

}  // namespace

bool ZudedeVuvorodLoader::init() {
    addChild(SpriteBatch::create(kStandardPicture));
    playForever(*this, kStandardAnimation);
    setAnchor(anchor::kCenter);
    return true;
}

bool TavrikDotsLoader::init() {
    playForever(*this, kDotsAnimation);
    return true;
}

}  // namespace velunar
