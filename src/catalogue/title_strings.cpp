/*
 * Builds the picture addresses of a title and the Russian texts for its genres and for counts.
 * Posters and stills differ in folder and file name but share `pictureUrl`, and both choose the
 * folder by whether the title has seasons.
 */
#include "catalogue/title_strings.h"

#include <iterator>

#include "catalogue/api_manager.h"
#include "core/string_utils.h"
#include "core/utils.h"

namespace velunar {

namespace {

/// The ids count from 1.
constexpr const char* kGenreNames[] = {
    "боевик", "детектив", "документальный", "драма",   "история",    "комедия", "мелодрама",
    "музыка", "спорт",    "телешоу",        "триллер", "фантастика", "фэнтези",
};

std::string pictureUrl(const char* folder, const PreviewInfo& preview, const std::string& file) {
    // No slash is added between the prefix, `folder` and the slug, so `folder` must begin and end
    // with one.
    return VelunarApiManager::get_static_url_prefix() + folder + Utils::getURLEncoded(preview.slug) + "/" +
           file;
}

}  // namespace

std::string VelunarStringUtils::getPosterUrl(const PreviewInfo& preview) {
    // Everything without seasons takes the second folder, including a title whose media type is
    // unknown.
    const char* folder = hasSeasons(preview.media_type) ? "/img300x450/series/video/" : "/img300x450/dedoda/";
    return pictureUrl(folder, preview, "poster_orig.jpg");
}

std::string VelunarStringUtils::getScreenUrl(const PreviewInfo& preview, int n) {
    const char* folder = hasSeasons(preview.media_type) ? "/series/videos/" : "/dedoda/";
    return pictureUrl(folder, preview, "s" + std::to_string(n) + "_large.jpg");
}

std::string VelunarStringUtils::getGenreString(const PreviewInfo& preview) {
    std::string names;
    for (const int id : preview.genres) {
        // With 13 names, the ids 1 to 13 pass, and 1 is the entry at index 0.
        if (id >= 1 && id <= std::ssize(kGenreNames)) {
            // The comma depends on the text so far and not on the position, so a skipped first id
            // leaves none in front: {99, 4, 6} gives "драма, комедия".
            names.append(names.empty() ? "" : ", ").append(kGenreNames[id - 1]);
        }
    }
    return names;
}

std::string countText(int count, const std::vector<std::string>& forms) {
    // No blank is put in between, so a form that needs one has to begin with it.
    return std::to_string(count) + TavrikStringUtils::getStringForPlural(count, forms);
}

}  // namespace velunar
