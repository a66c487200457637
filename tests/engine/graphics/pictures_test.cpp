/*
 * Follows pictures from encoded bytes to pixels on the screen: decoding, scaling, saving, the
 * cache, the budget of texture memory, and large pictures that go into bands. Many tests take one
 * path: draw a texture, push it out with fillTheTextureBudget, ask for it again, let finishWork
 * complete the rebuild on a worker, and compare the look. That order matters, because asking is
 * what sets a worker going and finishWork is what brings its result in. Counters of memory are
 * shared by all textures, so tests often take a reading first and judge the change.
 */
#include <atomic>
#include <functional>
#include <latch>
#include <thread>

#include <GLES2/gl2.h>
#include <SDL_image.h>

#include "engine/base/ui_thread.h"
#include "engine/base/workers.h"
#include "engine/graphics/image_scaling.h"
#include "engine/graphics/picture_fetching.h"
#include "engine/graphics/picture_loading.h"
#include "engine/graphics/sprite_frames.h"
#include "engine/graphics/texture_cache.h"
#include "engine/graphics/window.h"
#include "engine/net/http_client.h"
#include "engine/scene/layer.h"
#include "engine/scene/render_texture.h"
#include "engine/scene/sprite.h"
#include "engine/scene/stage.h"
#include "engine/storage/files.h"
#include "support/engine_test.h"
#include "support/picture_samples.h"

namespace test {
namespace {
using namespace engine;
using namespace testing;

constexpr Color3B kRed{255, 0, 0};
constexpr Color3B kBlue{0, 0, 255};

/// The largest difference of a channel between pixels as they look, so that the colour of a fully
/// transparent pixel does not count. -1 for pictures of different sizes.
int largestDifference(const Image& one, const Image& other) {
    // Has to come before the loop, which indexes both pictures by the number of pixels in the
    // first.
    if (one.width() != other.width() || one.height() != other.height()) {
        return -1;
    }
    int largest = 0;
    for (std::size_t index = 0; index < one.pixels().size(); ++index) {
        // A clear red (255, 0, 0, 0) and a clear blue (0, 0, 255, 0) both become four zeros here,
        // so they differ by 0. The subtraction below is done in int, so 0 - 255 gives -255 and
        // does not wrap.
        const Color4B a = one.pixels()[index].premultiplied();
        const Color4B b = other.pixels()[index].premultiplied();
        for (const auto& [first, second] : {std::pair{a.r, b.r}, {a.g, b.g}, {a.b, b.b}, {a.a, b.a}}) {
            largest = std::max(largest, std::abs(first - second));
        }
    }
    return largest;
}

/// Draws frames until no texture wants another: a large picture that arrives goes in place over several.
void drawUntilSettled() {
    // Draws at least once, and asks only after a frame, since the frame itself may leave a texture
    // wanting another.
    do {
        Stage::get().capture();
    } while (Texture::takeFrameWanted());
}

/// As SDL_image reads it, which is how pictures were read here before.
std::optional<Image> decodedBySdlImage(const std::string& bytes) {
    // SDL_RWFromConstMem does not copy, so `bytes` has to outlive the load, which ends within this
    // statement. With freesrc set, SDL_image closes the stream even when it cannot read the
    // picture.
    return Image::takeSurface(
        IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), /*freesrc=*/1));
}

/// Red on the left half, blue on the right.
Image halvedPicture(int width, int height) {
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        // An odd width gives its middle column to blue: of 5 pixels, 2 are red and 3 are blue.
        std::ranges::fill(image.row(y).first(width / 2), Color4B(kRed));
        std::ranges::fill(image.row(y).subspan(width / 2), Color4B(kBlue));
    }
    return image;
}

/// As `halvedPicture`, with its top third partly transparent.
Image partlyTransparentPicture(int width, int height) {
    Image image = halvedPicture(width, height);
    // Rounds down: of 64 rows, the top 21 get the alpha of 100. The colours stay as they are, not
    // premultiplied.
    for (int y = 0; y < height / 3; ++y) {
        std::ranges::for_each(image.row(y), [](Color4B& pixel) { pixel.a = 100; });
    }
    return image;
}

/// What `node` draws into a render texture of `side` × `side`, over white.
Image snapshot(const Node& node, int side) {
    RenderTexture* target = RenderTexture::create(side, side);
    target->beginWithClear(kWhite);
    target->render(node);
    target->end();
    return target->toImage();
}

// Both helpers run finishWork before they return, so a test starts with a texture that has been
// delivered and not with one still being decoded.
class PicturesTest : public EngineTest {
protected:
    /// The texture of a picture that arrives from a worker, as a download does: a large one goes into bands.
    RefPtr<Texture> arrive(std::string bytes) {
        RefPtr<Texture> texture;
        // The callback writes to a local variable by reference, so finishWork has to run it before
        // this method returns. The texture stays null if the callback brings none.
        decodePicture(std::move(bytes),
                      [&texture](DecodedPicture picture) { texture = std::move(picture.texture); });
        finishWork();
        return texture;
    }

    /// A red picture of 4096 × 2048 that arrived, shown at a tenth of its size at (50, 50) once it is all in.
    Sprite* showLargeArrival() {
        // What `arrive` returns is a temporary, so afterwards the sprite alone holds the texture.
        // Tests that remove the sprite count on that. The picture takes 4096 × 2048 × 4 bytes, 32
        // MiB, which makes 16 bands of 2 MiB.
        Sprite* sprite = scene().addChild(Sprite::create(arrive(solidPicture(4096, 2048, kRed))));
        sprite->setScale(0.1F);
        sprite->setPosition({50, 50});
        drawUntilSettled();
        return sprite;
    }
};

