#pragma once

#include <string>
#include <vector>

#include "catalogue/api_manager.h"
#include "screens/serial_preview.h"
#include "support/app_test.h"

namespace test {

/// A title that the default filter lets pass. Its slug is "title-<id>".
velunar::PreviewInfo titleNamed(int id, const std::string& english, const std::string& russian = "",
                                velunar::MediaType type = velunar::MediaType::Film);

/// As the server lists them.
std::string toJson(const std::vector<velunar::PreviewInfo>& titles);

/// For whatever shows tiles. The catalogue and the search screen are the real ones.
class GridTest : public AppTest {
public:
    velunar::VelunarApiManager& catalogue = *velunar::VelunarApiManager::getInstance();

    /// Favourites and history are empty until a test replies otherwise.
    void serveCatalogue(const std::vector<velunar::PreviewInfo>& titles);
    void openCatalogue();

    /// Through the drop-down list, which has closed again when this returns.
    void chooseCategory(const std::string& name);

    /// The English names on the tiles in sight.
    static std::vector<std::string> shownTitles();

protected:
    GridTest();
    explicit GridTest(const Device& device);

private:
    void useRealScreens();
};

}  // namespace test
