/*
 * Turns the JSON of the first catalogue API into the legacy records. The two `fill` functions
 * write into a record that the caller owns and merge its maps key by key, while the `read`
 * functions return fresh records. A series hands its titles down to the episodes of its seasons,
 * so it has to read them before it reads any season. Numbers that arrive as text, and titles that
 * hold two languages, go through the small helpers at the top.
 */
#include "catalogue/legacy/readers.h"

#include <charconv>

#include "catalogue/json_accessors.h"

namespace velunar::legacy {

namespace {

/// The server sends no counters with a summary.
constexpr int kStandInCount = 42;

// Reads the digits at the start and ignores what follows: "12b" gives 12. Text that starts with
// anything else, a blank or a plus sign included, gives 0, and so does a number too large for
// `int`, because `from_chars` then leaves `number` untouched. The minus is tested separately since
// `from_chars` would accept it.
int leadingNumber(const std::string& text) {
    int number = 0;
    if (!text.starts_with('-')) {
        std::from_chars(text.data(), text.data() + text.size(), number);
    }
    return number;
}

/// Changes nothing if `title` has only one side.
void splitTitle(const std::string& title, std::string& left, std::string& right) {
    constexpr std::string_view kSeparator = " / ";
    // Only the first separator counts, so "A / B / C" splits into "A " and "B / C". Taking `at +
    // 1` characters keeps the blank before the slash on the left side.
    if (const auto at = title.find(kSeparator); at != title.npos) {
        left = title.substr(0, at + 1);
        right = title.substr(at + kSeparator.size());
    }
}

/// What an episode has both on its own and in a season's list.
EpisodeDescription readEpisodeBasics(JsonView object) {
    // The fields not named here keep their initial values until a caller sets them: the duration,
    // the titles of the series and `subs_available`, which starts at 3.
    return {
        .ID = object["ID"].asInt(),
        .post_content = object["post_content"].asString(),
        .post_name = object["post_name"].asString(),
        .comment_count = object["comment_count"].asInt(),
        .num_likes = object["num_likes"].asInt(),
        .episode = object["episode"].asInt(),
        .season = object["season"].asInt(),
        .words_count = object["words_count"].asInt(),
        .phrases_count = object["phrases_count"].asInt(),
        .expression_count = object["expression_count"].asInt(),
        .tests_count = object["tests_count"].asInt(),
        .title_en = object["title_en"].asString(),
        .title_ru = object["title_ru"].asString(),
        .thumbnails = object["thumbnails"].asStrings(),
    };
}

// Copies the titles of `serial` into each episode, so they must be filled in before this is
// called.
Season readSeason(JsonView object, const Serial& serial) {
    Season season{.cover_url = object["cover_url"].asString()};
    for (const JsonView item : object["episodes"].items()) {
        auto& episode = season.episodes.emplace_back(readEpisodeBasics(item));
        episode.serial_title_en = serial.title_en;
        episode.serial_title_ru = serial.title_ru;
        // Without this object the episode keeps the initial 3, both languages. With it, Russian 1
        // and English 0 give 1, while 0 and 1 give 2.
        if (const JsonView languages = item["subs_exist"]; languages.isObject()) {
            episode.subs_available = getTypeAnswer(languages["ru"].asInt(), languages["en"].asInt());
        }
    }
    return season;
}

Hero readHero(JsonView object) {
    return {.id = object["id"].asInt(),
            .name_en = object["name_en"].asString(),
            .name_ru = object["name_ru"].asString(),
            .image = object["image"].asString()};
}

std::vector<Subtitle> readSubtitles(JsonView array) {
    std::vector<Subtitle> lines;
    for (const JsonView item : array.items()) {
        // The size is taken before the line is added, so the first gets the number 0 and the
        // numbers match the positions in the vector.
        lines.push_back({.number = static_cast<int>(lines.size()),
                         .hero_id = item["hero_id"].asInt(),
                         .ru = item["ru"].asString(),
                         .en = item["en"].asString(),
                         .start = item["start"].asFloat(),
                         .finish = item["finish"].asFloat(),
                         .audio = item["audio"].asString()});
    }
    return lines;
}

Translation readTranslation(JsonView object) {
    return {.word = object["word"].asString(),
            .translation = object["translate"].asString(),
            .voices = object["voices"].asStrings()};
}

}  // namespace

void fillSerial(Serial& serial, JsonView object) {
    if (!object.isObject()) {
        return;
    }
    serial.title_en = object["title_en"].asString();
    serial.title_ru = object["title_ru"].asString();
    serial.episodes_count = object["episodes_count"].asInt();
    serial.words_count = object["words_count"].asInt();
    serial.phrases_count = object["phrases_count"].asInt();
    serial.expression_count = object["expression_count"].asInt();
    serial.tests_count = object["tests_count"].asInt();
    serial.about_url = object["about_url"].asString();
    for (const auto& [name, season] : object["seasons"].members()) {
        if (!name.empty()) {
            // The key is the number at the start of the name, so "2" is stored under 2 and a name
            // without one under 0. A season already stored under that number is replaced whole,
            // its episodes included; nothing is merged within a season.
            serial.seasons[leadingNumber(name)] = readSeason(season, serial);
        }
    }
}

void fillEpisode(Episode& episode, JsonView object) {
    // The id comes as text here, unlike the ids of the heroes, which are read as numbers.
    episode.id = leadingNumber(object["id"].asString());
    episode.youtube_id = object["youtube_id"].asString();
    // The server spells these two keys so; the first begins with a Cyrillic letter.
    episode.movie = object["\u043Covie"].asString();
    episode.description = object["desctiption"].asString();
    // A title without the separator leaves both sides as they were, since `splitTitle` then writes
    // nothing.
    splitTitle(object["title"].asString(), episode.title_left, episode.title_right);
    episode.season = object["season"].asInt();
    episode.episode = object["episode"].asInt();
    if (const JsonView serial = object["serial"]; serial.isObject()) {
        episode.serial_slug = serial["slug"].asString();
    }
    for (const JsonView item : object["heroes"].items()) {
        const Hero hero = readHero(item);
        // Assigning by id lets a later hero with the same id replace the earlier one. The
        // dictionary below does the same by word.
        episode.heroes[hero.id] = hero;
    }
    if (const JsonView lines = object["subtitles"]; lines.isArray()) {
        // The lines are replaced as a whole, not merged: an empty array clears them, while a value
        // that is no array keeps the old ones.
        episode.subtitles = readSubtitles(lines);
    }
    for (const JsonView item : object["dictionary"].items()) {
        const Translation entry = readTranslation(item);
        episode.dictionary[entry.word] = entry;
    }
}

// An episode read on its own has no season around it, so the titles of the series come from its
// own object. `subs_available` is not read and stays 3.
EpisodeDescription readEpisodeDescription(JsonView object) {
    EpisodeDescription episode = readEpisodeBasics(object);
    episode.duration = object["duration"].asInt();
    episode.serial_title_en = object["serial_title_en"].asString();
    episode.serial_title_ru = object["serial_title_ru"].asString();
    return episode;
}

SerialDescription readSerialDescription(JsonView object) {
    const std::string name = object["name"].asString();
    SerialDescription summary{
        .slug = object["slug"].asString(),
        .name_right = name,
        .name_left = name,
        .description = object["description"].asString(),
        .count = object["count"].asInt(),
        .seasons = object["seasons"].asInt(),
        .about_video_url = object["about_video_url"].asString(),
        .poster = object["poster"].asString(),
        .count_1 = kStandInCount,
        .count_2 = kStandInCount,
        .expressions_count = kStandInCount,
        .explanations_count = kStandInCount,
    };
    // Both sides already hold the whole name, which is what remains when there is no separator.
    // "Pilot / Пилот" overwrites them with "Pilot " and "Пилот".
    splitTitle(name, summary.name_left, summary.name_right);
    return summary;
}

}  // namespace velunar::legacy