TEST_F(PicturesTest, AreSavedInTheFormatOfTheirExtension) {
    const Image image = *Image::decode(solidPicture(8, 4, {200, 100, 50, 128}));
    ASSERT_TRUE(image.save(dataPath("a.png")) && image.save(dataPath("a.jpg")));
    EXPECT_FALSE(image.save(dataPath("a.gif")));

    // (7, 3) is the last pixel of 8 × 4. PNG is lossless and keeps the alpha of 128.
    EXPECT_EQ(Image::decode(*files::read(dataPath("a.png")))->at(7, 3), Color4B(200, 100, 50, 128));
    // JPEG has no alpha, so 128 comes back as 255. The colour must not be blended with a ground on
    // the way: over white, the red of 200 would become about 227.
    const Color4B fromJpeg = Image::decode(*files::read(dataPath("a.jpg")))->at(7, 3);
    EXPECT_THAT(fromJpeg.rgb(), IsColor({200, 100, 50}));
    EXPECT_EQ(fromJpeg.a, 255);
}

TEST_F(PicturesTest, TheirWritersAreReadiedWithTheWindowAndNotByTheFirstWorkerThatWrites) {
    constexpr int kWriters = IMG_INIT_PNG | IMG_INIT_JPG;
    // IMG_Init with 0 loads nothing and returns the flags of what is loaded already, so the
    // question does not bring about its own answer.
    EXPECT_EQ(IMG_Init(0) & kWriters, kWriters);
}

TEST_F(PicturesTest, DamagedOrAbsurdOnesAreRefused) {
    const std::string png = solidPicture(8, 8, kRed);
    const std::string jpeg = solidPicture(8, 8, kRed, Image::Format::Jpeg);
    // In a JPEG, the marker FF C0 is followed by two bytes of length and one of precision, so the
    // height and width start 5 bytes after it. Both become 7F FF, 32767, which would need about 4
    // GiB of pixels. None of the four bytes is zero, so the C string is not cut short.
    const std::string hugeJpeg = std::string(jpeg).replace(jpeg.find("\xFF\xC0") + 5, 4, "\x7F\xFF\x7F\xFF");
    // The PNG cut at 40 bytes still has its whole header, which ends at byte 33, so its size reads
    // well and only the pixels are missing. The last picture is well formed, but one pixel wider
    // than the limit.
    for (const std::string& bytes :
         {std::string(), std::string("<html>"), png.substr(0, 40), jpeg.substr(0, 30), hugeJpeg,
          solidPicture(Image::kMaxSide + 1, 1, kRed)}) {
        EXPECT_FALSE(Image::decode(bytes)) << bytes.size() << " bytes";
    }
}

TEST_F(PicturesTest, EveryKindThatServersSendDecodesToItsPixelsAsBefore) {
    for (const GoodPicture& picture : goodPictures()) {
        SCOPED_TRACE(picture.name);
        const std::optional<Image> decoded = Image::decode(picture.bytes);
        ASSERT_TRUE(decoded);
        // Without Ge(0), the -1 for a wrong size would pass as a difference below the tolerance.
        EXPECT_THAT(largestDifference(*decoded, picture.pixels), AllOf(Ge(0), Le(picture.tolerance)));
        // SDL_image took the four channels of CMYK for RGBA, and showed a transparent level of grey.
        if (picture.name != "CMYK JPEG" && picture.name != "grey of 4 bits, one level transparent") {
            // A lossy kind may stray from the ideal pixels by its tolerance, but not from what
            // SDL_image makes of the same bytes. value() throws, and so fails the test, if
            // SDL_image reads nothing.
            EXPECT_EQ(largestDifference(*decoded, decodedBySdlImage(picture.bytes).value()), 0);
        }
    }
}

TEST_F(PicturesTest, OnesThatLieAboutTheirStructureOrEndTooSoonAreRefusedAtOnce) {
    // Both ways in are tried, as an image and straight to a texture, because each has to refuse on
    // its own.
    for (const BadPicture& picture : lyingPictures()) {
        EXPECT_FALSE(Image::decode(picture.bytes)) << picture.name;
        EXPECT_FALSE(Texture::fromEncoded(picture.bytes)) << picture.name;
    }
}

TEST_F(PicturesTest, WhatIsMissingOrCorruptGivesNothingAndALogLine) {
    // Announced before the calls that cause them, one name for each of the six calls below.
    for (const char* name : {"none.png", "none.fsh", "build a shader", "none.ttf", "bad.plist", "no-frame"}) {
        expectWarning(name);
    }
    files::write(dataPath("bad.plist"), "<plist><dict>");

    EXPECT_EQ(Sprite::create("none.png"), nullptr);
    EXPECT_EQ(ShaderProgram::load("none.fsh"), nullptr);
    EXPECT_EQ(ShaderProgram::compile("not a shader"), nullptr);
    EXPECT_FALSE(SpriteFrames::get().addSheet(dataPath("bad.plist")));
    EXPECT_EQ(SpriteFrames::get().find("no-frame"), nullptr);
    // The one case that still yields something: text whose font is not found has to have a width
    // all the same.
    EXPECT_GT(Label::create("Still readable", "none.ttf", 20)->width(), 0);
}

TEST_F(PicturesTest, ASheetNamesPartsOfItsPicture) {
    files::write(dataPath("sheet.png"), solidPicture(8, 8, kRed));
    // The four numbers of a frame are x, y, width and height. They all differ, so a mix-up would
    // show in the rectangle.
    files::write(dataPath("sheet.plist"),
                 "<plist><dict><key>picture</key><string>sheet.png</string>"
                 "<key>frames</key><dict><key>one</key><string>1 2 3 4</string></dict></dict></plist>");
    ASSERT_TRUE(SpriteFrames::get().addSheet(dataPath("sheet.plist")));
    EXPECT_EQ(SpriteFrames::get().find("one")->rect, (Rect{{1, 2}, {3, 4}}));
}

