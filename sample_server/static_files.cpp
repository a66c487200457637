// Pictures, speech and video.

#include <algorithm>
#include <filesystem>

#include "sample_server/content/table.h"
#include "sample_server/json.h"
#include "sample_server/site.h"

namespace sample_server {
namespace {

constexpr Refusal kNoSuchFile{status::kNotFound, "not_found"};

// Also the list of what may be served: staticFile answers "not_found" for an extension that is
// absent here, even if the file exists. Case matters, so ".JPG" is not found.
const std::map<std::string, std::string> kContentTypes{
    {".jpg", "image/jpeg"}, {".mp3", "audio/mpeg"}, {".m4a", "audio/mp4"},
    {".mp4", "video/mp4"},  {".ts", "video/mp2t"},  {".m3u8", "application/vnd.apple.mpegurl"}};

/// Users share the portraits of the cast.
std::string avatarFile(const Site& site, const std::string& name) {
    const std::map<std::string, Person>& people = site.catalogue.content().people;
    // strtoul stops at the first character that is not a digit: "27.jpg" gives 27, which among 10
    // people picks position 7 in key order. A name without leading digits gives position 0. The
    // cast must not be empty.
    const auto position = std::strtoul(name.c_str(), nullptr, 10) % people.size();
    return concat("people/", std::next(people.begin(), static_cast<long>(position))->first, ".jpg");
}

/// The client makes up the addresses of posters, stills and avatars itself; the rest are as the files lie.
std::string fileFor(const Site& site, const std::string& path) {
    const std::vector<std::string> steps = split(path, '/');
    // A ".." could lead out of the static folder, and a NUL would end the name early for the file
    // system although the extension check sees the rest. Two steps are the least, because
    // titleFolder reads the last but one.
    if (steps.size() < 2 || std::ranges::count(steps, "..") > 0 || path.find('\0') != std::string::npos) {
        throw kNoSuchFile;
    }
    const std::string& name = steps.back();
    // A lambda, so that the title is looked up only for posters and stills; other paths need not
    // name one.
    const auto titleFolder = [&] {
        return "titles/" + site.catalogue.movie(steps[steps.size() - 2]).title->slug;
    };
    if (steps.front() == "img300x450" && name == "poster_orig.jpg") {
        return titleFolder() + "/poster.jpg";
    }
    if (name.starts_with('s') && name.ends_with("_large.jpg")) {
        // For "s3_large.jpg" the underscore is at 2, so one character from position 1 is taken,
        // which gives "still-3.jpg".
        return concat(titleFolder(), "/still-", name.substr(1, name.find('_') - 1), ".jpg");
    }
    return steps.front() == "userphoto" ? avatarFile(site, name) : path;
}

}  // namespace

Reply staticFile(Site& site, const Request& request) {
    const std::filesystem::path file =
        concat(site.options.contentDirectory, "/static/", fileFor(site, request.path));
    const auto type = kContentTypes.find(file.extension());
    // With an error code, a path that cannot be examined counts as no file instead of throwing.
    std::error_code error;
    if (type == kContentTypes.end() || !std::filesystem::is_regular_file(file, error)) {
        throw kNoSuchFile;
    }
    return {.body = readFile(file), .contentType = type->second};
}

}  // namespace sample_server
