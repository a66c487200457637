// Turns the tables of the sample content into pictures, speech and video: text/ for the server to read and
// static/ for it to serve.

#include <cstdio>
#include <filesystem>
#include <future>

#include "sample_server/content/table.h"
#include "sample_server/generator/artist.h"
#include "sample_server/generator/filming.h"
#include "sample_server/generator/speech.h"
#include "sample_server/generator/tools.h"

namespace sample_server {
namespace {

namespace fs = std::filesystem;

/// Each batch holds pictures of one size.
std::map<std::string, std::vector<Picture>> pictureBatches(const Content& content, const Artist& artist) {
    std::map<std::string, std::vector<Picture>> batches;
    for (const Title& title : content.titles) {
        const std::string folder = concat("static/titles/", title.slug, '/');
        batches["posters"].push_back({folder + "poster.jpg", artist.poster(title)});
        for (int still = 1; still <= kStillsPerTitle; ++still) {
            // Odd stills go to "stills 1" and even ones to "stills 0", so two jobs share them.
            batches[concat("stills ", still % 2)].push_back(
                {concat(folder, "still-", still, ".jpg"), artist.still(title, still)});
        }
        for (int season = 1; season <= std::ssize(title.seasons); ++season) {
            batches["covers"].push_back(
                {concat(folder, "cover-", season, ".jpg"), artist.cover(title, season)});
        }
    }
    for (const auto& [key, person] : content.people) {
        batches["portraits"].push_back({concat("static/people/", key, ".jpg"), artist.portrait(person)});
    }
    return batches;
}

// Starts the films, recordings and picture batches side by side and waits for them. The content
// and the artist must be declared before the jobs: if something throws, the futures are destroyed
// first, and a future from std::async waits for its thread, so no job outlives the objects it
// refers to.
void generate() {
    const Content content = readContent("text");
    const Artist artist(content, "text");

    std::vector<std::future<void>> jobs;
    jobs.reserve(content.clips.size());
    for (const auto& [name, clip] : content.clips) {
        jobs.push_back(std::async(std::launch::async, film, clip, std::cref(content), std::cref(artist)));
    }
    for (std::size_t i = 0; i < content.speakers.size(); ++i) {
        jobs.push_back(std::async(std::launch::async, recordWords, std::cref(content.words),
                                  content.speakers[i].voice, concat("static/speech/", i + 1)));
    }
    // The reference must not be const, or std::move would end in a copy of the batch.
    for (auto& [name, batch] : pictureBatches(content, artist)) {
        jobs.push_back(std::async(std::launch::async, renderJpegs, std::move(batch)));
    }
    // get() rethrows what a job threw, so the first failure in this order is the one reported.
    for (std::future<void>& job : jobs) {
        job.get();
    }
}

// Empties the three folders and leaves the rest of the output folder alone. A source inside one of
// them would be deleted before the copy.
void enterFreshOutput(const fs::path& source, const fs::path& output) {
    for (const char* folder : {"text", "static", "scratch"}) {
        fs::remove_all(output / folder);
        fs::create_directories(output / folder);
    }
    fs::copy(source, output / "text", fs::copy_options::recursive);
    // Comes last, since both paths may be relative to the old directory.
    fs::current_path(output);
}

}  // namespace
}  // namespace sample_server

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s TABLES_FOLDER OUTPUT_FOLDER\n", argv[0]);
        return EXIT_FAILURE;
    }
    try {
        sample_server::enterFreshOutput(argv[1], argv[2]);
        sample_server::generate();
        // Reached only on success, so a failed run leaves its scratch files behind.
        std::filesystem::remove_all("scratch");
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", argv[0], error.what());
        return EXIT_FAILURE;
    }
}