TEST_F(PicturesTest, AReducedCopyAveragesWhatItCoversAndLendsNoColourFromTransparentPixels) {
    Image image = halvedPicture(6, 3);
    image.pixels()[3] = {0, 255, 0, 0};  // a transparent green among the blue
    // Each pixel of the copy covers 3 × 3. On the right, eight opaque pixels and a clear one give
    // an alpha of 8 × 255 / 9 = 226.7, rounded to 227. The colour is weighted by alpha, so blue
    // stays at 255, where a plain average would give 227 and a green of 28.
    const Image copy = scaledDown(image, 2, 1);
    ASSERT_EQ(copy.width(), 2);
    EXPECT_EQ(copy.at(0, 0), Color4B(kRed));
    EXPECT_EQ(copy.at(1, 0), Color4B(0, 0, 255, 227));  // one of the nine pixels that it covers is clear
    // Asks for more columns than there are, and for no rows at all.
    EXPECT_EQ(scaledDown(image, 10, 0).width(), 6) << "a copy is never larger";
}

TEST_F(PicturesTest, APicturePreparedForFewerPixelsIsDrawnAsTheWholeAndRebuildsFromItsReducedCopy) {
    const std::string bytes = halvedPicture(400, 200).encode(Image::Format::Png);
    int builds = 0;
    const Texture::Source source = [&] {
        ++builds;
        return Image::decode(bytes);
    };
    // Calling source() here is the one build that the test allows. Fitting 400 × 200 into 100 ×
    // 100 leaves 100 × 50 stored pixels, while size() keeps the 400 × 200 that layout goes by.
    const RefPtr<Texture> texture = Texture::fromPrepared(Texture::prepare(*source(), {100, 100}), source);
    EXPECT_THAT(texture->size(), IsSize({400, 200}));
    EXPECT_THAT(texture->pixelSize(), IsSize({100, 50}));

    Sprite* sprite = scene().addChild(Sprite::create(texture));
    sprite->setScale(0.5F);
    sprite->setPosition({200, 100});
    // At half size around (200, 100), the sprite spans x from 100 to 300, so the two points lie 10
    // inside its left and right edges.
    const auto expectHalves = [this] {
        EXPECT_THAT(pixelAt({110, 100}), IsColor(kRed));
        EXPECT_THAT(pixelAt({290, 100}), IsColor(kBlue));
    };
    expectHalves();
    fillTheTextureBudget();
    // The value of this pixel is of no interest. Drawing the frame asks for the texture, so that
    // finishWork has a rebuild to complete.
    pixelAt({0, 0});
    finishWork();
    expectHalves();
    EXPECT_EQ(builds, 1) << "the whole picture was decoded again";
    EXPECT_THAT(texture->pixelSize(), IsSize({100, 50}));
    EXPECT_EQ(Image::decode(bytes)->width(), 400);
}

TEST_F(PicturesTest, AFileThatNoLongerHoldsThePictureRebuildsItBlank) {
    files::write(dataPath("still.png"), solidPicture(40, 20, kRed));
    Sprite* sprite = scene().addChild(Sprite::create(dataPath("still.png")));
    sprite->setPosition({20, 10});
    EXPECT_THAT(pixelAt({20, 10}), IsColor(kRed));
    // A texture read from a file keeps none of its bytes in memory, so a rebuild has to go back to
    // the file, which is replaced next.
    EXPECT_EQ(TextureCache::get().find(dataPath("still.png"))->keptBytes(), 0);

    // A hundred times as large each way, so it cannot fill the 40 × 20 of the texture, and blue,
    // so that it would show if it were used.
    files::write(dataPath("still.png"), solidPicture(4000, 2000, kBlue));
    fillTheTextureBudget();
    EXPECT_THAT(pixelAt({20, 10}), IsColor(kBlack));
}

TEST_F(PicturesTest, ADownloadPaddedBeyondItsPixelsKeepsACopyOfThemInstead) {
    const std::string padding(std::size_t{1} << 20, '.');
    RefPtr<Texture> texture;
    decodePicture(solidPicture(20, 10, kRed) + padding,
                  [&texture](DecodedPicture picture) { texture = std::move(picture.texture); });
    finishWork();
    ASSERT_TRUE(texture);
    // The pixels take 800 bytes, while the padded download takes more than 1 MiB. The copy may be
    // smaller still, so this is only an upper limit.
    EXPECT_LE(texture->keptBytes(), std::size_t{4} * 20 * 10);

    scene().addChild(Sprite::create(texture))->setPosition({10, 5});
    fillTheTextureBudget();
    // Draws once without the pixels, which sets off the rebuild from the kept copy.
    pixelAt({10, 5});
    finishWork();
    EXPECT_THAT(pixelAt({10, 5}), IsColor(kRed));
}

