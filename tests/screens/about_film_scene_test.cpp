#include "engine/widgets/scroll_view.h"
#include "screens/film_facts.h"
#include "screens/title_marks.h"
#include "screens/title_page.h"
#include "screens/title_page_test.h"
#include "ui/layout_unit.h"
#include "ui/loaders.h"
#include "ui/screen_popup.h"
#include "ui/sprite_url.h"
#include "ui/theme.h"

namespace test {
namespace {
using namespace engine;
using namespace velunar;
using namespace testing;

constexpr Color3B kGold{248, 186, 24};
constexpr Color3B kStillColor{200, 30, 30};

class FilmPageTest : public TitlePageTest {
protected:
    FilmPageTest() { serveRecord(film); }

    /// Read off the screen: '*' for each gold half of a star, '.' for a grey one.
    static std::string starHalves() {
        std::string halves;
        float lastLeft = 0;
        for (const Sprite* star : findAll<Sprite>()) {
            const Rect box = star->worldBox();
            const bool isStar = star->color() == kGold || star->color() == kUnlitMarkColor;
            if (isStar && std::exchange(lastLeft, box.left()) != box.left()) {
                for (const double share : {0.4, 0.6}) {
                    const Color3B color = pixelAt(box.origin + box.size.at({share, 0.5}));
                    halves += Value(color, IsColor(kGold)) ? '*' : '.';
                }
            }
        }
        return halves;
    }

    /// Counted from 1. The poster's sprite comes before them.
    static Node* still(int number) { return findAll<SpriteUrl>().at(number); }

