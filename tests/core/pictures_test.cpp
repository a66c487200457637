/*
 * Follows pictures from a texture to the cache on disk and back. Saving encodes the picture in the
 * background, and once it is stored the texture can drop its kept download and rebuild from the
 * file. To force a rebuild, tests fill the texture budget, draw once to ask for the lost pixels,
 * finish the work and then look at the screen. The last test covers preloading from an address.
 */
#include "core/image_cache.h"
#include "core/resource_manager.h"
#include "engine/graphics/texture_cache.h"
#include "engine/scene/layer.h"
#include "engine/scene/sprite.h"
#include "engine/storage/files.h"
#include "support/engine_test.h"

namespace velunar {
namespace {

using namespace engine;
using namespace testing;

constexpr char kPosterUrl[] = "https://static.example.com/poster.png";
constexpr Color4B kRed{255, 0, 0, 255};

class PicturesTest : public test::EngineTest {
public:
    /// Its top row is red and the rest transparent.
    static RefPtr<Texture> createPoster() {
        // Unequal sides reveal swapped dimensions, and a single red row reveals a picture that was
        // flipped.
        Image poster(5, 3);
        std::ranges::fill(poster.row(0), kRed);
        return Texture::fromEncoded(poster.encode(Image::Format::Png));
    }

    static std::string cachedBytes() {
        // A missing entry reads as empty text, so comparisons fail cleanly instead of reading an
        // absent value.
        return files::read(ImageCache::getImagePath(kPosterUrl)).value_or("");
    }
};

TEST_F(PicturesTest, ASavedPosterIsOnDiskUpright) {
    ImageCache::saveImage(kPosterUrl, createPoster(), "png");
    finishWork();

    EXPECT_THAT(ImageCache::getImagePath(kPosterUrl), MatchesRegex(".*/image_cache/[0-9]+"));
    // The query is part of the key, so the same address with another version is a separate entry.
    EXPECT_FALSE(ImageCache::isImageCached(kPosterUrl + std::string("?v=2")));
    const std::optional<Image> saved = Image::decode(cachedBytes());
    ASSERT_TRUE(saved);
    EXPECT_EQ(Size(saved->width(), saved->height()), Size(5, 3));
    EXPECT_EQ(saved->at(4, 0), kRed);
    EXPECT_EQ(saved->at(0, 2).a, 0);
}

TEST_F(PicturesTest, SavingAgainReplacesTheEntryWithoutAMomentWithoutOne) {
    ImageCache::saveImage(kPosterUrl, createPoster(), "png");
    finishWork();
    const std::string first = cachedBytes();
    ImageCache::saveImage(kPosterUrl, createPoster(), "jpg");
    // The new picture is not written yet, and until it is the old entry has to remain readable.
    EXPECT_EQ(cachedBytes(), first);

    finishWork();
    EXPECT_THAT(cachedBytes(), StartsWith("\xFF\xD8")) << "the signature of a JPEG";
}

TEST_F(PicturesTest, ASaveThatFailsKeepsTheEntryThatAPosterRebuildsFrom) {
    const RefPtr<Texture> poster = createPoster();
    ImageCache::saveImage(kPosterUrl, poster, "png");
    finishWork();
    // Its picture can be had once, for the texture, and never again.
    const RefPtr<Texture> lost = Texture::fromSource([isFirst = std::make_shared<bool>(true)] {
        return std::exchange(*isFirst, false) ? std::optional(Image(5, 3)) : std::nullopt;
    });
    // With no picture left to encode this save fails, and it must not harm the entry under the
    // same address.
    ImageCache::saveImage(kPosterUrl, lost, "png");
    finishWork();

    // Centred on 10.5, the 5 by 3 picture covers x from 8 to 13 and y from 9 to 12, in whole
    // pixels. Its red top row is therefore at y = 11, since y grows upwards.
    scene().addChild(Sprite::create(poster))->setPosition({10.5F, 10.5F});
    test::fillTheTextureBudget();
    // Drawing notices that the pixels are gone and asks for them; they are there only after the
    // work is finished.
    pixelAt({10, 10});
    finishWork();
    EXPECT_THAT(pixelAt({10, 11}), test::IsColor({255, 0, 0}));
}

TEST_F(PicturesTest, ASavedPosterLetsGoOfItsDownloadAndRebuildsFromTheFile) {
    const RefPtr<Texture> poster = createPoster();
    // Until it is saved, the encoded download is the only source to rebuild from.
    EXPECT_GT(poster->keptBytes(), 0);
    ImageCache::saveImage(kPosterUrl, poster, "png");
    finishWork();
    EXPECT_EQ(poster->keptBytes(), 0);

    // A blue picture in place of the saved one shows where the rebuild reads from: blue on screen
    // can only come from the file.
    files::write(ImageCache::getImagePath(kPosterUrl), test::solidPicture(5, 3, {0, 0, 255, 255}));
    Sprite* sprite = scene().addChild(Sprite::create(poster));
    sprite->setPosition({10, 10});
    test::fillTheTextureBudget();
    pixelAt({10, 10});
    finishWork();
    EXPECT_THAT(pixelAt({10, 10}), test::IsColor({0, 0, 255}));
}

TEST_F(PicturesTest, APosterSavedAsAJpegRebuildsAsItWasTransparencyIncluded) {
    // White behind the poster makes its transparent pixels visible as white.
    scene().addChild(ColorLayer::create(kWhite));
    const RefPtr<Texture> poster = createPoster();
    ImageCache::saveImage(kPosterUrl, poster, "jpg");
    finishWork();
    ASSERT_TRUE(ImageCache::isImageCached(kPosterUrl));

    scene().addChild(Sprite::create(poster))->setPosition({10.5F, 10.5F});
    test::fillTheTextureBudget();
    pixelAt({10, 10});
    finishWork();
    // JPEG has no transparency and loses detail, so with a tolerance of zero the stored file
    // cannot be what the poster is rebuilt from.
    EXPECT_THAT(pixelAt({10, 11}), test::IsColor({255, 0, 0}, 0));
    EXPECT_THAT(pixelAt({10, 9}), test::IsColor({255, 255, 255}, 0)) << "a transparent pixel";
}

TEST_F(PicturesTest, OnlyAPictureThatDecodesIsPreloadedAndOnlyOnce) {
    server.reply("good", test::solidPicture(4, 4, kRed));
    server.reply("broken", "no picture");
    for (const char* name : {"good", "broken", "missing", "good"}) {
        ResourceManager::getInstance()->loadTextureFromURL(server.url(name));
        // Each request ends before the next begins, so the second "good" finds its texture in the
        // cache and sends nothing.
        finishRequests();
    }

    EXPECT_NE(TextureCache::get().find(server.url("good")), nullptr);
    EXPECT_THAT(server.requestsTo("good"), SizeIs(1));
    // A reply that does not decode and one that never came are logged differently.
    EXPECT_THAT(logText(), AllOf(HasSubstr("broken is corrupted"), HasSubstr("missing not downloaded!")));
}

}  // namespace
}  // namespace velunar
