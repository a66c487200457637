#include "engine/media/video_player.h"
#include "screens/title_page_test.h"
#include "support/fake_media.h"

namespace test {
namespace {
using namespace engine;
using namespace velunar;
using namespace testing;

constexpr char kTrailerUrl[] = "https://video.example/trailer.mp4";

class SeriesDescriptionTest : public TitlePageTest {
protected:
    SeriesDescriptionTest() {
        media.script.duration = 5;
        series.episodes = 3;
        serveRecord(series, R"("descr_ru": "Сериал", "words_count": 20, "expression_count": 2,
                               "about_url": ")" +
                                std::string(kTrailerUrl) + '"');
    }

    static Node* trailerPicture() { return findPicture("ZudedeVuvorodVelunar/preview.jpg"); }
    void tapSearch() { tap(findPicture("ZudedeVuvorodVelunar/lupa.png")); }

    void playTrailer() {
        tap(trailerPicture());
        advance(1);
        EXPECT_TRUE(media.last(kTrailerUrl).isPlaying());
        EXPECT_TRUE(find<VideoPlayer>());
        EXPECT_FALSE(trailerPicture());
    }

    void expectTrailerAtRest() const {
        EXPECT_FALSE(media.last().isPlaying());
        EXPECT_FALSE(find<VideoPlayer>());
        EXPECT_TRUE(trailerPicture());
    }

    void interruptInEveryWay() {
        SceneManager::appWentToBackground();
        SceneManager::appReturnedToForeground();
        tapSearch();
        EXPECT_EQ(shownBlankScreen(), SceneType::Search);
        find<BlankScreen>()->removeFromParent();
    }

    FakeMedia media;
    PreviewInfo series = titleOf(1, MediaType::PremiumSeries);
};

TEST_F(SeriesDescriptionTest, APremiumSeriesCountsItsWordsAndLeadsToItsEpisodes) {
    open(series);
    EXPECT_THAT(shownTexts(), IsSupersetOf({"Title 1", "Название", "3 серии", "22  слова и выражения"}));
    EXPECT_LT(findText("Сериал")->worldBox().top(), trailerPicture()->worldBox().bottom());

    playTrailer();
    tapText("Начать просмотр");
    EXPECT_FALSE(media.last().isOpen());
    EXPECT_EQ(shownBlankScreen(), SceneType::SelectChapter);
    EXPECT_EQ(SceneManager::getScenesStackSize(), 2);
}

TEST_F(SeriesDescriptionTest, ALightSeriesHasNoTrailerAndNoWordCount) {
    series.media_type = MediaType::LightSeries;
    open(series);
    interruptInEveryWay();
    EXPECT_FALSE(trailerPicture());
    EXPECT_THAT(shownTexts(), Not(Contains(HasSubstr("выражени"))));

    tapText("Начать просмотр");
    EXPECT_EQ(shownBlankScreen(), SceneType::LightSerial);
}

TEST_F(SeriesDescriptionTest, TheTrailerGoesBehindItsPictureAtItsEndAndPlaysAgainFromTheStart) {
    open(series);
    EXPECT_THAT(media.streams, IsEmpty());
    playTrailer();
    advance(5);
    expectTrailerAtRest();
    playTrailer();
    EXPECT_LT(media.last().position(), 2);

    find<VideoPlayer>()->stop();
    expectTrailerAtRest();
    playTrailer();
    pressBack();
    EXPECT_FALSE(media.last().isOpen());
}

TEST_F(SeriesDescriptionTest, WhileTheTrailerPlaysAPressOnThePageIsDrawnAtOnce) {
    media.script.duration = 100;
    media.script.framesPerSecond = 10;
    open(series);
    playTrailer();
    for (const Node* button : std::vector<const Node*>{findText("Начать просмотр"),
                                                       findPicture("ZudedeVuvorodVelunar/lupa.png")}) {
        const Vec2 point = button->worldBox().center();
        EXPECT_TRUE(isDrawnAtOnce([&] { touchDown(point); }));
        EXPECT_FALSE(isDrawnAtOnce([&] { advance(kFrame); })) << "the rest comes with the pictures";
        touchMove(point + Vec2{0, -300});  // which cancels the press
        touchUp();
    }
    EXPECT_TRUE(media.last().isPlaying());
}

TEST_F(SeriesDescriptionTest, SearchAndBackgroundPutTheTrailerToRest) {
    open(series);
    playTrailer();
    SceneManager::appWentToBackground();
    expectTrailerAtRest();
    SceneManager::appReturnedToForeground();
    runFrame();
    EXPECT_FALSE(media.last().isOpen());

    playTrailer();
    tapSearch();
    expectTrailerAtRest();
}

TEST_F(SeriesDescriptionTest, NothingPlaysBeforeTheRecordOrWithoutAnAddress) {
    serveRecord(series);
    server.hold("getInfo");
    startOpening(series);
    interruptInEveryWay();
    EXPECT_FALSE(trailerPicture());

    server.release("getInfo");
    finishRequests();
    interruptInEveryWay();
    tap(trailerPicture());
    EXPECT_FALSE(find<VideoPlayer>());
    EXPECT_THAT(media.streams, IsEmpty());
}

}  // namespace
}  // namespace test
