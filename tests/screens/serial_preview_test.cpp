/*
 * Checks a single title tile: its marks, where its poster comes from, and the page that a tap
 * opens. show() puts a tile on a blank scene and waits for its work, while tests about the time
 * before that add the tile themselves. Posters pass through three places, the textures in memory,
 * the files on disk and the server, and tests empty or damage one of them to see which is used
 * next. A texture is found by the address if it was downloaded and by the file path if it was read
 * from disk.
 */
#include <filesystem>

#include "catalogue/title_strings.h"
#include "core/image_cache.h"
#include "engine/graphics/texture_cache.h"
#include "engine/storage/files.h"
#include "screens/grid_test.h"
#include "screens/poster.h"
#include "support/picture_samples.h"
#include "ui/node_utils.h"

namespace test {
namespace {
using namespace engine;
using namespace velunar;
using namespace testing;

constexpr Color3B kPosterColor{200, 40, 40};

class TileTest : public GridTest {
protected:
    TileTest() : GridTest(kPhone) {
        SceneManager::loadScene(SceneType::StartEmpty);
        server.reply("poster", solidPicture(30, 45, kPosterColor, Image::Format::Jpeg));
    }

    /// In place of the tile before.
    SerialPreview* show(const PreviewInfo& title) {
        // Loading the blank scene again removes the tile before it, so searches on screen find
        // only the new one.
        SceneManager::loadScene(SceneType::StartEmpty);
        tile = SceneManager::getCurrLayer()->addChild(SerialPreview::create(300, title));
        finishWork();
        return tile;
    }

    Color3B posterColor() const { return pixelAt(tile->worldBox().center()); }

