#pragma once

#include <map>
#include <string>
#include <vector>

/// The records of the server's first catalogue API. They share nothing with those of the present one.
namespace velunar::legacy {

/// An episode as a season lists it.
struct EpisodeDescription {
    int ID = 0;
    /// The languages of its subtitles: 1 Russian, 2 English, 3 both, 0 none.
    int subs_available = 3;
    std::string post_content;
    std::string post_name;
    int duration = 0;
    int comment_count = 0;
    int num_likes = 0;
    int episode = 0;
    int season = 0;
    int words_count = 0;
    int phrases_count = 0;
    int expression_count = 0;
    int tests_count = 0;
    std::string title_en;
    std::string title_ru;
    std::vector<std::string> thumbnails;
    std::string serial_title_en;
    std::string serial_title_ru;

    friend bool operator==(const EpisodeDescription&, const EpisodeDescription&) = default;
};

struct Season {
    std::vector<EpisodeDescription> episodes;
    std::string cover_url;
};

struct Serial {
    std::string title_en;
    std::string title_ru;
    int episodes_count = 0;
    int words_count = 0;
    int phrases_count = 0;
    int expression_count = 0;
    int tests_count = 0;
    std::string about_url;
    /// By their numbers.
    std::map<int, Season> seasons;
    /// Marks the stand-in for a series that was never asked for.
    bool missing = false;
};

struct Hero {
    int id = 0;
    std::string name_en;
    std::string name_ru;
    std::string image;

    friend bool operator==(const Hero&, const Hero&) = default;
};

struct Subtitle {
    /// Its place in the episode, from 0.
    int number = 0;
    int hero_id = 0;
    std::string ru;
    std::string en;
    float start = 0;
    float finish = 0;
    std::string audio;

    friend bool operator==(const Subtitle&, const Subtitle&) = default;
};

struct Translation {
    std::string word;
    std::string translation;
    std::vector<std::string> voices;

    friend bool operator==(const Translation&, const Translation&) = default;
};

struct Episode {
    int id = 0;
    std::string youtube_id;
    std::string movie;
    /// The two sides of a title such as "Pilot / Пилот". The left one ends in a blank.
    std::string title_left;
    std::string title_right;
    std::string description;
    int season = 0;
    int episode = 0;
    std::string serial_slug;
    /// By their ids.
    std::map<int, Hero> heroes;
    std::vector<Subtitle> subtitles;
    /// By the word.
    std::map<std::string, Translation> dictionary;
};

/// The summary of a series.
struct SerialDescription {
    std::string slug;
    /// Split like an episode's title; a name with only one side goes whole into both.
    std::string name_right;
    std::string name_left;
    std::string description;
    int count = 0;
    int seasons = 0;
    std::string about_video_url;
    std::string poster;
    int count_1 = 0;
    int count_2 = 0;
    int expressions_count = 0;
    int explanations_count = 0;
    bool is_premium = false;
    int order = 0;
};

}  // namespace velunar::legacy
