/*
 * Feeds hand-written JSON to the catalogue parsers and compares the resulting structures field by
 * field, then checks the strict value accessors and the strings derived from a title. The expected
 * values pin down what happens to members that are missing, of another type or out of range: they
 * become defaults instead of failing the parse. One shared full-information reply carries both
 * seasons and subtitles, so its media type alone decides which of them the parser keeps. The
 * fixture's server supplies the base of the expected picture addresses.
 */
#include "catalogue/catalogue_test.h"
#include "catalogue/json_accessors.h"
#include "catalogue/title_strings.h"

namespace test {
using namespace testing;
using namespace velunar;

namespace {

using Manager = VelunarApiManager;
using CatalogueReadersTest = CatalogueTest;

// The JSON document is destroyed on return, so the title handed back must not refer into it.
PreviewInfo titleOf(const std::string& text) {
    const JsonDocument document(text);
    return Manager::parsePreviewInfo(document.root());
}

TEST_F(CatalogueReadersTest, ReadsEveryFieldOfATitle) {
    const PreviewInfo title =
        titleOf(R"({"counts_publish":{"seasons":3,"episodes":30},"movie_id":7,"slug":"s",
        "media_type":2,"is_hidden":1,"title_en":"Up","title_ru":"Вверх","release_year":2009,"difficulty":4,"accent":5,
        "age_limit":6,"rating":4,"last_update":99,"popularity":1.5,"genres":[1,"2",3.5,4],"is_favorite":-1,
        "is_watched":2,"tc":12.9,"double_sub":1,"season":8})");

    // Flags are true for any non-zero number, so is_favorite -1 counts. The tc of 12.9 is cut to
    // 12, while the genres "2" and 3.5 are dropped and not converted. The season 8 of the input
    // must have no effect here: the expected title leaves that field at its default.
    EXPECT_EQ(title, (PreviewInfo{7,      "s",  MediaType::LightSeries,
                                  true,   "Up", "Вверх",
                                  2009,   4,    5,
                                  6,      4.0F, 99,
                                  1.5F,   3,    30,
                                  {1, 4}, true, true,
                                  12,     true}));
}

TEST_F(CatalogueReadersTest, AMemberOfAnotherTypeLeavesTheDefault) {
    // The type in the text counts, so 3.0 and 1e3 are no integers although their values are whole,
    // and 2147483648 is one more than a 32-bit int holds. Of two equal names the first one
    // decides: slug 5 is refused and "second" is not tried. The publish counts are taken as a
    // pair, so seasons without episodes leaves both at their defaults.
    for (const char* members :
         {R"("movie_id":"7")", R"("movie_id":3.0)", R"("movie_id":1e3)", R"("movie_id":2147483648)",
          R"("is_favorite":true)", R"("rating":"4.5")", R"("slug":5,"slug":"second")", R"("genres":{"a":1})",
          R"("tc":4294967296)", R"("counts_publish":{"seasons":3})"}) {
        EXPECT_EQ(titleOf(std::string("{") + members + "}"), PreviewInfo()) << members;
    }
}

TEST_F(CatalogueReadersTest, ListsHoldOnlyValidTitlesAndHistoryOnlyUnfinishedOnes) {
    // Five elements give three titles: the object without a movie_id and the bare number 4 are
    // passed over without spoiling the rest.
    const std::string list =
        R"([{"movie_id":1,"season":2,"episode":5},{"slug":"x"},4,{"movie_id":2,"is_watched":1},{"movie_id":3}])";

    // The full catalogue has to come wrapped in an object, and a bare array gives it nothing.
    // Favourites and history are read from the bare array.
    EXPECT_THAT(idsOf(Manager::parsePreviewInfoList(R"({"dedoda":)" + list + "}")), ElementsAre(1, 2, 3));
    EXPECT_THAT(Manager::parsePreviewInfoList(list), IsEmpty());
    EXPECT_THAT(idsOf(Manager::parseFavoritePreviewInfoList(list)), ElementsAre(1, 2, 3));
    // Title 2 is already watched and drops out. This parser also sets in_history and reads season
    // and episode.
    EXPECT_THAT(Manager::parseHistoryPreviewInfoList(list),
                ElementsAre(PreviewInfo{.movie_id = 1, .in_history = true, .season = 2, .episode = 5},
                            PreviewInfo{.movie_id = 3, .in_history = true}));
}

// The text is the same for each type except for the number spliced in. Season "2" stands before
// "1" to expose any sorting, and stray values sit among the seasons, episodes and subtitles to
// show that they are tolerated.
std::string fullInfoOfType(int mediaType) {
    return R"({"info":{"movie_id":7,"media_type":)" + std::to_string(mediaType) +
           R"(,"descr_en":"en","descr_ru":"ru",
        "is_movie_of_the_day":1,"duration":90,"country":"UK","about_url":"trailer","words_count":11,
        "expression_count":12,"seasons":{"2":{"cover_url":"cover","episodes":[
            {"ID":20,"post_name":"n","post_difficulty":"d","post_content":"c","comment_count":1,"num_likes":2,
             "episode":3,"season":4,"words_count":5,"phrases_count":6,"expression_count":7,"tests_count":8,
             "title_en":"e","title_ru":"r","thumbnails":["t","u"],"duration":9,"subs_exist":{"ru":1,"en":0},
             "is_watched":1,"tc":10.5},"skipped",{"thumbnails":[1,"u"]}]},"1":null}},
        "subtitles":[{"en":"Hi","ru":"Привет","start":1,"finish":2.5,"hero":{"en":"Ann","ru":"Аня","photo":"/a.jpg"}},
                     5,{"hero":{"en":"Bob"}}]})";
}

