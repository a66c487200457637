#pragma once

#include <string>

#include "catalogue/api_manager.h"
#include "support/app_test.h"

namespace test {

/// The film page and the series' description page are the real ones, above a blank catalogue.
class TitlePageTest : public AppTest {
public:
    velunar::VelunarApiManager& catalogue = *velunar::VelunarApiManager::getInstance();

    /// Its slug is "title-<id>".
    static velunar::PreviewInfo titleOf(int id, velunar::MediaType type);

    /// `members` are added to the record's JSON, as in `"country": "США"`.
    void serveRecord(const velunar::PreviewInfo& title, const std::string& members = R"("descr_ru": "Кино")");

    /// Returns before the record has arrived.
    void startOpening(const velunar::PreviewInfo& title);
    void open(const velunar::PreviewInfo& title);

protected:
    TitlePageTest();
    explicit TitlePageTest(const Device& device);

private:
    static void useRealScreens();
};

}  // namespace test
