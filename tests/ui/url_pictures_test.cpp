/*
 * Follows pictures from a test server through download, decoding on workers, the texture cache in
 * memory and the files on disk, until they appear inside a placeholder. UrlPictureTest counts
 * shown pictures and keeps the last downloaded bytes, while its file lists reveal what was stored.
 * Many tests stop part-way with runUntil() or a held reply to look at a state between two steps,
 * then let the rest finish. Removing a texture from the cache while its file stays stands for a
 * restart. The later tests cover SpriteUrl, a sprite that loads itself and reports once to its
 * listener.
 */
#include <filesystem>
#include <optional>

#include "engine/base/workers.h"
#include "engine/graphics/texture_cache.h"
#include "engine/net/http_client.h"
#include "engine/scene/layer.h"
#include "engine/storage/files.h"
#include "support/app_test.h"
#include "ui/elements.h"
#include "ui/node_utils.h"
#include "ui/sprite_url.h"

namespace test {
using namespace engine;
using namespace velunar;
using testing::AllOf;
using testing::ElementsAre;
using testing::Eq;
using testing::Gt;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Lt;
using testing::Matcher;
using testing::SizeIs;
using testing::StartsWith;

namespace {

constexpr Color3B kRed{255, 0, 0};
constexpr Color3B kBlue{0, 0, 255};
constexpr Vec2 kMiddle{400, 400};

// Null means that no picture has been put into the placeholder yet: dynamic_cast passes on the
// null of a missing child. Tests use this to tell waiting from shown.
Texture* textureOf(const Node* placeholder) {
    const auto* picture = dynamic_cast<const Sprite*>(placeholder->childByName("downloaded_sprite"));
    return picture ? picture->texture() : nullptr;
}

/// Red on the left, and on the right a green that nobody is to see.
std::string halfTransparentPicture() {
    Image picture(100, 100);
    for (int y = 0; y < 100; ++y) {
        std::ranges::fill(picture.row(y).first(50), Color4B(kRed));
        // The colour stays in the data under alpha 0, so a step that drops alpha, as JPEG does,
        // would bring the green into view.
        std::ranges::fill(picture.row(y).subspan(50), Color4B(0, 255, 0, 0));
    }
    return picture.encode(Image::Format::Png);
}

/// Decoders ignore what follows the end of a picture.
std::string pictureThatMentionsHtml() {
    return solidPicture(20, 10, kRed) + "<html>";
}

class UrlPictureTest : public AppTest {
protected:
    // Gives the pixels that no picture covers a known colour, so a test can check for black where
    // nothing should be drawn.
    UrlPictureTest() { scene().addChild(ColorLayer::create(kBlack)); }

    // The place is 100 x 100 around kMiddle and so covers 350 to 450 both ways. The callbacks
    // write to the fixture, not to the placeholder, so a picture is counted even if its
    // placeholder has left the scene.
    Sprite* show(const std::string& path, Vec2 anchor = anchor::kCenter) {
        Sprite* placeholder = NodeUtils::getSpriteFromURL(
            server.url(path), {100, 100}, [this](Sprite*) { ++picturesShown; }, anchor,
            [this](const char* bytes, std::size_t length) { downloaded.assign(bytes, length); });
        return addAt(scene(), placeholder, anchor::kCenter, kMiddle);
    }

    /// Downloads the picture and forgets its texture, as a restart does.
    void downloadInEarlierRun(const std::string& path) {
        show(path);
        finishRequests();
        // Just the copy in memory goes; the file on disk stays, so the next show() of this path
        // has to start from there.
        TextureCache::get().remove(server.url(path));
        picturesShown = 0;
        server.forgetRequests();
    }

    static std::vector<std::string> filesIn(const std::string& folder) {
        std::vector<std::string> paths;
        std::error_code missing;
        // With an error code, a folder that does not exist gives an empty loop instead of an
        // exception, so "nothing stored" and "no folder" look alike to the tests. The order of
        // entries is unspecified.
        for (const auto& entry : std::filesystem::directory_iterator(dataPath(folder), missing)) {
            paths.push_back(entry.path());
        }
        return paths;
    }
    static std::vector<std::string> cacheFiles() { return filesIn("pics_cache"); }
    static std::vector<std::string> keptDownloads() { return filesIn("kept_downloads"); }