TEST_F(PicturesTest, EveryRoadOfALargePictureTakesItsTurnCountedByTheBytesThatItHolds) {
    // Each of 64 MiB, sixteen times what a picture of unknown size counts as: one at a time.
    constexpr int kSide = 4096;
    constexpr std::size_t kBytes = std::size_t{4} * kSide * kSide;
    constexpr int kPictures = 6;
    const std::string bytes = solidPicture(kSide, kSide, kRed);
    std::vector<std::string> paths;
    for (int index = 0; index < kPictures; ++index) {
        paths.push_back(dataPath("stored" + std::to_string(index)));
        files::write(paths.back(), bytes);
    }
    // One way for a picture to become a texture. `take` either returns the texture at once, or
    // returns null and hands it to `onTexture` later. The loop below gathers both into the same
    // list.
    struct Road {
        const char* name;
        std::function<RefPtr<Texture>(const std::string& path, std::function<void(Texture*)> onTexture)> take;
    };
    const Road roads[] = {
        {"downloaded",
         [&bytes](const std::string&, std::function<void(Texture*)> onTexture) {
             // `onTexture` is copied into the callback, because the callback runs after `take` has
             // returned. It gets a bare pointer, and the list makes a hold of its own from it
             // before `picture` goes.
             decodePicture(bytes, {100, 100},
                           [onTexture](DecodedPicture picture) { onTexture(picture.texture.get()); });
             return nullptr;
         }},
        {"read back from the disk",
         [](const std::string& path, std::function<void(Texture*)> onTexture) {
             TextureCache::get().loadInBackground(path, {100, 100}, std::move(onTexture));
             return nullptr;
         }},
        {"rebuilt from its file after giving up its pixels",
         [](const std::string& path, const std::function<void(Texture*)>&) {
             return Texture::fromSource(Texture::readingFile(path));
         }},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        scene().removeAllChildren();
        // The result is dropped on purpose: taking it starts the count afresh, so the peak of the
        // road before does not count for this one.
        Workers::takeMostBytesInTurn();
        std::vector<RefPtr<Texture>> textures;
        for (const std::string& path : paths) {
            if (RefPtr<Texture> made =
                    road.take(path, [&textures](Texture* texture) { textures.emplace_back(texture); })) {
                textures.push_back(std::move(made));
            }
        }
        finishWork();
        ASSERT_THAT(textures, SizeIs(kPictures));
        for (const RefPtr<Texture>& texture : textures) {
            Sprite* sprite = scene().addChild(Sprite::create(texture));
            // Makes each sprite 100 wide whatever its texture measures. All of them lie on the
            // same spot, so a single frame asks for every one.
            sprite->setScale(100.0F / static_cast<float>(texture->width()));
            sprite->setPosition({60, 60});
        }
        // True only for the road that makes textures at full size. The other two ask for 100 ×
        // 100, and have done their large decoding by now.
        if (textures.front()->pixelSize().width == kSide) {
            fillTheTextureBudget();
            pixelAt({0, 0});  // sets workers to make the pixels of all of them again
            finishWork();
        }
        const std::size_t most = Workers::takeMostBytesInTurn();
        EXPECT_GE(most, kBytes) << "counted as a picture of unknown size";
        EXPECT_LT(most, 2 * kBytes) << "two at once";
        EXPECT_THAT(pixelAt({60, 60}), IsColor(kRed));
    }
}

TEST_F(PicturesTest, DownloadsThatComeFasterThanWorkersDecodeThemWaitToBeAskedFor) {
    server.reply(".jpg", solidPicture(2000, 3000, kRed, Image::Format::Jpeg));
    // Pixels as large as the budget keep the workers busy.
    const auto goOn = std::make_shared<std::latch>(1);
    Workers::runInTurn([goOn] { goOn->wait(); }, {}, Workers::kInTurnBytes);
    constexpr int kPosters = 100;
    int shown = 0;
    for (int index = 0; index < kPosters; ++index) {
        fetchPicture(server.url("poster" + std::to_string(index) + ".jpg"), 15, {300, 450},
                     [&shown](FetchedPicture picture) { shown += picture.decoded.texture ? 1 : 0; });
    }
    // The client becomes idle with most posters still to come, because a fetch that is held back
    // is not a request yet. With at most 16 requests made, 84 or more of the 100 are waiting.
    runUntil([] { return HttpClient::getInstance()->isIdle(); });
    EXPECT_THAT(server.requests(), SizeIs(Le(16U))) << "downloaded to wait in memory";

    // Has to come before finishWork, since the job that waits on the latch cannot end until then.
    goOn->count_down();
    finishWork();
    EXPECT_EQ(shown, kPosters);
    EXPECT_THAT(server.requests(), SizeIs(kPosters));
}

TEST_F(PicturesTest, TheCacheLetsGoOfTheLeastRecentSparePicturesBeyondItsLimits) {
    // Decoders ignore what follows a picture, so a server can make a tiny one as large as it likes.
    const std::string padding(std::size_t{1} << 20, '.');
    // Twice as many as the limit on bytes allows, at a little over 1 MiB each, so about half have
    // to go.
    const int count = static_cast<int>(2 * TextureCache::kSpareBytes / padding.size());
    Sprite* held = nullptr;
    for (int index = 0; index < count; ++index) {
        Texture* texture = TextureCache::get().add("big" + std::to_string(index),
                                                   Texture::fromEncoded(solidPicture(2, 2, kRed) + padding));
        // The sprite holds the first texture, so it is not spare and has to survive both rounds
        // although it is the oldest.
        if (index == 0) {
            held = scene().addChild(Sprite::create(texture));
        }
    }
    TextureCache::get().find("big1");  // asked for again, so it counts as recent
    runFrame();
    std::size_t spareBytes = 0;
    // Starts at 1, because "big0" is in use and does not count as spare.
    for (int index = 1; index < count; ++index) {
        const Texture* texture = TextureCache::get().find("big" + std::to_string(index));
        spareBytes += texture ? texture->keptBytes() : 0;
    }
    EXPECT_LE(spareBytes, TextureCache::kSpareBytes);
    // The lower limit catches a cache that throws out everything once it is over.
    EXPECT_GT(spareBytes, TextureCache::kSpareBytes / 2);
    EXPECT_EQ(TextureCache::get().find("big0"), held->texture());
    EXPECT_TRUE(TextureCache::get().find("big1"));
    EXPECT_FALSE(TextureCache::get().find("big2"));
    EXPECT_TRUE(TextureCache::get().find("big" + std::to_string(count - 1)));

    // Pictures of one pixel take next to no bytes, so this round runs into the limit on the number
    // of entries instead.
    const auto entries = static_cast<int>(TextureCache::kSpareEntries) + 10;
    for (int index = 0; index < entries; ++index) {
        TextureCache::get().add("small" + std::to_string(index),
                                Texture::fromSource([] { return Image(1, 1); }));
    }
    runFrame();
    std::size_t kept = 0;
    for (int index = 0; index < entries; ++index) {
        kept += TextureCache::get().find("small" + std::to_string(index)) ? 1 : 0;
    }
    EXPECT_LE(kept, TextureCache::kSpareEntries);
    // Spare big pictures from the first round may still take up places, at most `count` of them.
    EXPECT_GE(kept, TextureCache::kSpareEntries - static_cast<std::size_t>(count));
    EXPECT_FALSE(TextureCache::get().find("small0"));
    EXPECT_EQ(TextureCache::get().find("big0"), held->texture());
}

