/*
 * Prepares catalogue titles, serves them as JSON and drives the catalogue screen for tests that
 * look at tiles. A test sets the replies with serveCatalogue(), loads the main scene with
 * openCatalogue() and reads the outcome from the tiles with shownTitles(). The replies have to be
 * in place before the scene loads, since loading it fetches them.
 */
#include "screens/grid_test.h"

#include "screens/about_scene.h"
#include "screens/category_menu.h"
#include "screens/main_scene.h"
#include "screens/search_scene.h"

namespace test {
using namespace velunar;

PreviewInfo titleNamed(int id, const std::string& english, const std::string& russian, MediaType type) {
    PreviewInfo title;
    title.movie_id = id;
    title.slug = "title-" + std::to_string(id);
    title.media_type = type;
    title.title_en = english;
    title.title_ru = russian;
    title.double_sub = true;
    return title;
}

std::string toJson(const std::vector<PreviewInfo>& titles) {
    std::string items;
    for (const PreviewInfo& title : titles) {
        // The comma goes before each item but the first, so two titles give [{...},{...}]. Names
        // go in unescaped and so must hold no quotes, and double_sub is written as 1 whatever the
        // title holds.
        items += (items.empty() ? "" : ",") + (R"({"movie_id":)" + std::to_string(title.movie_id)) +
                 R"(,"slug":")" + title.slug + R"(","title_en":")" + title.title_en + R"(","title_ru":")" +
                 title.title_ru + R"(","media_type":)" + std::to_string(static_cast<int>(title.media_type)) +
                 R"(,"accent":)" + std::to_string(title.accent) + R"(,"double_sub":1})";
    }
    return "[" + items + "]";
}

GridTest::GridTest() {
    useRealScreens();
}

GridTest::GridTest(const Device& device) : AppTest(device) {
    useRealScreens();
}

void GridTest::useRealScreens() {
    // Scene types that are not listed here stay blank, and tests recognise those with
    // shownBlankScreen(), as for AboutFilm.
    useScreen<VelunarMainScene>(SceneType::Main);
    useScreen<VelunarSearchScene>(SceneType::Search);
    useScreen<VelunarAboutScene>(SceneType::About);
}

void GridTest::serveCatalogue(const std::vector<PreviewInfo>& titles) {
    server.reply("getList", R"({"dedoda":)" + toJson(titles) + "}");
    server.reply("filter=", "[]");
}

void GridTest::openCatalogue() {
    SceneManager::loadScene(SceneType::Main);
    finishWork();
}

void GridTest::chooseCategory(const std::string& name) {
    tap(find<CategoryMenu>());
    // Gives the list time to open before a row is looked up by its text.
    advance(0.6);
    tapText(name);
    advance(0.6);
}

std::vector<std::string> GridTest::shownTitles() {
    std::vector<std::string> names;
    for (const SerialPreview* tile : findAll<SerialPreview>()) {
        names.push_back(tile->title().title_en);
    }
    return names;
}

}  // namespace test
