/*
 * Follows one word through the whole application against the sample server instead of scripted
 * replies: it is tapped in a line, looked up, added and found in the dictionary. The constructor
 * starts the server, points the application at it and signs in, so a test begins as a known user.
 */
#include "core/api_request.h"
#include "core/user_manager.h"
#include "sample_server/server.h"
#include "vocabulary/dictionary_scene.h"
#include "vocabulary_test.h"

namespace test {
using namespace velunar;
using namespace testing;
namespace {

/// The sample account, signed in to the sample server.
class SampleWordsTest : public VocabularyTest {
protected:
    SampleWordsTest() {
        // Must come before the first request, since it sets the addresses that requests go to.
        setDeployment({.apiUrl = site_.apiUrl(), .staticUrl = site_.staticUrl()});
        useScreen<VelunarDictionaryScene>(SceneType::Dictionary);
        sendForm(Query::api("api/auth.php"),
                 Query::form().add("email", sample_server::kSampleEmail).add("password", kPassword),
                 {15, Dispatch::Queued});
        // Asked for after the sign-in form is queued; `finishRequests()` then waits for both
        // answers.
        ZudedeVuvorodAPIManager::getInstance()->requestUserInfo(kApiBaseUrl, {}, {});
        finishRequests();
    }

private:
    static constexpr char kPassword[] = "secret";

    // Members are built before the constructor's body runs, so the server is up when its addresses
    // are read there.
    sample_server::Server site_{{.samplePassword = kPassword}};
};

TEST_F(SampleWordsTest, AWordThatIsTappedAndAddedIsFoundInTheDictionary) {
    showLine("I can see the Lighthouse.");
    tapWord("Lighthouse.");
    settle();
    // The capital and the full stop of the tapped word don't reach the card.
    EXPECT_NE(findText("a lighthouse - маяк"), nullptr);
    EXPECT_THAT(playedRecordings(), SizeIs(1));

    tapText(kOtherMeanings);
    settle();
    screenshot("sample-card-big");
    tapText(kAddButton);
    settle();
    EXPECT_NE(findText(kAddedNote), nullptr);
    tap(findPicture("X.png"));
    settle();

    SceneManager::showSceneFromBottom(SceneType::Dictionary);
    settle();
    // The entry proves that the addition reached the server's list, as the dictionary screen loads
    // its words from there.
    EXPECT_THAT(shownTexts(), IsSupersetOf({"a lighthouse", " — маяк"}));
}

}  // namespace
}  // namespace test