TEST_F(PicturesTest, OneNotDrawnLatelyGivesUpItsPixelsAndGetsThemBack) {
    int builds = 0;
    const RefPtr<Texture> early = Texture::fromSource([&] {
        ++builds;
        return Image::decode(solidPicture(100, 100, kRed));
    });
    // Each takes 16 MiB. Two more than the budget holds, so `early`, the oldest, has to give way.
    std::vector<RefPtr<Texture>> later(Texture::kBudgetBytes / (std::size_t{4} * 2048 * 2048) + 2);
    std::ranges::generate(later, [] { return Texture::fromSource([] { return Image(2048, 2048); }); });
    EXPECT_LE(Texture::residentBytes(), Texture::kBudgetBytes);

    scene().addChild(Sprite::create(early));
    pixelAt({10, 10});
    finishWork();
    EXPECT_THAT(pixelAt({10, 10}), IsColor(kRed));
    // Once when the texture was made and once after it gave up its pixels. Drawing it again must
    // not add a third.
    EXPECT_EQ(builds, 2);
}

TEST_F(PicturesTest, OneThatGaveUpItsPixelsShowsNothingUntilAWorkerHasMadeThemAgain) {
    // White is neither the red of the picture nor the black of an empty scene, so seeing it means
    // that the sprite drew nothing.
    scene().addChild(ColorLayer::create(kWhite));
    std::thread::id rebuiltOn;
    const RefPtr<Texture> texture = Texture::fromSource([&rebuiltOn] {
        rebuiltOn = std::this_thread::get_id();
        return Image::decode(solidPicture(20, 20, kRed));
    });
    scene().addChild(Sprite::create(texture))->setPosition({10, 10});
    EXPECT_THAT(pixelAt({10, 10}), IsColor(kRed));

    fillTheTextureBudget();
    EXPECT_THAT(pixelAt({10, 10}), IsColor(kWhite)) << "neither the old picture nor empty storage";
    finishWork();
    // The result of the worker has to ask for a frame by itself, or a still scene would go on
    // showing the gap.
    EXPECT_TRUE(Stage::get().needsRedraw());
    EXPECT_THAT(pixelAt({10, 10}), IsColor(kRed));
    // Each build overwrites the id, so what is left is the thread of the last one.
    EXPECT_NE(rebuiltOn, std::this_thread::get_id());

    // Text is made again at once, by the library of the UI thread.
    scene().removeAllChildren();
    scene().addChild(Label::create("Text", "", 40))->setPosition({100, 100});
    pixelAt({0, 0});
    fillTheTextureBudget();
    finishWork();  // workers let go of the other pictures' pixels
    pixelAt({0, 0});
    // All work was finished before the last draw, so a label sent to a worker by that draw would
    // show here as a busy worker.
    EXPECT_TRUE(Workers::isIdle());
}

TEST_F(PicturesTest, OneThatGaveUpItsPixelsComesBackAsItWasAndALargeOneWithoutTheUiThreadMakingItsStorage) {
    // `isMadeOnAWorker` is about the storage of the texture. The large case takes 8 MiB and the
    // small one 16 KiB.
    struct Case {
        Size size;
        float scale;
        bool isMadeOnAWorker;
    };
    for (const auto& [size, scale, isMadeOnAWorker] :
         {Case{{2048, 1024}, 0.5F, true}, {{64, 64}, 4, false}}) {
        SCOPED_TRACE(size.width);
        const int width = truncateToInt(size.width);
        const int height = truncateToInt(size.height);
        // Over a white ground, so that its edges and its premultiplying show.
        scene().removeAllChildren();
        scene().addChild(ColorLayer::create(kWhite));
        const RefPtr<Texture> texture =
            Texture::fromSource([width, height] { return partlyTransparentPicture(width, height); });
        Sprite* sprite = scene().addChild(Sprite::create(texture));
        sprite->setScale(scale);
        sprite->setPosition(visibleSize().center());
        const Image before = Stage::get().capture();

        fillTheTextureBudget();
        // Besides giving 0, use() is what asks for the pixels here, as a draw would: no frame is
        // drawn between it and finishWork.
        ASSERT_EQ(texture->use(), 0U) << "it gave up its pixels";
        // Read only now, because filling the budget makes storage too, which must not count.
        const std::size_t madeInPlace = Texture::bytesMadeInPlace();
        finishWork();
        EXPECT_EQ(largestDifference(Stage::get().capture(), before), 0);
        // The small texture adds 4 × 64 × 64 = 16384 bytes on the UI thread. For the large one,
        // even a single byte would be too many.
        EXPECT_EQ(Texture::bytesMadeInPlace() - madeInPlace,
                  isMadeOnAWorker ? 0 : std::size_t{4} * width * height);
    }
}

