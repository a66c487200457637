#include "screens/title_page_test.h"

#include "engine/widgets/scroll_view.h"
#include "screens/about_film_scene.h"
#include "screens/about_serial_scene.h"
#include "screens/serial_preview.h"
#include "ui/layout_unit.h"
#include "ui/loaders.h"

namespace test {
using namespace engine;
using namespace velunar;
using namespace testing;

TitlePageTest::TitlePageTest() {
    useRealScreens();
}

TitlePageTest::TitlePageTest(const Device& device) : AppTest(device) {
    useRealScreens();
}

void TitlePageTest::useRealScreens() {
    useScreen<VelunarAboutDedodAcene>(SceneType::AboutFilm);
    useScreen<VelunarAboutSerialScene>(SceneType::AboutSerial);
    SceneManager::loadScene(SceneType::Main);
}

PreviewInfo TitlePageTest::titleOf(int id, MediaType type) {
    PreviewInfo title;
    title.movie_id = id;
    title.slug = "title-" + std::to_string(id);
    title.media_type = type;
    title.title_en = "Title " + std::to_string(id);
    title.title_ru = "Название";
    return title;
}

void TitlePageTest::serveRecord(const PreviewInfo& title, const std::string& members) {
    server.reply("getInfo?subtitles=combined&slug=" + title.slug,
                 R"({"info": {"movie_id": )" + std::to_string(title.movie_id) + R"(, "media_type": )" +
                     std::to_string(static_cast<int>(title.media_type)) + ", " + members + "}}");
}

void TitlePageTest::startOpening(const PreviewInfo& title) {
    catalogue.setCurrentPreviewInfo(title);
    SceneManager::pushScene(hasSeasons(title.media_type) ? SceneType::AboutSerial : SceneType::AboutFilm);
}

void TitlePageTest::open(const PreviewInfo& title) {
    startOpening(title);
    finishRequests();
}

namespace {

const PreviewInfo kFirst = TitlePageTest::titleOf(1, MediaType::Film);
const PreviewInfo kSecond = TitlePageTest::titleOf(2, MediaType::Film);

constexpr char kPlayIcon[] = "ZudedeVuvorodVelunar/play_movie.png";

TEST_F(TitlePageTest, ARecordThatFailsCanBeAskedForAgain) {
    startOpening(kFirst);
    EXPECT_TRUE(find<ZudedeVuvorodLoader>());
    finishRequests();
    EXPECT_FALSE(find<ZudedeVuvorodLoader>());
    EXPECT_TRUE(findText("Нет сети"));

    serveRecord(kFirst);
    tap(findPicture("ZudedeVuvorodVelunar/reconnect.png"));
    finishRequests();
    EXPECT_FALSE(findText("Нет сети"));
    EXPECT_TRUE(findText("Кино"));
    EXPECT_EQ(catalogue.current_full_info.descr_ru, "Кино");
    EXPECT_TRUE(catalogue.getFullInfo(kFirst.slug).isValid());
}

TEST_F(TitlePageTest, APageThatHasLeftIgnoresItsRecordEvenIfItIsStillHeld) {
    serveRecord(kFirst);
    startOpening(kFirst);
    const RefPtr<Screen> page = SceneManager::getCurrLayer();
    SceneManager::popScene();
    catalogue.current_full_info.info = kSecond;
    finishRequests();
    EXPECT_EQ(catalogue.current_full_info.info, kSecond);
    EXPECT_THAT(server.requestsTo("getSimilar"), IsEmpty());
}

TEST_F(TitlePageTest, LeavingFreesThePageWhileItsRequestsAreUnanswered) {
    serveRecord(kFirst);
    server.hold("getSimilar");
    server.hold("static");
    runFrame();
    const int nodesBefore = Node::liveCount();
    startOpening(kFirst);
    awaitRequests("getSimilar");
    pressBack();
    EXPECT_EQ(Node::liveCount(), nodesBefore);

    server.release("getSimilar");
    server.release("static");
    finishRequests();
}

TEST_F(TitlePageTest, ACoveredPageLeavesTheCurrentTitleAloneAndStillPlaysItsOwn) {
    serveRecord(kFirst);
    startOpening(kFirst);
    catalogue.setCurrentPreviewInfo(kSecond);
    catalogue.current_full_info.info = kSecond;
    SceneManager::pushScene(SceneType::Player);
    finishRequests();
    EXPECT_EQ(catalogue.current_full_info.info, kSecond);

    pressBack();
    tap(findPicture(kPlayIcon));
    EXPECT_EQ(shownBlankScreen(), SceneType::Player);
    EXPECT_EQ(catalogue.current_preview, kFirst);
    EXPECT_EQ(catalogue.current_full_info.info.movie_id, kFirst.movie_id);
}

TEST_F(TitlePageTest, SimilarTitlesEndThePageAndTakeItsPlace) {
    serveRecord(kFirst);
    serveRecord(kSecond, R"("descr_ru": "Второе")");
    server.reply("getSimilar?slug=title-1", R"([{"movie_id": 2, "slug": "title-2", "media_type": 3}])");
    open(kFirst);
    EXPECT_EQ(server.requestsTo("getSimilar").at(0).parameter("count"), "9");

    find<ScrollView>()->jumpToBottom();
    EXPECT_NEAR(find<SerialPreview>()->worldBox().bottom(), units(TitlePage::kMargin), 0.01);
    tap(find<SerialPreview>());
    finishRequests();
    EXPECT_TRUE(findText("Второе"));
    EXPECT_EQ(SceneManager::getScenesStackSize(), 2);

    // This one has none, so its page ends with the stills and the gap below them.
    EXPECT_FALSE(find<ZudedeVuvorodLoader>());
    find<ScrollView>()->jumpToBottom();
    EXPECT_NEAR(findText("Кадры из фильма")->parent()->worldBox().bottom(), 2.5 * units(TitlePage::kMargin),
                0.01);
}

TEST_F(TitlePageTest, OddTitlesOpenAndClose) {
    const std::string enormous(100'000, 'W');
    for (const MediaType type : {MediaType::Film, MediaType::PremiumSeries, MediaType{77}}) {
        for (const std::string& name : {std::string(), enormous}) {
            PreviewInfo title = titleOf(1, type);
            title.slug = "../../outside";
            title.title_en = title.title_ru = name;
            title.rating = 1e30F;
            title.accent = title.difficulty = title.episodes = -7;
            serveRecord(title, R"("duration": -5, "words_count": 2147483647, "expression_count": 2147483647,
                                  "descr_ru": ")" +
                                   name + '"');
            open(title);
            EXPECT_TRUE(findText(hasSeasons(type) ? "Начать просмотр" : "Кадры из фильма"));
            const Label* heading = findAll<Label>().back();
            EXPECT_GT(heading->worldBox().left(),
                      findPicture("ZudedeVuvorodVelunar/lupa.png")->worldBox().right());
            EXPECT_THAT(pixelAt({1, 1}), Not(IsColor(kBlack)));
            pressBack();
            EXPECT_EQ(shownBlankScreen(), SceneType::Main);
        }
    }
}

class TabletTitlePageTest : public TitlePageTest {
protected:
    TabletTitlePageTest() : TitlePageTest(kTablet) {}
};

TEST_F(TabletTitlePageTest, AsksForEightSimilarTitles) {
    serveRecord(kFirst);
    open(kFirst);
    EXPECT_EQ(server.requestsTo("getSimilar").at(0).parameter("count"), "8");
}

}  // namespace
}  // namespace test