    int picturesShown = 0;
    std::string downloaded;
};

TEST_F(UrlPictureTest, ADownloadIsFittedIntoItsPlaceholderAndThenComesFromMemory) {
    const std::string bytes = solidPicture(200, 100, kRed);
    server.reply("wide.png", bytes);
    const Sprite* placeholder = show("wide.png", anchor::kTop);
    EXPECT_EQ(HttpClient::getInstance()->timeouts().read, 15);
    finishRequests();

    // The longer side decides: 200 points shrink to just under 100, which leaves a strip about 50
    // high. With the top anchor it fills the upper half of the place, so a point 5 below the
    // middle is still black.
    EXPECT_FLOAT_EQ(placeholder->childByName("downloaded_sprite")->scale().x, 100 / 200.01);
    EXPECT_THAT(pixelAt(kMiddle + Vec2{45, 45}), IsColor(kRed));
    EXPECT_THAT(pixelAt(kMiddle - Vec2{0, 5}), IsColor(kBlack));
    EXPECT_EQ(downloaded, bytes);

    show("wide.png");
    // Counted before any request could finish, so a picture found in memory is reported within the
    // call itself.
    EXPECT_EQ(picturesShown, 2);
    finishRequests();
    EXPECT_THAT(server.requests(), SizeIs(1));
}

TEST_F(UrlPictureTest, OnlyAddressesOfPngAndJpgFilesAreKeptOnDisk) {
    server.reply("cover", solidPicture(10, 10, kRed));
    // The ending is matched without regard to case or to a query after it. Both addresses get the
    // same reply, yet the files begin with different signatures, so the address chooses the format
    // in which a picture is stored.
    for (const auto& [path, signature] : {std::pair{"cover.PNG", "\x89PNG"}, {"cover.jpg?v=2", "\xFF\xD8"}}) {
        downloadInEarlierRun(path);
        ASSERT_THAT(cacheFiles(), SizeIs(1)) << path;
        EXPECT_THAT(*files::read(cacheFiles().front()), StartsWith(signature));
        show(path);
        finishRequests();
        EXPECT_EQ(picturesShown, 1) << path;
        EXPECT_THAT(server.requests(), IsEmpty()) << path;
        // Leaves the folder empty, so that the next round again finds exactly one file.
        files::remove(cacheFiles().front());
    }
    picturesShown = 0;
    // Shown like the others, but this spelling of the ending is not among those kept on disk.
    show("cover.jpeg");
    finishRequests();
    EXPECT_EQ(picturesShown, 1);
    EXPECT_THAT(cacheFiles(), IsEmpty());
}

TEST_F(UrlPictureTest, WorkersDecodeAndStoreADownloadAndMemoryKeepsItAtTheSizeItIsShown) {
    server.reply("still.png", solidPicture(400, 300, kRed));
    const Sprite* placeholder = show("still.png");
    // Stops as soon as the reply is in, before the worker's result can be taken over; the two
    // checks that follow hold just in this gap.
    runUntil([] { return HttpClient::getInstance()->isIdle(); });
    EXPECT_FALSE(textureOf(placeholder)) << "decoded in the frame of the reply";
    EXPECT_FALSE(Workers::isIdle());

    finishRequests();
    const Texture* texture = textureOf(placeholder);
    ASSERT_TRUE(texture);
    EXPECT_THAT(pixelAt(kMiddle), IsColor(kRed));
    // The texture still reports the picture's own 400 x 300 as its size, while its pixels are
    // reduced by 4 to fit the 100 x 100 place. The file on disk keeps the full width.
    EXPECT_THAT(texture->size(), IsSize({400, 300}));
    EXPECT_THAT(texture->pixelSize(), IsSize({100, 75}));
    ASSERT_THAT(cacheFiles(), SizeIs(1));
    EXPECT_EQ(Image::decode(*files::read(cacheFiles().front()))->width(), 400);
    EXPECT_THAT(server.requests(), SizeIs(1));
}

TEST_F(UrlPictureTest, LargePicturesThatWaitToBeStoredHoldNoCopiesOfTheirPixels) {
    constexpr int kSide = 4096;
    // 4 * 4096 * 4096 is 64 MiB, so eight pictures held unpacked would take 512 MiB, against the
    // 128 MiB allowed below.
    constexpr std::size_t kPixelBytes = std::size_t{4} * kSide * kSide;
    constexpr int kPictures = 8;
    server.reply(".png", solidPicture(kSide, kSide, kRed));
    // Taken after the reply has been set up, so the encoded body held by the server does not count
    // as growth.
    const std::size_t before = allocatedBytes();
    for (int index = 0; index < kPictures; ++index) {
        show("still" + std::to_string(index) + ".png");
    }
    // Ends when the last picture is shown, not when the work is done, so memory is measured while
    // pictures may still be waiting to be stored.
    runUntil([this] { return picturesShown == kPictures; });
    EXPECT_LT(allocatedBytes(), before + 2 * kPixelBytes) << "in places of 100 x 100 points";

    finishWork();
    ASSERT_THAT(cacheFiles(), SizeIs(kPictures));
    const std::optional<Image> stored = Image::decode(*files::read(cacheFiles().front()));
    ASSERT_TRUE(stored);
    // The far corner shows that the file holds the whole picture at full size, though a reduced
    // one was on screen.
    EXPECT_EQ(stored->at(kSide - 1, kSide - 1), Color4B(kRed));
}

TEST_F(UrlPictureTest, ASmallPictureShowsWhileALargeOneIsBeingStored) {
    // As a picture, which the server does not compress, as a static server would not.
    server.replyWith("large.png", {.body = solidPicture(4096, 4096, kRed), .contentType = "image/png"});
    server.reply("small.png", solidPicture(40, 40, kBlue));
    show("large.png");
    // Once the large picture is shown, what remains of its work is the storing, and the small one
    // is requested into exactly that time.
    runUntil([this] { return picturesShown == 1; });
    show("small.png");
    runUntil([this] { return picturesShown == 2; });
    // An empty folder proves the overlap: had the large file been finished by now, the small
    // picture could have waited for it unnoticed.
    EXPECT_THAT(cacheFiles(), IsEmpty()) << "the small one waited for the large one to be stored";

    finishWork();
    EXPECT_THAT(cacheFiles(), SizeIs(2));
}

TEST_F(UrlPictureTest, AWorkerReadsThePictureFromTheDiskAgainForALargerPlace) {
    server.reply("still.png", solidPicture(400, 300, kRed));
    downloadInEarlierRun("still.png");
    const Sprite* placeholder = show("still.png");
    // Reading from disk is left to a worker, so unlike a hit in memory it does not report within
    // the call. The show() further down finds the texture in memory and does.
    EXPECT_EQ(picturesShown, 0);
    EXPECT_FALSE(Workers::isIdle());
    finishRequests();
    EXPECT_EQ(picturesShown, 1);
    show("still.png");
    EXPECT_EQ(picturesShown, 2);

    // The 100 x 75 pixels in memory are too few for a place of 400 x 400, so the file is read
    // again. The first placeholder keeps its small texture, and no request is made.
    const Sprite* large = addAt(scene(), NodeUtils::getSpriteFromURL(server.url("still.png"), {400, 400}),
                                anchor::kCenter, kMiddle);
    EXPECT_FALSE(textureOf(large));
    finishRequests();
    ASSERT_TRUE(textureOf(large));
    EXPECT_THAT(textureOf(large)->pixelSize(), IsSize({400, 300}));
    EXPECT_THAT(textureOf(placeholder)->pixelSize(), IsSize({100, 75}));
    EXPECT_THAT(server.requests(), IsEmpty());
}

TEST_F(UrlPictureTest, AScreenThatLeavesBeforeItsPictureArrivesIsNotTouched) {
    server.reply(".png", solidPicture(400, 300, kRed));
    // The screen leaves at two different moments: while the reply is still held back, and after it
    // has arrived but before its decoding is over.
    for (const bool leavesWhileDecoding : {false, true}) {
        const std::string path = leavesWhileDecoding ? "decoding.png" : "downloading.png";
        server.hold(path);
        const WeakPtr<Node> screen = scene().addChild(make<Node>());
        const WeakPtr<Sprite> placeholder = screen.get()->addChild(
            NodeUtils::getSpriteFromURL(server.url(path), {100, 100},
                                        whileAlive(screen.get(), [](Sprite*) { ADD_FAILURE() << "told"; })));
        awaitRequests(path);
        if (leavesWhileDecoding) {
            server.release(path);
            runUntil([] { return HttpClient::getInstance()->isIdle(); });
            // Makes sure that decoding is still going on; otherwise this round would test a
            // picture that was already finished.
            EXPECT_FALSE(Workers::isIdle());
        }
        screen.get()->removeFromParent();
        // The removed screen is expected to be gone after one more frame, so nothing in the
        // pending download may keep it alive.
        runFrame();
        EXPECT_FALSE(screen) << path;

        server.release(path);
        finishWork();
        EXPECT_FALSE(placeholder) << path;
    }
    // Both downloads are stored although nobody was left to show them, so a later visit can use
    // the files.
    EXPECT_THAT(cacheFiles(), SizeIs(2));
}

// A side of 100 fits the place unreduced and keeps no bytes in memory; a side of 400 is reduced
// and keeps a packed copy smaller than its download.
TEST_F(UrlPictureTest, APictureThatGaveUpItsPixelsGetsThemFromTheDiskOrFromItsReducedCopy) {
    // Had a reduced one decoded its file again, a large picture would hold up the frame that draws it.
    for (const int side : {100, 400}) {
        const std::string path = "cover" + std::to_string(side) + ".png";
        server.reply(path, solidPicture(side, side, kRed));
        Sprite* placeholder = show(path);
        finishRequests();
        EXPECT_THAT(pixelAt(kMiddle), IsColor(kRed));
        const Matcher<std::size_t> kept =
            side > 100 ? Matcher<std::size_t>(AllOf(Gt(0U), Lt(downloaded.size()))) : Eq(0U);
        EXPECT_THAT(textureOf(placeholder)->keptBytes(), kept) << side;

        // Swapping the file for a blue one reveals the source of the rebuilt pixels: blue means
        // that the disk was read, red that the kept copy was used.
        files::write(cacheFiles().at(0), solidPicture(side, side, kBlue));
        fillTheTextureBudget();
        // Called for its drawing, not its result: drawing the picture asks for the lost pixels,
        // finishWork() lets them arrive, and the next read checks them.
        pixelAt(kMiddle);
        finishWork();
        EXPECT_THAT(pixelAt(kMiddle), IsColor(side > 100 ? kRed : kBlue)) << side;
        files::remove(cacheFiles().at(0));
        placeholder->removeFromParent();
    }
    // One request for each side, so neither rebuild went back to the server.
    EXPECT_THAT(server.requests(), SizeIs(2));
}

TEST_F(UrlPictureTest, ATransparentPictureRebuildsAsItWasWhateverItsAddressSays) {
    // Lies over the black layer, so the transparent half must show white; black or green there
    // would mean that something else was drawn.
    scene().addChild(ColorLayer::create(kWhite));
    for (const char* path : {"half.png", "half.jpg"}) {
        SCOPED_TRACE(path);
        server.reply(path, halfTransparentPicture());
        Sprite* placeholder = show(path);
        finishWork();
        // The halves meet at the middle, so 25 points to either side is well within each. The same
        // check runs before and after the rebuild, and both times it must match exactly.
        const auto expectAsDownloaded = [this] {
            EXPECT_THAT(pixelAt(kMiddle - Vec2{25, 0}), IsColor(kRed, 0));
            EXPECT_THAT(pixelAt(kMiddle + Vec2{25, 0}), IsColor(kWhite, 0));
        };
        expectAsDownloaded();
        ASSERT_THAT(cacheFiles(), SizeIs(1));
        EXPECT_EQ(textureOf(placeholder)->keptBytes(), 0U) << "the download is kept in memory";

        fillTheTextureBudget();
        pixelAt(kMiddle);
        finishWork();
        expectAsDownloaded();
        placeholder->removeFromParent();
        files::remove(cacheFiles().at(0));
    }
}

TEST_F(UrlPictureTest, AKeptDownloadThatWasChangedOrRemovedRebuildsNothingAndGoesWithItsPicture) {
    const std::string download = halfTransparentPicture();
    // Decoders ignore what follows the end of a picture, so another one can take up as many bytes.
    std::string asLong = solidPicture(100, 100, kBlue);
    // Guards the padding below: if the blue picture were longer, resize() would cut it short, and
    // it would fail as a damaged file instead of as a different picture.
    ASSERT_LT(asLong.size(), download.size());
    // With equal lengths a comparison of file sizes cannot tell the two apart, so the change has
    // to be noticed by content.
    asLong.resize(download.size(), '.');
    const struct {
        const char* name;
        std::optional<std::string> replacement;  // none removes it
    } cases[] = {{"removed", std::nullopt},
                 {"changed", solidPicture(100, 100, kBlue)},
                 {"changed to another picture as long", asLong}};
    for (const auto& [name, replacement] : cases) {
        SCOPED_TRACE(name);
        server.reply("half.jpg", download);
        Sprite* placeholder = show("half.jpg");
        finishWork();
        ASSERT_THAT(keptDownloads(), SizeIs(1));
        if (replacement) {
            files::write(keptDownloads().front(), *replacement);
        } else {
            files::remove(keptDownloads().front());
        }

        fillTheTextureBudget();
        pixelAt(kMiddle);
        finishWork();
        // The left half is the telling one: red would mean that the old pixels survived, blue that
        // the replacement was accepted. Black is the bare background.
        EXPECT_THAT(pixelAt(kMiddle - Vec2{25, 0}), IsColor(kBlack));
        EXPECT_THAT(pixelAt(kMiddle + Vec2{25, 0}), IsColor(kBlack));

        placeholder->removeFromParent();
        // The cache holds the texture too, so the kept file can go after both the placeholder and
        // this entry have let go of it.
        TextureCache::get().remove(server.url("half.jpg"));
        runFrame();
        EXPECT_THAT(keptDownloads(), IsEmpty());
        files::remove(cacheFiles().at(0));
    }
}

TEST_F(UrlPictureTest, ADamagedCacheFileIsDeletedAndTheNextCallDownloads) {
    server.reply("cover.png", solidPicture(10, 10, kRed));
    downloadInEarlierRun("cover.png");
    // The ending still matches, so the file is tried and found to be unreadable just when it is
    // decoded.
    files::write(cacheFiles().at(0), "half a picture");

    show("cover.png");
    finishRequests();
    // This call neither shows a picture nor falls back to the server; it clears away the bad file,
    // which opens the way for the next call to download.
    EXPECT_EQ(picturesShown, 0);
    EXPECT_THAT(cacheFiles(), IsEmpty());

    show("cover.png");
    finishRequests();
    EXPECT_EQ(picturesShown, 1);
}

TEST_F(UrlPictureTest, AFailureShowsNothingAndLetsGoOfThePlaceholderAndTheCallback) {
    struct Case {
        int status;
        std::string body;
        std::string logLine;
    };
    // The first body is a perfectly good picture, so the status alone must reject it. The other
    // two arrive with status 200 and have to be recognised by their content.
    for (const Case& failure :
         {Case{404, solidPicture(4, 4, kRed), "not downloaded!"},
          Case{200, "<html>Sorry</html>", "found <html>"}, Case{200, "noise", "is corrupted"}}) {
        server.reply("cover.png", failure.body, failure.status);
        // The callback holds a second reference to this node. A count of 1 at the end shows that
        // the callback was destroyed, not merely left uncalled.
        const RefPtr<Node> screen = makeRef<Node>();
        // The placeholder is never added to a scene, so after the failure nothing may go on
        // holding it.
        const WeakPtr<Sprite> placeholder = NodeUtils::getSpriteFromURL(
            server.url("cover.png"), {10, 10}, [screen](Sprite*) { ADD_FAILURE() << "called back"; });
        finishRequests();
        runFrame();

        EXPECT_THAT(logText(), HasSubstr(failure.logLine));
        EXPECT_FALSE(placeholder);
        EXPECT_EQ(screen->referenceCount(), 1);
    }
    EXPECT_THAT(cacheFiles(), IsEmpty());
}

TEST_F(UrlPictureTest, APictureIsShownThoughItMentionsHtmlAndTheCacheFolderCannotBeMade) {
    // An ordinary file under the folder's name keeps the folder from being created, so storing
    // fails while showing must not.
    files::write(dataPath("pics_cache"), "a file is in the way");
    server.reply("cover.png", pictureThatMentionsHtml());
    show("cover.png");
    finishRequests();

    EXPECT_THAT(pixelAt(kMiddle), IsColor(kRed));
    EXPECT_THAT(logText(), HasSubstr("cannot create dir"));
}

TEST_F(UrlPictureTest, ASlowPictureHoldsUpNoOther) {
    server.reply(".png", solidPicture(10, 10, kRed));
    server.hold("slow.png");
    // Out of the scene at once, but its download goes on and is still counted, which is why the
    // total at the end is 2.
    show("slow.png")->removeFromParent();
    show("quick.png");
    runUntil([&] { return picturesShown == 1; });

    server.release("slow.png");
    finishRequests();
    EXPECT_EQ(picturesShown, 2);
}

TEST_F(UrlPictureTest, WithoutTheCacheThePictureIsFetchedAgainAndReplacesTheOneInMemory) {
    // The second round asks for the same address again. Seeing blue means that the red texture in
    // memory was passed over.
    for (const Color3B color : {kRed, kBlue}) {
        server.reply("cover.png", solidPicture(10, 10, color));
        Sprite* picture =
            NodeUtils::getSpriteFromURL_no_cache(server.url("cover.png"), {50, 50}, anchor::kCenter);
        addAt(scene(), picture, anchor::kCenter, kMiddle);
        finishRequests();
        EXPECT_THAT(pixelAt(kMiddle), IsColor(color));
    }
    show("cover.png");
    // 40 points from the middle is outside the earlier 50 x 50 places, so the blue here belongs to
    // the new 100 x 100 one. It is read without finishing any request, so it came from memory.
    EXPECT_THAT(pixelAt(kMiddle + Vec2{40, 40}), IsColor(kBlue));
    EXPECT_THAT(cacheFiles(), IsEmpty());
}

TEST_F(UrlPictureTest, AnAvatarIsRoundWhateverTheShapeOfThePhoto) {
    server.reply("static/userphoto/12-75.jpg", solidPicture(75, 75, kRed, Image::Format::Jpeg));
    server.reply("static/userphoto/12-200.jpg", solidPicture(200, 100, kBlue, Image::Format::Jpeg));
    const Vec2 square{200, 400};
    const Vec2 wide{600, 400};
    addAt(scene(), NodeUtils::getUserAvatar("12", 100, false), anchor::kCenter, square);
    addAt(scene(), NodeUtils::getUserAvatar("12", 200, true), anchor::kCenter, wide);
    addAt(scene(), NodeUtils::createCircleAvatar("ZudedeVuvorodVelunar/preview.jpg", 200), anchor::kCenter,
          {1000, 400});
    finishRequests();
    screenshot("avatars");

    for (const auto& [center, color] : {std::pair{square, kRed}, {wide, kBlue}}) {
        // The circle has a radius of about 100. The diagonal point 68, -68 is 96 from the centre
        // and inside; -74, 74 is 105 away and outside, though it would lie within an uncut square.
        // The wide photo has to reach the top of the circle as well, so it may not be shrunk to
        // leave bars.
        for (const Vec2 inside : {Vec2{0, 97}, {-97, 0}, {68, -68}}) {
            EXPECT_THAT(pixelAt(center + inside), IsColor(color));
        }
        for (const Vec2 outside : {Vec2{103, 0}, {-74, 74}}) {
            EXPECT_THAT(pixelAt(center + outside), IsColor(kBlack));
        }
    }
}

TEST_F(UrlPictureTest, AnAvatarCutShortIsKeptNowhereAndAfterARestartTheWholeOneIsShown) {
    const std::string photoPath = "static/userphoto/12-200.jpg";
    const std::string photo = solidPicture(200, 200, kRed, Image::Format::Jpeg);
    // Half of a JPEG still starts with a valid header, so the damage shows up just while the rows
    // are being decoded.
    server.reply(photoPath, photo.substr(0, photo.size() / 2));
    Node* avatar = addAt(scene(), NodeUtils::getUserAvatar("12", 100, true), anchor::kCenter, kMiddle);
    finishRequests();
    EXPECT_THAT(pixelAt(kMiddle), IsColor(kBlack));
    EXPECT_FALSE(TextureCache::get().find(server.url(photoPath)));
    EXPECT_THAT(cacheFiles(), IsEmpty());

    avatar->removeFromParent();
    server.reply(photoPath, photo);
    addAt(scene(), NodeUtils::getUserAvatar("12", 100, true), anchor::kCenter, kMiddle);
    finishRequests();
    // Points from top to bottom, because a photo cut short would lack its lower rows.
    for (const Vec2 inside : {Vec2{0, 90}, {0, 0}, {0, -90}}) {
        EXPECT_THAT(pixelAt(kMiddle + inside), IsColor(kRed));
    }
    // The second request proves that the broken photo was not remembered under its address.
    EXPECT_THAT(server.requests(), SizeIs(2));
}

/// Owns a sprite and notes what it is told of it.
struct Tile : Node {
    void load(const std::string& url) { poster->initWithUrl(url, this, &Tile::onPoster); }
    void onPoster(SpriteUrl* sprite) { heard.emplace_back(sprite->isLoaded() ? "loaded" : "failed"); }