TEST_F(PicturesTest, ALargeOneThatArrivesFromAWorkerGoesInPlaceABandAFrameAndLooksAsIfMadeWhole) {
    constexpr int kWidth = 2048;
    constexpr int kHeight = 1024;
    constexpr std::size_t kBandBytes = std::size_t{4} * kWidth * (256 + 2);  // 2 MiB and a row at each seam
    // Every row of its own colour, so that a seam between bands would show.
    Image rows(kWidth, kHeight);
    // Red repeats every 256 rows, but green rises by one every 4 rows and tells the repeats apart:
    // row 44 is (44, 11, 211) and row 300 is (44, 75, 211).
    for (int y = 0; y < kHeight; ++y) {
        const auto value = static_cast<std::uint8_t>(y);
        std::ranges::fill(rows.row(y), Color4B{value, static_cast<std::uint8_t>(y / 4),
                                               static_cast<std::uint8_t>(255 - value), 255});
    }
    RefPtr<Texture> texture;
    decodePicture(rows.encode(Image::Format::Png),
                  [&texture](DecodedPicture picture) { texture = std::move(picture.texture); });
    // What the UI thread makes as the picture arrives counts with the first frame.
    std::size_t madeBefore = Texture::bytesMadeInPlace();
    finishWork();
    ASSERT_TRUE(texture);
    scene().addChild(ColorLayer::create(kWhite));
    Sprite* sprite = scene().addChild(Sprite::create(texture));
    // Enlarged, with the first seam, below row 256, across the middle of the screen.
    constexpr float kScale = 4;
    sprite->setScale(kScale);
    sprite->setPosition(visibleSize().center() + Vec2{0, (kHeight / 2 - 256) * kScale});

    Image banded(1, 1);
    int frames = 0;
    do {
        banded = Stage::get().capture();
        ++frames;
        ASSERT_LE(Texture::bytesMadeInPlace() - madeBefore, kBandBytes) << "in frame " << frames;
        madeBefore = Texture::bytesMadeInPlace();
        // The loop ends here with the finished picture in `banded`, so the check for white below
        // applies only to the frames before it.
        if (!Texture::takeFrameWanted()) {
            break;
        }
        const Vec2 middle = visibleSize().center();
        EXPECT_THAT(banded.at(truncateToInt(middle.x), banded.height() - 1 - truncateToInt(middle.y)).rgb(),
                    IsColor(kWhite))
            << "nothing until it is all there, in frame " << frames;
    } while (frames < 100);
    // 1024 rows in bands of 256 make four, and no frame may bring in more than one.
    EXPECT_GE(frames, 4) << "a band a frame";
    ASSERT_FALSE(texture->bands().empty());
    screenshot("picture-in-bands");

    fillTheTextureBudget();
    ASSERT_EQ(texture->use(), 0U);
    finishWork();
    ASSERT_TRUE(texture->bands().empty()) << "a worker made it whole";
    // Compares the two ways of storing the same picture: whole now, in bands when `banded` was
    // captured.
    EXPECT_EQ(largestDifference(Stage::get().capture(), banded), 0);
}

TEST_F(PicturesTest, ASnapshotHoldsOneThatGaveUpItsPixelsAsItLookedBeforeAndDecodesItOnAWorker) {
    struct Case {
        const char* name;
        int side;
        bool isOnScreen;  // so that a frame has set a worker to make its pixels before the snapshot
    };
    for (const auto& [name, side, isOnScreen] : {Case{"small", 64, false},
                                                 {"large, its storage made apart", 2048, false},
                                                 {"on screen", 64, true}}) {
        SCOPED_TRACE(name);
        // Atomic, because a worker writes it while the snapshot is being made, with no finishWork
        // between that write and the read.
        std::atomic<std::thread::id> rebuiltOn;
        const RefPtr<Texture> texture = Texture::fromSource([side, &rebuiltOn] {
            rebuiltOn = std::this_thread::get_id();
            return partlyTransparentPicture(side, side);
        });
        const RefPtr<Sprite> sprite = Sprite::create(texture);
        // Makes each case 100 wide, so that it fills the snapshot exactly: 64 is enlarged and 2048
        // reduced.
        sprite->setScale(100.0F / static_cast<float>(side));
        sprite->setPosition({50, 50});
        const Image before = snapshot(*sprite, 100);

        fillTheTextureBudget();
        if (isOnScreen) {
            scene().addChild(sprite.get());
            EXPECT_THAT(pixelAt({50, 50}), IsColor(kBlack)) << "the screen waits for it";
        }
        // No finishWork comes before this: a snapshot is drawn once and has no later frame to put
        // it right, so it has to wait for the pixels itself.
        EXPECT_EQ(largestDifference(snapshot(*sprite, 100), before), 0);
        EXPECT_NE(rebuiltOn.load(), std::this_thread::get_id());
        // The source refers to `rebuiltOn`, which ends with this round, so no work may be left
        // that could still call it.
        finishWork();
        scene().removeAllChildren();
    }
}

TEST_F(PicturesTest, ALargeOneMadeOnAWorkerForAWindowThatClosedMeanwhileLeavesNothingBehind) {
    const RefPtr<Texture> texture = Texture::fromSource([] { return halvedPicture(2048, 1024); });
    scene().addChild(Sprite::create(texture))->setScale(0.1F);
    pixelAt({0, 0});
    fillTheTextureBudget();
    finishWork();
    ASSERT_EQ(texture->use(), 0U) << "it gave up its pixels, and a worker makes them again";
    // Waits until the worker has handed in its result, but does not run it. The storage exists at
    // this point and no texture has taken it over yet.
    ASSERT_TRUE(UiThread::waitForTask(std::chrono::seconds(30)));
    ASSERT_EQ(UploadContext::liveImages(), 1U) << "the worker made its storage";

    // The window changes while the result is still queued, so the finishWork below runs it against
    // another window, and it has to let go of its storage.
    Stage::get().setWindow(Window::open("another"));
    finishWork();
    EXPECT_EQ(UploadContext::liveImages(), 0U);
}