TEST_F(CatalogueReadersTest, ASeriesHasItsSeasonsInTheServersOrderAndNoSubtitles) {
    const FullInfo series = Manager::parseFullInfo(fullInfoOfType(1));

    // The reply does contain subtitles, but type 1 must leave them out. The wildcards stand for
    // the title itself and for the seasons, which are compared below.
    EXPECT_THAT(series, FieldsAre(_, "en", "ru", true, 90, "UK", FieldsAre("trailer", 11, 12, _), IsEmpty()));
    // The first of the two thumbnails is taken, and the subs_exist pair 1 and 0 becomes true and
    // false.
    const SerialSeasonEpisodeInfo episode{20, "n", "d", "c", 1,   2, 3,    4,     5,    6,
                                          7,  8,   "e", "r", "t", 9, true, false, true, 10};
    // An episode object with hardly any members still counts, with 1 as the default for episode
    // and season and 4 for the tests. Its thumbnail stays empty because the first element is a
    // number; the "u" after it is not used instead. The string "skipped" gives no episode, whereas
    // the null season keeps its place with nothing in it.
    const SerialSeasonEpisodeInfo blank{.ID = 0, .episode = 1, .season = 1, .tests_count = 4};
    EXPECT_THAT(series.serial.seasons, ElementsAre(FieldsAre("2", "cover", ElementsAre(episode, blank)),
                                                   FieldsAre("1", "", IsEmpty())));
}

TEST_F(CatalogueReadersTest, AFilmHasSubtitlesAndNoSeasons) {
    const FullInfo film = Manager::parseFullInfo(fullInfoOfType(3));

    EXPECT_THAT(film.serial.seasons, IsEmpty());
    // The photo path "/a.jpg" is joined to the static prefix without a doubled slash. The 5 in the
    // list is dropped, and an entry with just a hero is kept.
    EXPECT_THAT(film.subtitles,
                ElementsAre(SubtitleInfo{"Hi", "Привет", 1, 2.5, {"Ann", "Аня", server.url("static/a.jpg")}},
                            SubtitleInfo{.hero = {.en = "Bob"}}));
    // Subtitles depend on the film type itself, so type 9 does not get them merely for not being a
    // series.
    EXPECT_THAT(Manager::parseFullInfo(fullInfoOfType(9)).subtitles, IsEmpty());
}

TEST_F(CatalogueReadersTest, StrictAccessorsTakeOnlyTheirOwnType) {
    const JsonDocument values(R"({"int":2,"double":1.5,"true":true})");

    // No conversion between number types takes place: the integer 2 read as a double gives 0, and
    // 1.5 read as an int gives 0 and not 1. The title parser is more lenient, where rating 4
    // becomes 4.0 and tc 12.9 becomes 12.
    EXPECT_EQ(checkAndGetDouble(values["double"]), 1.5);
    EXPECT_EQ(checkAndGetDouble(values["int"]), 0);
    EXPECT_EQ(checkAndGetInt(values["double"]), 0);
    EXPECT_EQ(checkAndGetString(values["int"]), "");
    EXPECT_TRUE(checkAndGetBool(values["true"]));
    EXPECT_FALSE(checkAndGetBool(values["int"]));
}

TEST_F(CatalogueReadersTest, PictureAddressesDependOnTheMediaType) {
    const PreviewInfo film{.slug = "a b", .media_type = MediaType::Film};
    const PreviewInfo series{.slug = "a b", .media_type = MediaType::LightSeries};

    // The slug is percent-encoded, so its space becomes %20. For a series the poster lies under
    // "series/video" but the screenshots under "series/videos".
    EXPECT_EQ(VelunarStringUtils::getPosterUrl(film),
              server.url("static/img300x450/dedoda/a%20b/poster_orig.jpg"));
    EXPECT_EQ(VelunarStringUtils::getPosterUrl(series),
              server.url("static/img300x450/series/video/a%20b/poster_orig.jpg"));
    EXPECT_EQ(VelunarStringUtils::getScreenUrl(film, 3), server.url("static/dedoda/a%20b/s3_large.jpg"));
    EXPECT_EQ(VelunarStringUtils::getScreenUrl(series, 1),
              server.url("static/series/videos/a%20b/s1_large.jpg"));
}

TEST_F(CatalogueReadersTest, AnUnknownGenreLeavesNoStrayComma) {
    // Three of the five ids have no name. The separator may be written only between two names, so
    // unknown ids at the front and in the middle must not leave one behind.
    EXPECT_EQ(VelunarStringUtils::getGenreString({.genres = {99, 1, 0, 13, 14}}), "боевик, фэнтези");
    EXPECT_EQ(VelunarStringUtils::getGenreString({}), "");
}

}  // namespace
}  // namespace test