    // Becomes a child while the tile is being built, so the node tree owns it and a plain pointer
    // is enough.
    SpriteUrl* poster = addChild(SpriteUrl::create());
    std::vector<std::string> heard;
};

using SpriteUrlTest = EngineTest;

TEST_F(SpriteUrlTest, LoadsOnceWithBlanksEscapedAndFitsItsLongerSide) {
    server.reply("my%20poster.png", solidPicture(40, 80, kRed));
    Tile* tile = scene().addChild(make<Tile>());
    tile->poster->setSize({100, 20});
    tile->load(server.url("my poster.png"));
    finishRequests();
    EXPECT_THAT(tile->heard, ElementsAre("loaded"));
    // The height of 80 is the longer side and is fitted to 20, a scale of 0.25 that makes the
    // width 10. The 100 given for the width plays no part.
    EXPECT_THAT(tile->poster->scaledSize(), IsSize({10, 20}));
    // The texture is filed under the escaped address, so a lookup with a plain blank would be for
    // another key.
    EXPECT_EQ(tile->poster->texture(), TextureCache::get().find(server.url("my%20poster.png")));

    Tile* second = make<Tile>();
    second->load(server.url("my poster.png"));
    // No requests are finished in between: the second tile finds the texture in memory and hears
    // of it before load() returns.
    EXPECT_THAT(second->heard, ElementsAre("loaded"));
    EXPECT_FALSE(SpriteUrl::create("", second, &Tile::onPoster));
}

TEST_F(SpriteUrlTest, ReportsEachKindOfReplyAndThenLetsGoOfItsListener) {
    struct Case {
        const char* path;
        int status;
        std::string body;
        std::vector<bool> reports;
    };
    // A wrong status, a page and noise each report a failure. The last body is a real picture with
    // "<html>" after its end, and it must count as loaded.
    for (const Case& each :
         {Case{"missing", 404, "", {false}}, Case{"page", 200, "<!doctype html>", {false}},
          Case{"noise", 200, "noise", {false}}, Case{"odd", 200, pictureThatMentionsHtml(), {true}}}) {
        server.reply(each.path, each.body, each.status);
        const auto reports = std::make_shared<std::vector<bool>>();
        scene()
            .addChild(SpriteUrl::create())
            ->initWithUrl(server.url(each.path),
                          [reports](SpriteUrl* sprite) { reports->push_back(sprite->isLoaded()); });
        finishRequests();
        EXPECT_EQ(*reports, each.reports) << each.path;
        // The listener holds its own share of the vector, so a count of 1 means that it was
        // released after its single report.
        EXPECT_EQ(reports.use_count(), 1) << each.path;
    }
}

TEST_F(SpriteUrlTest, ALateReplyReachesNeitherASpriteThatIsGoneNorOneThatMovedOn) {
    server.reply("old.png", solidPicture(4, 4, kRed));
    server.reply("new.png", solidPicture(8, 8, kBlue));
    server.hold("old.png");
    // Nothing keeps this sprite, so it is gone before the held reply is let through, and its
    // listener must stay silent.
    SpriteUrl::create()->initWithUrl(server.url("old.png"),
                                     [](SpriteUrl*) { ADD_FAILURE() << "called back"; });
    Tile* tile = scene().addChild(make<Tile>());
    tile->load(server.url("old.png"));
    // Replaces the load begun just before, whose reply is still held back; from here on the old
    // address must have no effect on this sprite.
    tile->load(server.url("new.png"));
    runUntil([&] { return tile->poster->isLoaded(); });

    server.release("old.png");
    finishRequests();
    // The late picture is 4 x 4, so a size of 8 x 8 shows that it did not overwrite the newer one.
    EXPECT_THAT(tile->poster->contentSize(), IsSize({8, 8}));
}

}  // namespace
}  // namespace test
