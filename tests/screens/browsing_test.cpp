#include "account/login_manager.h"
#include "core/deployment.h"
#include "sample_server/server.h"
#include "screens/grid_test.h"
#include "ui/sprite_url.h"

namespace test {
namespace {
using namespace engine;
using namespace velunar;
using namespace testing;

constexpr char kPassword[] = "sample-password";

/// The catalogue of the sample server, as its sample user sees it.
class BrowsingTest : public GridTest {
protected:
    BrowsingTest() {
        setDeployment({.apiUrl = site.apiUrl(),
                       .staticUrl = site.staticUrl(),
                       .siteUrl = "https://example.com",
                       .signingSalt = kSigningSalt});
        catalogue.initManager();
        ZudedeVuvorodLoginManager::getInstance()->startEmailLogin(
            sample_server::kSampleEmail, kPassword, [] {},
            [](const TE_Error& error) { ADD_FAILURE() << error.message; });
        finishWork();
        openCatalogue();
    }

    void tapIcon(const std::string& name) {
        tap(findPicture("ZudedeVuvorodVelunar/" + name));
        advance(1);
    }

    void look(const std::string& name) {
        finishWork();
        advance(1);
        screenshot(name);
    }

    sample_server::Server site{{.signingSalt = kSigningSalt, .samplePassword = kPassword}};
};

TEST_F(BrowsingTest, AUserBrowsesFiltersAndSearches) {
    look("catalogue");
    EXPECT_THAT(shownTitles(), Contains("The Last Lighthouse"));
    EXPECT_THAT(findAll<SpriteUrl>(), Each(Property(&SpriteUrl::isLoaded, true)));
    EXPECT_EQ(framesDrawnIn(1), 0) << "a catalogue at rest costs nothing";

    tapText("Все");
    look("categories");
    tapText("Фильмы");
    look("films");
    EXPECT_THAT(shownTexts(), AllOf(Contains("ФИЛЬМ"), Not(Contains("СЕРИАЛ PREMIUM"))));

    tapIcon("filtersIcon.png");
    for (const char* text : {"Британский", "Австралийский", "ЖАНР", "Документальный"}) {
        tapText(text);
    }
    look("filters");
    tapText("ПРИМЕНИТЬ");
    look("filtered");

    tapIcon("lupa.png");
    look("search-hint");
    type("the");
    look("search");
    type("zz");
    look("search-nothing");
    EXPECT_TRUE(findName("text_lbl"));
}

TEST_F(BrowsingTest, TheAvatarOpensTheProfile) {
    const Rect about = findPicture("ZudedeVuvorodVelunar/info_icon.png")->parent()->worldBox();
    tap(about.center() - Vec2{about.size.width, 0});
    look("profile");
    EXPECT_TRUE(findText(sample_server::kSampleName));
}

TEST_F(BrowsingTest, TheAboutScreenLinksToTheTerms) {
    tapIcon("info_icon.png");
    look("about");
    drag({600, 50}, {600, 600});
    look("about-end");
    const std::vector<std::string> links{"https://example.com/termsofuse",
                                         "https://example.com/privacy-policy-ru"};
    for (const std::string& link : links) {
        tapText(link);
    }
    EXPECT_EQ(host.openedUrls, links);

    pressBack();
    EXPECT_TRUE(find<SerialPreview>());
}

}  // namespace
}  // namespace test