TEST_F(PicturesTest, ALargeOneJustDrawnGivesBackItsMemoryAsItGoesAndNotAtTheNextDraw) {
    constexpr int kSide = 4096;
    constexpr std::size_t kBytes = std::size_t{4} * kSide * kSide;
    for (const bool isRebuilt : {false, true}) {
        SCOPED_TRACE(isRebuilt ? "made by a worker" : "made by the UI thread");
        RefPtr<Texture> texture = Texture::fromSource([] {
            Image image(kSide, kSide);
            std::ranges::fill(image.pixels(), Color4B(kRed));
            return image;
        });
        Sprite* sprite = scene().addChild(Sprite::create(texture));
        sprite->setScale(0.01F);
        sprite->setPosition({20, 20});
        if (isRebuilt) {
            fillTheTextureBudget();
            ASSERT_EQ(texture->use(), 0U);
            finishWork();
        }
        EXPECT_THAT(pixelAt({20, 20}), IsColor(kRed));
        // Lets work that is still under way give back its own memory first, so that the reading
        // below holds only what stays.
        finishWork();
        const std::size_t before = allocatedBytes();

        scene().removeAllChildren();
        // The last hold, now that the sprite is gone. Nothing is drawn from here to the reading.
        texture = nullptr;
        finishWork();
        // Adding on the left avoids an unsigned subtraction that could wrap. Three quarters, 48 of
        // 64 MiB, leave room for other memory that comes and goes.
        EXPECT_LT(allocatedBytes() + kBytes * 3 / 4, before) << "its storage waits for the next draw";
    }
}

TEST_F(PicturesTest, ALargeOneInBandsThatIsLetGoOfGivesBackItsMemoryAFewBandsAFrame) {
    constexpr std::size_t kMiB = std::size_t{1} << 20;
    Sprite* sprite = showLargeArrival();
    ASSERT_THAT(pixelAt({50, 50}), IsColor(kRed));
    ASSERT_EQ(sprite->texture()->bands().size(), 16U);
    // Copied now, because the list of bands goes with the texture and the names are needed to ask
    // GL about them later.
    std::vector<unsigned> names;
    std::ranges::transform(sprite->texture()->bands(), std::back_inserter(names), &TextureBands::Band::name);
    finishWork();
    const std::size_t before = allocatedBytes();

    sprite->removeFromParent();  // and with it the last hold on its texture
    releaseFrameObjects();       // as the frame that removed it ends
    // Less than 1 MiB may have gone by now, so the frame that removes a picture does not also pay
    // for freeing it.
    EXPECT_GT(allocatedBytes() + kMiB, before) << "nothing in the frame that let go of it";
    Stage::get().capture();
    // std::min keeps the difference at 0, and not at a huge unsigned number, if memory has grown
    // meanwhile.
    const std::size_t freedInAFrame = before - std::min(before, allocatedBytes());
    EXPECT_GE(freedInAFrame, 6 * kMiB);
    EXPECT_LE(freedInAFrame, 11 * kMiB) << "four bands of 2 MiB";
    // GL answers false for a name once its texture has been deleted.
    const auto isFreed = [](unsigned name) { return glIsTexture(name) == GL_FALSE; };
    EXPECT_TRUE(std::ranges::all_of(std::span(names).last(4), isFreed)) << "from the last band";
    EXPECT_TRUE(std::ranges::none_of(std::span(names).first(12), isFreed));
    int frames = 1;
    while (Texture::takeFrameWanted() && frames < 20) {
        Stage::get().capture();
        ++frames;
    }
    // 16 bands at four a frame. The count starts at 1 for the frame captured above.
    EXPECT_EQ(frames, 4);
    EXPECT_LT(allocatedBytes() + 28 * kMiB, before) << "32 MiB in all";
}

TEST_F(PicturesTest, ALargeOneInBandsThatIsLetGoOfInTheBackgroundGivesBackItsMemoryWithoutFrames) {
    Sprite* sprite = showLargeArrival();
    ASSERT_EQ(sprite->texture()->bands().size(), 16U);

    sprite->removeFromParent();
    Stage::get().stopAnimation();  // as the application does in the background
    // With no frames drawn, freeing a few bands a frame would never get anywhere, so the memory
    // has to go another way.
    EXPECT_EQ(framesDrawnIn(1), 0);
    EXPECT_EQ(TextureBands::bytesToFree(), 0U);
    // The stage is shared, so its animation is set going again before the test ends.
    Stage::get().startAnimation();
}

TEST_F(PicturesTest, ALargeOneInBandsLooksThroughAShaderOfItsOwnAsIfMadeWhole) {
    constexpr int kWidth = 2048;
    constexpr int kHeight = 1024;
    // The picture inside the ellipse inscribed in it: only the picture's own coordinates find its edge.
    const RefPtr<ShaderProgram> inscribed = ShaderProgram::compile(R"(
precision highp float;
uniform sampler2D u_texture;
varying vec2 v_texCoord;
varying vec4 v_color;
void main() {
    vec2 fromMiddle = v_texCoord - 0.5;
    gl_FragColor = texture2D(u_texture, v_texCoord) * v_color * step(dot(fromMiddle, fromMiddle), 0.25);
})");
    // The shader keeps points up to 0.5 from the middle: (0.5, 0) gives 0.25 and stays, a corner
    // gives 0.5 and goes. If each band had coordinates of its own from 0 to 1, every band would
    // show a small ellipse.
    ASSERT_TRUE(inscribed);
    scene().addChild(ColorLayer::create(kWhite));
    Sprite* sprite = scene().addChild(Sprite::create());
    sprite->setShader(inscribed);
    sprite->setScale(0.5F);
    sprite->setPosition(visibleSize().center());
    // Made here from a source, the same picture stays in one piece and serves as the model. The
    // shader was set earlier and has to outlast both changes of texture.
    sprite->setTexture(Texture::fromSource([] { return halvedPicture(kWidth, kHeight); }));
    ASSERT_TRUE(sprite->texture()->bands().empty());
    const Image whole = Stage::get().capture();

    const RefPtr<Texture> arrived = arrive(halvedPicture(kWidth, kHeight).encode(Image::Format::Png));
    ASSERT_FALSE(arrived->bands().empty()) << "it arrived to go into bands";
    sprite->setTexture(arrived);
    drawUntilSettled();
    finishWork();
    drawUntilSettled();
    EXPECT_EQ(largestDifference(Stage::get().capture(), whole), 0);
    screenshot("picture-through-a-shader");
}

