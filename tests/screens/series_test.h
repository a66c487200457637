#pragma once

#include <string>
#include <vector>

#include "catalogue/api_manager.h"
#include "support/app_test.h"

namespace test {

/// A series whose episode 2 of season 1 has the id 102 and the title "Episode 102".
struct Series {
    /// How many episodes each season has.
    std::vector<int> seasons{4, 2};
    std::string name = "Harbour";
    std::string slug = "harbour";
    std::string description = "О гавани.";
    /// Follows the title of every episode; as it stands in JSON.
    std::string titleSuffix{};
    bool hasPictures = true;
};

/// For the two pages that list episodes. Covers are red, thumbnails blue, and there are no similar titles
/// until a test serves some.
class SeriesTest : public AppTest {
public:
    static constexpr engine::Color3B kWatched{28, 183, 111};
    static constexpr engine::Color3B kUnwatched{79, 99, 116};

    velunar::VelunarApiManager& catalogue = *velunar::VelunarApiManager::getInstance();

    /// Serves the series and makes it the current title.
    void choose(const Series& series);
    void serveSimilarTitles();

    /// Pushes the page and lets everything arrive.
    void open(velunar::SceneType page, const Series& series = {});

    /// Null if that episode is not on the page.
    static engine::Node* markOf(int episodeId);

protected:
    SeriesTest();

private:
    std::string seasonsJson(const Series& series) const;
};

}  // namespace test
