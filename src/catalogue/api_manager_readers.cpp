/*
 * Turns JSON text, whether just received or read from a cache file, into the catalogue's records.
 * The parsers that take text build a JsonDocument, find the part they need and pass views of it
 * down to the readers of single records, which copy the values out before the document goes. Lists
 * go through readObjects, which skips items that are not objects; lists of titles are then
 * filtered once more. The results are returned to the caller, and no list of the manager is
 * changed here.
 */
#include "catalogue/api_manager.h"
#include "core/json.h"

namespace velunar {

namespace {

/// What `read` makes of each item of `array` that is an object.
template <typename Read>
auto readObjects(JsonView array, Read read) {
    const auto items = array.items();
    // The call inside decltype is never run; it only names the type that read returns. The array
    // serves as its argument because it is a JsonView, as each item is.
    std::vector<decltype(read(array))> records;
    records.reserve(items.size());
    for (const JsonView item : items) {
        if (item.isObject()) {
            records.push_back(read(item));
        }
    }
    return records;
}

// parsePreviewInfo returns a record even for an object that lacks most members, so the unusable
// ones are removed here, after reading.
std::vector<PreviewInfo> readValidTitles(JsonView array) {
    auto titles = readObjects(array, VelunarApiManager::parsePreviewInfo);
    std::erase_if(titles, [](const PreviewInfo& title) { return !title.isValid(); });
    return titles;
}

// Items that are not integers are skipped and the rest keep their order: [3, "4", 5] gives 3 and
// 5.
std::vector<int> readGenres(JsonView array) {
    const auto items = array.items();
    std::vector<int> genres;
    genres.reserve(items.size());
    for (const JsonView item : items) {
        if (item.isInt()) {
            genres.push_back(item.asInt());
        }
    }
    return genres;
}

SerialSeasonEpisodeInfo readEpisode(JsonView value) {
    SerialSeasonEpisodeInfo episode;
    episode.ID = value["ID"].asInt();
    episode.post_name = value["post_name"].asString();
    episode.post_difficulty = value["post_difficulty"].asString();
    episode.post_content = value["post_content"].asString();
    episode.comment_count = value["comment_count"].asInt();
    episode.num_likes = value["num_likes"].asInt();
    // The record's own initial value is passed as the fallback, so a missing number leaves the
    // default of SerialSeasonEpisodeInfo in place. The same goes for season and tests_count.
    episode.episode = value["episode"].asInt(episode.episode);
    episode.season = value["season"].asInt(episode.season);
    episode.words_count = value["words_count"].asInt();
    episode.phrases_count = value["phrases_count"].asInt();
    episode.expression_count = value["expression_count"].asInt();
    episode.tests_count = value["tests_count"].asInt(episode.tests_count);
    episode.title_en = value["title_en"].asString();
    episode.title_ru = value["title_ru"].asString();
    episode.duration = value["duration"].asInt();
    episode.is_watched = value["is_watched"].asFlag();
    episode.tc = value["tc"].asTruncatedInt();
    // Only the first thumbnail of the array is kept.
    episode.thumbnail = value["thumbnails"].item(0).asString();
    episode.subs_exist_ru = value["subs_exist"]["ru"].asFlag();
    episode.subs_exist_en = value["subs_exist"]["en"].asFlag();
    return episode;
}

HeroInfo readHero(JsonView value) {
    // The reply holds the photo without its prefix. The prefix is added only to a text, so that a
    // hero without a photo gets an empty address and not the bare prefix.
    const JsonView photo = value["photo"];
    return {.en = value["en"].asString(),
            .ru = value["ru"].asString(),
            .photo = photo.isString() ? VelunarApiManager::get_static_url_prefix() + photo.asString() : ""};
}

SubtitleInfo readSubtitle(JsonView value) {
    return {.en = value["en"].asString(),
            .ru = value["ru"].asString(),
            .start = value["start"].asFloat(),
            .finish = value["finish"].asFloat(),
            .hero = readHero(value["hero"])};
}

}  // namespace

// Reads a title without judging it: a missing id becomes kNoId, and media_type is cast from
// whatever number is there. Callers have to check isValid() before they use the result.
PreviewInfo VelunarApiManager::parsePreviewInfo(JsonView value) {
    PreviewInfo title{
        .movie_id = value["movie_id"].asInt(kNoId),
        .slug = value["slug"].asString(),
        .media_type = static_cast<MediaType>(value["media_type"].asInt()),
        .is_hidden = value["is_hidden"].asFlag(),
        .title_en = value["title_en"].asString(),
        .title_ru = value["title_ru"].asString(),
        .release_year = value["release_year"].asInt(),
        .difficulty = value["difficulty"].asInt(),
        .accent = value["accent"].asInt(),
        .age_limit = value["age_limit"].asInt(),
        .rating = value["rating"].asFloat(),
        .last_update = value["last_update"].asInt(),
        .popularity = value["popularity"].asFloat(),
        .genres = readGenres(value["genres"]),
        .is_favorite = value["is_favorite"].asFlag(),
        .is_watched = value["is_watched"].asFlag(),
        .tc = value["tc"].asTruncatedInt(),
        .double_sub = value["double_sub"].asFlag(),
    };
    // The counts are read only for types that have seasons; for the others seasons and episodes
    // keep their initial values.
    if (hasSeasons(title.media_type)) {
        const JsonView counts = value["counts_publish"];
        title.seasons = counts["seasons"].asInt();
        title.episodes = counts["episodes"].asInt();
    }
    return title;
}

// Sets in_history only for a valid title that is not yet watched to the end. The flag also serves
// as the sign by which parseHistoryPreviewInfoList decides what to keep, so both have to change
// together.
PreviewInfo VelunarApiManager::parseHistoryPreviewInfo(JsonView value) {
    PreviewInfo title = parsePreviewInfo(value);
    if (title.isValid() && !title.is_watched) {
        title.in_history = true;
        title.season = value["season"].asInt();
        title.episode = value["episode"].asInt();
    }
    return title;
}

SerialInfo VelunarApiManager::parseSerialInfo(JsonView value) {
    SerialInfo serial{.about_url = value["about_url"].asString(),
                      .words_count = value["words_count"].asInt(),
                      .expression_count = value["expression_count"].asInt()};
    // A season's name is not among its members but is the key under which it stands, so it is
    // taken from the pair.
    for (const auto& [name, season] : value["seasons"].members()) {
        serial.seasons.push_back({.name = name,
                                  .cover_url = season["cover_url"].asString(),
                                  .episodes = readObjects(season["episodes"], readEpisode)});
    }
    return serial;
}

std::vector<SubtitleInfo> VelunarApiManager::parseSubtitles(JsonView value) {
    return readObjects(value, readSubtitle);
}

// The catalogue's titles stand under "dedoda", while the favourites, the history and the similar
// titles are the root array itself.
std::vector<PreviewInfo> VelunarApiManager::parsePreviewInfoList(const std::string& text) {
    const JsonDocument document(text);
    return readValidTitles(document["dedoda"]);
}

// Of three entries, one invalid, one watched and one unwatched at season 2, episode 5, only the
// last is kept, since the first two never get in_history. A text without titles gives an empty
// list, which the caller cannot tell from one whose entries were all dropped.
std::vector<PreviewInfo> VelunarApiManager::parseHistoryPreviewInfoList(const std::string& text) {
    const JsonDocument document(text);
    auto titles = readObjects(document.root(), parseHistoryPreviewInfo);
    std::erase_if(titles, [](const PreviewInfo& title) { return !title.in_history; });
    return titles;
}

std::vector<PreviewInfo> VelunarApiManager::parseFavoritePreviewInfoList(const std::string& text) {
    const JsonDocument document(text);
    return readValidTitles(document.root());
}

// Similar titles come in the same form as favourites, a bare array of titles, and are held to the
// same validity check.
std::vector<PreviewInfo> VelunarApiManager::parseSimilarList(const std::string& text) {
    return parseFavoritePreviewInfoList(text);
}

// Always returns a record, so callers check isValid() on it. An entry that fails its own check is
// replaced by an empty PreviewInfo, so no half-read title is passed on.
FullInfo VelunarApiManager::parseFullInfo(const std::string& text) {
    const JsonDocument document(text);
    const JsonView info = document["info"];
    const PreviewInfo entry = parsePreviewInfo(info);
    FullInfo title{.info = entry.isValid() ? entry : PreviewInfo(),
                   .descr_en = info["descr_en"].asString(),
                   .descr_ru = info["descr_ru"].asString(),
                   .is_movie_of_the_day = info["is_movie_of_the_day"].asFlag(),
                   .duration = info["duration"].asInt(),
                   .country = info["country"].asString()};
    // The type decides where the rest is found: subtitles stand beside "info" at the root, while
    // seasons stand inside it. A type that is neither gets no subtitles and no seasons.
    if (isSingleVideo(entry.media_type)) {
        title.subtitles = parseSubtitles(document["subtitles"]);
    } else if (hasSeasons(entry.media_type)) {
        title.serial = parseSerialInfo(info);
    }
    return title;
}

// Here the flags stand at the root, whereas readEpisode finds them inside "subs_exist". A text
// that holds no subtitles gives an empty list, which callers test with hasSubtitles().
EpisodeFullInfo VelunarApiManager::parseEpisodeFullInfo(const std::string& text) {
    const JsonDocument document(text);
    return {.subs_exist_ru = document["subs_exist_ru"].asFlag(),
            .subs_exist_en = document["subs_exist_en"].asFlag(),
            .subtitles = parseSubtitles(document["subtitles"])};
}

}  // namespace velunar