    PreviewInfo film = titleNamed(1, "Night Train", "Ночной поезд");
    // Made from film and therefore declared after it, as members are initialised in the order of
    // their declaration. Later changes to film do not alter it.
    const std::string posterUrl = VelunarStringUtils::getPosterUrl(film);
    RefPtr<SerialPreview> tile;
};

TEST_F(TileTest, ShowsTheMarksOfItsTitle) {
    film.rating = 7.46F;
    film.accent = 2;
    film.age_limit = 15;
    show(film);
    // The rating 7.46 is rounded to 7.5. An age limit of 15 gets no label, while 16 and 18 do,
    // each in its own colour.
    EXPECT_THAT(shownTexts(), UnorderedElementsAre("Night Train", "ФИЛЬМ", "7.5"));
    EXPECT_TRUE(findPicture("ZudedeVuvorodVelunar/preview_res/flag_us.png"));

    film.age_limit = 16;
    show(film);
    EXPECT_EQ(findText("16+")->color(), (Color3B{51, 51, 51}));

    film.age_limit = 18;
    // The tile takes the name that fits the current order of the catalogue, so the Russian title
    // appears here with no change to the title itself.
    catalogue.current_filter.sort = FilterSort::RussianDescending;
    show(film);
    EXPECT_EQ(findText("18+")->color(), (Color3B{209, 4, 24}));
    EXPECT_TRUE(findText("Ночной поезд"));
}

TEST_F(TileTest, LightsAsManyBarsAsTheTitleIsDifficult) {
    constexpr Color3B unlit{214, 214, 214}, green{121, 193, 119}, amber{255, 181, 52}, red{222, 92, 92};
    const std::vector<Color3B> barsByDifficulty[] = {
        {unlit, unlit, unlit}, {green, unlit, unlit}, {amber, amber, unlit}, {red, red, red}};
    for (const std::vector<Color3B>& expected : barsByDifficulty) {
        const float y = show(film)->height() - 450 + 22;
        EXPECT_THAT((std::vector{pixelAt({23, y}), pixelAt({41, y}), pixelAt({59, y})}), expected);
        // Goes up by one each round, so the rows above stand for the initial difficulty and the
        // three that follow it.
        ++film.difficulty;
    }
}

TEST_F(TileTest, APosterIsDownloadedOnceAndComesFromTheDiskInALaterRun) {
    show(film);
    EXPECT_THAT(posterColor(), IsColor(kPosterColor));

    // With the texture gone the poster can come only from the file or the server. The count of one
    // request shows that it was the file.
    TextureCache::get().remove(posterUrl);
    show(film);
    EXPECT_THAT(posterColor(), IsColor(kPosterColor));
    EXPECT_THAT(server.requestsTo("poster"), SizeIs(1));
}

TEST_F(TileTest, ADownloadedPosterKeepsNoBytesInMemoryAndRebuildsExactlyAsItWas) {
    // Stripes lose detail in a JPEG, so a poster rebuilt from its stored copy would look different.
    Image stripes(30, 45);
    for (int y = 0; y < 45; ++y) {
        for (int x = 0; x < 30; ++x) {
            // Makes a chequered pattern of cells 3 wide and 5 high. Pixel (0, 0) gives 0 and the
            // poster's colour, (3, 0) gives 1 and green, (3, 5) gives 2 and the poster's colour
            // again.
            stripes.row(y)[x] = (x / 3 + y / 5) % 2 == 0 ? Color4B(kPosterColor) : Color4B(20, 200, 90, 255);
        }
    }
    server.reply("poster", stripes.encode(Image::Format::Jpeg));
    show(film);
    const Texture* texture = TextureCache::get().find(posterUrl);
    ASSERT_TRUE(texture);
    // No copy of the picture stays beside the texture, so a rebuild has to fetch the data from
    // elsewhere.
    EXPECT_EQ(texture->keptBytes(), 0U);
    const auto shown = [this] {
        std::vector<Color3B> colors;
        const Rect box = tile->worldBox();
        for (float x = box.left(); x < box.right(); x += 7) {
            colors.push_back(pixelAt({x, box.center().y}));
        }
        return colors;
    };
    const std::vector<Color3B> asDownloaded = shown();

    // Uses up the room for textures, so that the poster's has to give way. The first call of
    // shown() draws the tile and so asks for the poster again, finishWork() lets it load, and the
    // second call reads the colours to compare.
    fillTheTextureBudget();
    shown();
    finishWork();
    EXPECT_EQ(shown(), asDownloaded);
}

TEST_F(TileTest, AStoredPosterIsReadByAWorkerForNoMorePixelsThanItShows) {
    const std::string path = ImageCache::getImagePath(posterUrl);
    // The folder has to be there before the file can be written, as no download has made it yet.
    ASSERT_TRUE(files::createDirectory(dataPath("image_cache")) &&
                files::write(path, solidPicture(1200, 1800, kPosterColor)));
    SceneManager::loadScene(SceneType::StartEmpty);
    // Doesn't use show(), which would wait for the worker. The check below has to come before any
    // work is finished.
    tile = SceneManager::getCurrLayer()->addChild(SerialPreview::create(300, film));
    EXPECT_FALSE(TextureCache::get().find(path)) << "read on the UI thread";

    finishWork();
    EXPECT_THAT(posterColor(), IsColor(kPosterColor));
    const Texture* texture = TextureCache::get().find(path);
    ASSERT_TRUE(texture);
    // The file is 1200 pixels wide, and the texture may be no wider than the poster on screen, so
    // the picture is reduced while it is loaded.
    EXPECT_LE(texture->pixelSize().width, find<Poster>()->width());
    EXPECT_THAT(server.requestsTo("poster"), IsEmpty());
}

TEST_F(TileTest, APosterWhosePictureWasTakenAwayMeanwhileLetsItsDownloadGo) {
    server.hold("poster");
    tile = SceneManager::getCurrLayer()->addChild(SerialPreview::create(300, film));
    // Waits until the request has gone out. The reply is held, so the node that it is meant for
    // can be taken away first.
    runUntil([&] { return !server.requestsTo("poster").empty(); });
    find<Poster>()->removeAllChildren();
    server.release("poster");
    finishWork();
    // The late reply must neither fail on the missing node nor put a new one in its place.
    EXPECT_THAT(find<Poster>()->children(), IsEmpty());
}

TEST_F(TileTest, ADamagedPosterFileIsReplaced) {
    const std::string path = ImageCache::getImagePath(posterUrl);
    ASSERT_TRUE(files::createDirectory(dataPath("image_cache")) && files::write(path, "damaged"));
    server.reply("poster", "<html>Not found</html>", 404);
    show(film);
    // Neither the file nor the reply gives a picture, so the poster stays black. The damaged file
    // is deleted all the same, so that it isn't tried again.
    EXPECT_THAT(posterColor(), IsColor(kBlack));
    EXPECT_FALSE(files::exists(path));

    // The first half of the test has removed the file, so it has to be damaged once more before
    // the server sends a proper picture.
    ASSERT_TRUE(files::write(path, "damaged"));
    server.reply("poster", solidPicture(30, 45, kPosterColor));
    show(film);
    EXPECT_THAT(posterColor(), IsColor(kPosterColor));
    EXPECT_TRUE(Image::decode(files::read(path).value_or("")));
}

TEST_F(TileTest, APosterCutShortIsKeptNowhereAndAfterARestartTheWholeOneIsShown) {
    const std::string poster = solidPicture(300, 450, kPosterColor, Image::Format::Jpeg);
    // Half of a JPEG still has a valid beginning. It must be kept neither as a texture nor as a
    // file, or the incomplete poster would come back later.
    server.reply("poster", poster.substr(0, poster.size() / 2));
    show(film);
    EXPECT_THAT(posterColor(), Not(IsColor(kPosterColor)));
    EXPECT_FALSE(TextureCache::get().find(posterUrl));
    EXPECT_FALSE(ImageCache::isImageCached(posterUrl));

    server.reply("poster", poster);
    show(film);
    const Rect box = find<Poster>()->worldBox();
    // Looks near the top, in the middle and in the lower quarter, since a picture that was cut
    // short would lack its lower rows.
    for (const float height : {0.9F, 0.5F, 0.25F}) {
        EXPECT_THAT(pixelAt({box.center().x, box.bottom() + box.size.height * height}),
                    IsColor(kPosterColor));
    }
    // One request for the cut poster and one for the whole, because the first left nothing to
    // reuse.
    EXPECT_THAT(server.requestsTo("poster"), SizeIs(2));
}

TEST_F(TileTest, PostersThatLieAreRefusedAtOnceAndAGoodOneAfterThemIsShown) {
    // Each refusal must leave no trace, or the next round would show or reuse what this one
    // stored. The name tells which picture failed.
    for (const BadPicture& picture : lyingPictures()) {
        server.reply("poster", picture.bytes);
        show(film);
        EXPECT_THAT(posterColor(), Not(IsColor(kPosterColor))) << picture.name;
        EXPECT_FALSE(TextureCache::get().find(posterUrl)) << picture.name;
        EXPECT_FALSE(ImageCache::isImageCached(posterUrl)) << picture.name;
    }
    screenshot("refused-poster");
    server.reply("poster", solidPicture(30, 45, kPosterColor, Image::Format::Jpeg));
    show(film);
    EXPECT_THAT(posterColor(), IsColor(kPosterColor));
}

TEST_F(TileTest, ATapOpensThePageOfTheMediaType) {
    // Types 3 and 4 share a page. Type 5 has none, so the blank scene stays, although the tile
    // still becomes the current title and the callback still runs.
    const std::pair<int, SceneType> pages[] = {{1, SceneType::SelectChapter},
                                               {2, SceneType::LightSerial},
                                               {3, SceneType::AboutFilm},
                                               {4, SceneType::AboutFilm},
                                               {5, SceneType::StartEmpty}};
    for (const auto& [type, page] : pages) {
        // Created anew in each round: it checks on destruction that the callback ran exactly once
        // for this type.
        MockFunction<void()> afterTap;
        EXPECT_CALL(afterTap, Call());
        show(titleNamed(type, "Title", "", static_cast<MediaType>(type)))->outer_callback =
            afterTap.AsStdFunction();
        tap(tile);
        EXPECT_EQ(shownBlankScreen(), page);
        EXPECT_EQ(catalogue.current_preview.movie_id, type);
    }
}

TEST_F(TileTest, AnUnfinishedTitleGoesStraightToThePlayerAndInputWaitsForIt) {
    // A title in the history skips its page. The tap requests the full record and then opens the
    // player.
    film.in_history = true;
    server.reply("getInfo", R"({"info":{"movie_id":1,"media_type":3}})");
    show(film);
    server.hold("getInfo");
    tap(tile);
    // The reply to the first tap is still held, so this one must not send a second request.
    tap(tile);
    server.release("getInfo");
    finishWork();

    EXPECT_THAT(server.requestsTo("getInfo"), SizeIs(1));
    EXPECT_EQ(shownBlankScreen(), SceneType::Player);
    EXPECT_EQ(catalogue.current_full_info.info.movie_id, 1);
}

TEST_F(TileTest, AnUnfinishedTitleDoesNotPlayOverTheLoginScreen) {
    film.in_history = true;
    server.reply("getInfo", R"({"info":{"movie_id":1,"media_type":3}})");
    show(film);
    server.hold("getInfo");
    tap(tile);
    // The screen changes while the record is on its way. When the reply comes, it must not open
    // the player over the new screen.
    SceneManager::loadScene(SceneType::Login);
    server.release("getInfo");
    finishWork();
    EXPECT_EQ(shownBlankScreen(), SceneType::Login);
}

TEST_F(TileTest, AnUnfinishedSeriesOpensOnlyIfItsEpisodeCanBeFound) {
    PreviewInfo series = titleNamed(2, "Cafe", "", MediaType::LightSeries);
    series.in_history = true;
    // Playback stopped in the first episode of season 2. Season 1 has an episode with the same
    // number, ID 11, which must not be taken for it.
    series.season = 2;
    series.episode = 1;
    show(series);

    const std::string firstSeason = R"("1":{"episodes":[{"ID":11,"season":1,"episode":1}]})";
    const std::string secondSeason = R"("2":{"episodes":[{"ID":21,"season":2,"episode":1}]})";
    // Puts the given seasons into the record, taps the tile and tells which screen follows. The
    // tile is the same each time, so a failed attempt must leave it ready for the next tap.
    const auto screenAfterTap = [&](const std::string& seasons, int status) {
        server.reply("getInfo", R"({"info":{"movie_id":2,"media_type":2,"seasons":{)" + seasons + "}}}",
                     status);
        tap(tile);
        finishWork();
        return shownBlankScreen();
    };
    EXPECT_EQ(screenAfterTap(secondSeason, 500), SceneType::StartEmpty);
    // The request succeeds, but the record has only season 1, so there is no episode to play and
    // the screen stays.
    EXPECT_EQ(screenAfterTap(firstSeason, 200), SceneType::StartEmpty);
    EXPECT_EQ(screenAfterTap(firstSeason + "," + secondSeason, 200), SceneType::Player);
    EXPECT_EQ(catalogue.current_episode.ID, 21);
}

TEST_F(TileTest, OddTitlesKeepTheTileInShapeAndThePosterInItsFolder) {
    // The size is taken before the values become odd, to compare all later tiles with it.
    const Size usual = show(film)->contentSize();
    film.slug = "../../outside";
    // Close to the largest float, so written out in full it would have 39 digits before the
    // decimal point.
    film.rating = 3e38F;
    film.accent = -7;
    for (const std::string& name :
         {std::string(), std::string(100'000, 'W'), std::string("a\nb"), std::string("\xFF")}) {
        film.title_en = name;
        EXPECT_EQ(show(film)->contentSize(), usual);
        EXPECT_THAT(posterColor(), IsColor(kPosterColor));
        for (const Label* label : findAll<Label>()) {
            // Only labels that lie directly in the tile are measured. The others pass whatever
            // their width.
            EXPECT_TRUE(label->parent() != tile || label->width() <= usual.width) << label->text();
        }
    }
    // Searches from one level above the data folder, where a file would turn up if the dots in the
    // slug had led out of it.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dataPath(".."))) {
        EXPECT_THAT(entry.path().string(), Not(HasSubstr("outside")));
    }
}

TEST_F(TileTest, SimilarTitlesStandInRowsUnderAHeadingAndReplaceThePage) {
    SceneManager::pushScene(SceneType::StartEmpty);  // the title page, above the catalogue
    Layout* block = SceneManager::getCurrLayer()->addChild(NodeUtils::createSimilarLayout(450));
    // Seven copies of one film with gaps of 10 units make rows of three, three and one.
    NodeUtils::showSimilarPreviews(block, std::vector(7, film), 10);

    const std::vector<SerialPreview*> tiles = findAll<SerialPreview>();
    const Rect heading = findText("Возможно, вам понравится:")->boundingBox();
    ASSERT_THAT(tiles, SizeIs(7));
    // Eight children are the heading and seven tiles.
    EXPECT_THAT(block->children(), SizeIs(8)) << "the loader is gone";
    EXPECT_NEAR(heading.top(), block->height(), 0.01);
    // The top right corner of the third tile lies on the block's right edge, 10 below the heading,
    // so the first row fills the width of 450. The fourth tile starts the next row at the left.
    EXPECT_THAT(tiles[2]->boundingBox().origin + tiles[2]->contentSize().at(anchor::kTopRight),
                IsNear({450, heading.bottom() - 10}));
    EXPECT_THAT(tiles[3]->position(), IsNear({0, tiles[0]->boundingBox().bottom() - 10}));
    // The last tile stands on the block's lower edge, so the height fits the three rows with
    // nothing to spare.
    EXPECT_THAT(tiles[6]->boundingBox().origin, IsNear({0, 0}));

    tap(tiles[6]);
    EXPECT_EQ(shownBlankScreen(), SceneType::AboutFilm);
    // The new page replaces the title page. The catalogue below it stays, which makes two scenes.
    EXPECT_EQ(SceneManager::getScenesStackSize(), 2);
}

}  // namespace
}  // namespace test