TEST_F(PicturesTest, ATextureThatTakesOverTheStorageOfAnotherShowsItsOwnPixels) {
    const auto createTexture = [](Color4B color) {
        return Texture::fromSource([color] {
            Image image(2048, 2048);
            std::ranges::fill(image.pixels(), color);
            return image;
        });
    };
    // Exactly as many as the budget holds, so the white texture below has to push out the oldest,
    // earlier.front().
    std::vector<RefPtr<Texture>> earlier(Texture::kBudgetBytes / (std::size_t{4} * 2048 * 2048));
    std::ranges::generate(earlier, [&] { return createTexture(kRed); });

    Sprite* sprite = scene().addChild(Sprite::create(createTexture(kWhite)));
    EXPECT_THAT(pixelAt({10, 10}), IsColor(kWhite));
    // The sprite turns to the texture that gave way. It needs storage again, and must show its own
    // red and nothing left by the storage's last owner.
    sprite->setTexture(earlier.front());
    pixelAt({10, 10});
    finishWork();
    EXPECT_THAT(pixelAt({10, 10}), IsColor(kRed));
    EXPECT_LE(Texture::residentBytes(), Texture::kBudgetBytes);
}

TEST_F(PicturesTest, APictureLongOutOfSightHandsOnItsMemoryAndComesBackAsItWas) {
    constexpr Color3B kYellow{255, 255, 0};
    const auto show = [this](Color3B color, Vec2 position) {
        Sprite* sprite = scene().addChild(Sprite::create(Texture::fromEncoded(solidPicture(20, 20, color))));
        sprite->setPosition(position);
        return sprite;
    };
    Sprite* const hidden = show(kRed, {10, 10});
    show(kYellow, {50, 10});
    EXPECT_THAT(pixelAt({10, 10}), IsColor(kRed));
    hidden->setVisible(false);
    // Only moves the count of frames on, without drawing, so that the hidden picture counts as
    // long unused.
    for (int frame = 0; frame < 200; ++frame) {
        Texture::startFrame();
    }
    // Yellow went undrawn for those 200 frames too. Drawing it here makes it recent again, which
    // leaves red as the one to give up its memory.
    EXPECT_THAT(pixelAt({50, 10}), IsColor(kYellow));

    const std::size_t bytesBefore = Texture::residentBytes();
    show(kWhite, {90, 10});
    // The white picture has the same 20 × 20, so it can take over red's storage as it is and the
    // total does not move.
    EXPECT_EQ(Texture::residentBytes(), bytesBefore);

    hidden->setVisible(true);
    pixelAt({10, 10});
    finishWork();
    // All three are checked, because red must not get its storage back at the cost of a picture
    // that is on the screen.
    EXPECT_THAT(pixelAt({10, 10}), IsColor(kRed));
    EXPECT_THAT(pixelAt({50, 10}), IsColor(kYellow));
    EXPECT_THAT(pixelAt({90, 10}), IsColor(kWhite));
}

TEST_F(PicturesTest, ALargeArrivalTakesOverTheBandsOfOneLongOutOfSightAndShowsItsOwnPixels) {
    // Hides the helper of the fixture with the same name. This one also shows the picture, and
    // draws until all its bands are in.
    const auto arrive = [this](Color3B color) {
        RefPtr<Texture> texture;
        decodePicture(solidPicture(2048, 1024, color),
                      [&texture](DecodedPicture picture) { texture = std::move(picture.texture); });
        finishWork();
        Sprite* sprite = scene().addChild(Sprite::create(texture));
        sprite->setPosition(visibleSize().center());
        drawUntilSettled();
        return sprite;
    };
    Sprite* const hidden = arrive(kRed);
    EXPECT_THAT(pixelAt(visibleSize().center()), IsColor(kRed));
    hidden->setVisible(false);
    for (int frame = 0; frame < 200; ++frame) {
        Texture::startFrame();
    }

    const std::size_t madeBefore = Texture::bytesMadeInPlace();
    const std::size_t residentBefore = Texture::residentBytes();
    Sprite* const shown = arrive(kBlue);
    EXPECT_THAT(pixelAt(visibleSize().center()), IsColor(kBlue));
    // The blue picture takes 8 MiB, so a count that has not moved means that its pixels went into
    // bands that existed already.
    EXPECT_EQ(Texture::bytesMadeInPlace(), madeBefore) << "no fresh storage";
    EXPECT_EQ(Texture::residentBytes(), residentBefore);
    EXPECT_EQ(hidden->texture()->bands().size(), 0U) << "it gave its bands away";

    // Now the roles change: red has no bands left, so the first draw only asks for it, a worker
    // makes its pixels, and the frames after that bring it in.
    shown->setVisible(false);
    hidden->setVisible(true);
    pixelAt({0, 0});
    finishWork();
    drawUntilSettled();
    EXPECT_THAT(pixelAt(visibleSize().center()), IsColor(kRed));
}

}  // namespace
}  // namespace test
