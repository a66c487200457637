#pragma once

#include <string>
#include <vector>

namespace velunar {

/// In place of the id of a title or an episode: there is none.
constexpr int kNoId = -1;

/// The values are the server's, which may also send others.
enum class MediaType { Unknown = 0, PremiumSeries = 1, LightSeries = 2, Film = 3, Cartoon = 4 };

constexpr bool hasSeasons(MediaType type) {
    return type == MediaType::PremiumSeries || type == MediaType::LightSeries;
}

constexpr bool isSingleVideo(MediaType type) {
    return type == MediaType::Film || type == MediaType::Cartoon;
}

/// One title of the catalogue.
struct PreviewInfo {
    int movie_id = kNoId;
    /// The title's name in URLs and cache files.
    std::string slug;
    MediaType media_type = MediaType::Unknown;
    bool is_hidden = false;
    std::string title_en;
    std::string title_ru;
    int release_year = 0;
    int difficulty = 0;
    int accent = 0;
    int age_limit = 0;
    float rating = 0;
    /// By the server's clock; larger is newer.
    int last_update = 0;
    float popularity = 0;
    /// How many a series has.
    int seasons = 0;
    int episodes = 0;
    std::vector<int> genres;
    bool is_favorite = false;
    bool is_watched = false;
    /// Where playback stopped, in seconds.
    int tc = 0;
    /// It has both English and Russian subtitles.
    bool double_sub = false;
    /// Only entries of the history have these: where to go on watching.
    bool in_history = false;
    int season = 0;
    int episode = 0;

    bool isValid() const { return movie_id != kNoId; }

    friend bool operator==(const PreviewInfo&, const PreviewInfo&) = default;
};

/// Who speaks a line.
struct HeroInfo {
    std::string en;
    std::string ru;
    /// A whole URL, or empty.
    std::string photo;

    friend bool operator==(const HeroInfo&, const HeroInfo&) = default;
};

struct SubtitleInfo {
    /// With the marks of expressions and explanations.
    std::string en;
    std::string ru;
    /// In seconds from the start of the video.
    float start = 0;
    float finish = 0;
    HeroInfo hero;

    friend bool operator==(const SubtitleInfo&, const SubtitleInfo&) = default;
};

struct SerialSeasonEpisodeInfo {
    /// The post id, by which requests name the episode.
    int ID = 0;
    std::string post_name;
    std::string post_difficulty;
    std::string post_content;
    int comment_count = 0;
    int num_likes = 0;
    int episode = 1;
    int season = 1;
    int words_count = 0;
    int phrases_count = 0;
    int expression_count = 0;
    int tests_count = 4;
    std::string title_en;
    std::string title_ru;
    std::string thumbnail;
    int duration = 0;
    bool subs_exist_ru = false;
    bool subs_exist_en = false;
    bool is_watched = false;
    /// Where playback stopped, in seconds.
    int tc = 0;

    friend bool operator==(const SerialSeasonEpisodeInfo&, const SerialSeasonEpisodeInfo&) = default;
};

struct SerialSeasonInfo {
    std::string name = "1";
    std::string cover_url;
    std::vector<SerialSeasonEpisodeInfo> episodes;
};

/// What only a series has.
struct SerialInfo {
    /// Of the trailer.
    std::string about_url;
    int words_count = 0;
    int expression_count = 0;
    /// In the server's order.
    std::vector<SerialSeasonInfo> seasons;
};

/// All that a title's page shows.
struct FullInfo {
    PreviewInfo info;
    std::string descr_en;
    std::string descr_ru;
    bool is_movie_of_the_day = false;
    int duration = 0;
    std::string country;
    SerialInfo serial;
    /// Of a film or a cartoon. An episode's come in an `EpisodeFullInfo`.
    std::vector<SubtitleInfo> subtitles;

    bool isValid() const { return info.isValid(); }
};

struct EpisodeFullInfo {
    bool subs_exist_ru = false;
    bool subs_exist_en = false;
    std::vector<SubtitleInfo> subtitles;

    bool hasSubtitles() const { return subs_exist_ru || subs_exist_en; }
};

}  // namespace velunar
