#pragma once

#include <string>
#include <vector>

#include "catalogue/api_manager.h"
#include "engine/storage/files.h"
#include "support/app_test.h"

namespace test {

/// What every request ends in, or has in its middle.
inline const std::string kStats =
    "app_id=velunar&platform=android&app_version=1.2.3&app=velunar&version=1.2.3";

inline const std::string kDeeplyNested = std::string(100'000, '[') + std::string(100'000, ']');

/// Bodies in which no reader finds a record.
inline const std::vector<std::string> kUselessBodies = {
    "",           "<html>Bad gateway</html>", R"({"dedoda":[{"movie_id":1},)", "7", "null", "\xFF\xFE\xFD",
    kDeeplyNested};

inline std::vector<int> idsOf(const std::vector<velunar::PreviewInfo>& titles) {
    std::vector<int> ids;
    for (const auto& title : titles) {
        ids.push_back(title.movie_id);
    }
    return ids;
}

class CatalogueTest : public AppTest {
public:
    velunar::VelunarApiManager& catalogue = *velunar::VelunarApiManager::getInstance();

    /// Each call of the two callbacks adds "ok" or "fail" to `answers`.
    std::vector<std::string> answers;
    const velunar::Callback onFail = [this] { answers.push_back("fail"); };
    auto onOk() {
        return [this](const auto&...) { answers.push_back("ok"); };
    }

    /// Waits for the replies, and gives what has been answered since the last call.
    std::string outcome() {
        finishRequests();
        std::string text;
        for (const std::string& answer : std::exchange(answers, {})) {
            text += (text.empty() ? "" : " ") + answer;
        }
        return text;
    }

    /// Waits for the replies, and gives the path and query of the latest request.
    std::string lastTarget() {
        finishRequests();
        return server.requests().empty() ? "" : server.requests().back().target;
    }

    static std::string stored(const std::string& name) {
        return engine::files::read(dataPath(name)).value_or("no file");
    }
    static void store(const std::string& name, const std::string& text) {
        ASSERT_TRUE(engine::files::write(dataPath(name), text));
    }
};

}  // namespace test