    PreviewInfo film = titleOf(1, MediaType::Film);
};

TEST(FilmDurationTest, ReadsInHoursAndMinutes) {
    EXPECT_EQ(durationText(5400), "1 час 30 минут");
    EXPECT_EQ(durationText(7200), "2 часа ");
    EXPECT_EQ(durationText(21 * 60 + 59), "21 минута");
    EXPECT_EQ(durationText(45), "");
}

TEST_F(FilmPageTest, TellsTheFactsInOrder) {
    film.age_limit = 16;
    film.difficulty = 3;
    film.accent = 2;
    film.release_year = 1999;
    film.genres = {4, 6};
    film.rating = 7.5;
    serveRecord(film, R"("country": "США", "duration": 5400)");
    open(film);

    EXPECT_THAT(shownTexts(), IsSupersetOf({"ФИЛЬМ 16+", "Title 1", "Название"}));
    const std::pair<const char*, const char*> rows[] = {
        {"Сложность:", "тяжелая"}, {"Акцент:", "американский"}, {"Год:", "1999"},
        {"Страна:", "США"},        {"Жанр:", "драма, комедия"}, {"Длительность:", "1 час 30 минут"},
        {"Рейтинг:", "8/10"}};
    float above = findText("Название")->worldBox().bottom();
    for (const auto& [caption, value] : rows) {
        ASSERT_TRUE(findText(caption) && findText(value)) << caption;
        const Rect left = findText(caption)->worldBox();
        const Rect right = findText(value)->worldBox();
        EXPECT_NEAR(left.center().y, right.center().y, 0.01) << caption;
        EXPECT_LT(left.right(), right.left()) << caption;
        EXPECT_LT(left.center().y, std::exchange(above, left.bottom())) << caption;
    }
    EXPECT_EQ(starHalves(), "********..");
}

TEST_F(FilmPageTest, AnUnknownAccentGivesItsRowToTheNext) {
    film.accent = 1;
    open(film);
    const float accentRow = findText("Акцент:")->worldBox().top();
    pressBack();

    film.media_type = MediaType::Cartoon;
    film.age_limit = 12;
    film.accent = 4;
    film.difficulty = 5;
    film.rating = 4.6F;
    open(film);
    EXPECT_FALSE(findText("Акцент:"));
    EXPECT_FLOAT_EQ(findText("Год:")->worldBox().top(), accentRow);
    EXPECT_THAT(shownTexts(), IsSupersetOf({"МУЛЬТФИЛЬМ", "легкая", "5/10"}));
    EXPECT_EQ(starHalves(), "*****.....");
}

TEST_F(FilmPageTest, TheDescriptionChangesLanguageAndMovesWhatIsBelowIt) {
    serveRecord(film, R"("descr_ru": "Кино", "descr_en": "One\nTwo\nThree")");
    open(film);
    find<ScrollView>()->scrollChildren(0, 200);
    const Vec2 switchPlace = findText("/")->worldBox().origin;
    const auto expectDescription = [&](const char* text, const char* shown, const char* offered) {
        ASSERT_TRUE(findText(text));
        EXPECT_EQ(findText(shown)->color(), palette::kText);
        EXPECT_EQ(findText(offered)->color(), palette::kAccent);
        EXPECT_NEAR(findText(text)->worldBox().bottom() - findText("Кадры из фильма")->worldBox().top(),
                    units(TitlePage::kMargin), 0.01);
        EXPECT_THAT(findText("/")->worldBox().origin, IsNear(switchPlace));
    };

    tapText(" About film");
    tapText(" About film");
    expectDescription("One\nTwo\nThree", " About film", "О фильме ");
    tapText("О фильме ");
    expectDescription("Кино", "О фильме ", " About film");
}

TEST_F(FilmPageTest, TheWatchedMarkAnswersAtOnceAndFollowsThePlayer) {
    catalogue.previews = {film};
    open(film);
    tapText("НЕ ПРОСМОТРЕН");
    EXPECT_EQ(findName("watched_icon")->color(), palette::kText);
    finishRequests();
    tapText("ПРОСМОТРЕН");
    EXPECT_EQ(findName("watched_icon")->color(), palette::kPanel);
    finishRequests();
    const auto requests = server.requestsTo("toggleWatched");
    ASSERT_THAT(requests, SizeIs(2));
    EXPECT_THAT(requests[0].parameters, IsSupersetOf({Pair("movie_id", "1"), Pair("watched", "1")}));
    EXPECT_EQ(requests[1].parameter("watched"), "0");

    tap(findPicture("ZudedeVuvorodVelunar/play_movie.png"));
    catalogue.previews[0].is_watched = true;
    pressBack();
    EXPECT_TRUE(findText("ПРОСМОТРЕН"));

    // A catalogue that no longer lists the film knows nothing of its mark.
    tap(findPicture("ZudedeVuvorodVelunar/play_movie.png"));
    catalogue.previews.clear();
    pressBack();
    EXPECT_TRUE(findText("ПРОСМОТРЕН"));
}

TEST_F(FilmPageTest, QuickTapsOnTheMarksGoOutAtOnceAndReachTheServerInTheirOrder) {
    catalogue.previews = {film};
    open(film);
    // The queue stands still behind a report that gets no answer.
    server.hold("updateProgress");
    catalogue.requestSendProgress(film.movie_id, kNoId, 30);
    server.hold("dedoda/toggle");
    tapText("НЕ ПРОСМОТРЕН");
    tapText("ПРОСМОТРЕН");
    tap(findPicture("ZudedeVuvorodVelunar/like_icon_off.png"));
    EXPECT_TRUE(findText("НЕ ПРОСМОТРЕН"));
    EXPECT_TRUE(findPicture("ZudedeVuvorodVelunar/like_icon_on.png"));
    awaitRequests("dedoda/toggle");
    bool isAnswered = false;
    catalogue.requestVideoUrl(
        film.slug, film.movie_id, 0, 0, 0, [&](auto&&...) { isAnswered = true; }, [&] { isAnswered = true; });
    runUntil([&] { return isAnswered; });
    EXPECT_THAT(server.requestsTo("dedoda/toggle"), SizeIs(1));

    server.release("dedoda/toggle");
    server.release("updateProgress");
    finishRequests();
    std::vector<std::string> sent;
    for (const ReceivedRequest& request : server.requestsTo("dedoda/toggle")) {
        sent.push_back(request.target.substr(0, request.target.find('?')) + " " +
                       request.parameter("watched"));
    }
    EXPECT_THAT(sent, ElementsAre("/api2/dedoda/toggleWatched 1", "/api2/dedoda/toggleWatched 0",
                                  "/api2/dedoda/toggleLike "));
}

TEST_F(FilmPageTest, OnlyAStillThatLoadedOpensEnlarged) {
    server.reply("s6_large.jpg", solidPicture(32, 18, kStillColor));
    open(film);
    EXPECT_THAT(server.requestsTo("_large.jpg"), SizeIs(8));
    find<ScrollView>()->jumpToBottom();

    const Rect sixth = still(6)->worldBox();
    EXPECT_THAT(pixelAt(sixth.center()), IsColor(kStillColor));
    tap(still(5)->worldBox().origin + sixth.size.center());
    EXPECT_FALSE(find<ScreenPopup>());

    tap(still(6));
    advance(1);
    EXPECT_THAT(pixelAt(find<ScreenPopup>()->worldBox().center()), IsColor(kStillColor));
}

TEST_F(FilmPageTest, StillsThatAreNoPicturesEndTheLoader) {
    server.reply("_large.jpg", "noise");
    server.hold("_large.jpg");
    startOpening(film);
    awaitRequests("_large.jpg");
    EXPECT_TRUE(findName("loader"));
    server.release("_large.jpg");
    finishRequests();
    EXPECT_FALSE(find<ZudedeVuvorodLoader>());
}

}  // namespace
}  // namespace test
