/*
 * Drives the controller's dictionary calls against a test server and the local word store. Words
 * added by a guest go to the store, while those added by a signed-in user go to the server.
 * Synchronising sends the stored words to the server and then forgets them. The fixture's
 * callbacks only count successes and collect errors, so a test finishes its pending requests
 * before it checks what came of them.
 */
#include "controller/controller.h"
#include "core/local_storage.h"
#include "engine/storage/files.h"
#include "support/app_test.h"

namespace velunar {
namespace {

using namespace engine;
using namespace testing;

constexpr char kAddWord[] = "dict2/add.php";

class ControllerWordsTest : public test::AppTest {
public:
    // Adding a word succeeds by default. A test that needs a failure registers a narrower reply
    // such as word=two afterwards, which wins for that word.
    ControllerWordsTest() { server.reply(kAddWord, "{}"); }

    void add(const std::string& word) {
        controller.addWordToDictionary({.word = word}, "", "noun", onOk, onError);
    }

    void collectAsGuestAndSignIn(const std::vector<std::string>& words) {
        for (const std::string& word : words) {
            add(word);
        }
        // The guest's own additions reported successes too; from here the count is about
        // synchronising alone.
        successes = 0;
        signIn();
    }

    void synchronize() {
        controller.synchronizeDictionary(onOk, onError);
        finishRequests();
    }

    static std::vector<std::string> storedWords() {
        std::vector<std::string> spellings;
        for (const MyWordStruct& word : LocalStorage::getWords()) {
            spellings.push_back(word.word);
        }
        return spellings;
    }

    VelunarController& controller = *VelunarController::getInstance();
    int successes = 0;
    std::vector<TE_Error> errors;
    Callback onOk = [this] { ++successes; };
    ErrorCallback onError = [this](const TE_Error& error) { errors.push_back(error); };
};

TEST_F(ControllerWordsTest, AGuestKeepsEachSpellingOnce) {
    LocalStorage::addWord({.word = "earlier"});
    for (const char* word : {"earlier", "cat", "cat", "Cat"}) {
        add(word);
    }
    // A duplicate still reports success. Four calls give four successes though only "cat" and
    // "Cat" are new, as spellings are compared with case.
    EXPECT_EQ(successes, 4);
    EXPECT_THAT(storedWords(), ElementsAre("earlier", "cat", "Cat"));
}

TEST_F(ControllerWordsTest, AWordThatCouldNotBeStoredIsNotReportedAsSaved) {
    // A directory where the file should be makes the write fail.
    files::createDirectory(dataPath("words"));
    add("cat");

    EXPECT_EQ(successes, 0);
    EXPECT_THAT(errors, SizeIs(1));
    EXPECT_FALSE(controller.isWordInLocalStorage({.word = "cat"}));
}

TEST_F(ControllerWordsTest, AUsersWordGoesToTheServerWithItsOwnTranslation) {
    signIn();
    controller.addWordToDictionary({.word = "give up", .translation = "own", .post_id = 7, .piece_index = 3},
                                   "other", "verb", onOk, onError);
    finishRequests();

    // The word's own translation wins over the "other" argument, and the space is sent as %20.
    EXPECT_THAT(server.requestsTo(kAddWord).at(0).target,
                HasSubstr("?word=give%20up&post_id=7&piece_index=3&translation=own&part_of_speech=verb&"));
    EXPECT_EQ(successes, 1);
    EXPECT_THAT(storedWords(), IsEmpty());
}

TEST_F(ControllerWordsTest, SynchronisingNeedsAUserAndSomeWords) {
    // The guest's call gives the one error. The second call, signed in but with an empty store,
    // ends without either callback.
    synchronize();
    signIn();
    synchronize();

    EXPECT_THAT(errors, ElementsAre(TE_Error("Пользователь не залогинен", "", 0, "")));
    EXPECT_EQ(successes, 0);
    EXPECT_THAT(server.requests(), IsEmpty());
}

TEST_F(ControllerWordsTest, TheWordsStayUntilOneSynchronisationHasSentThemAll) {
    collectAsGuestAndSignIn({"one", "two", "three"});
    server.reply("word=two", "", 500);
    synchronize();
    EXPECT_THAT(errors, ElementsAre(kServerUnavailableError));
    EXPECT_EQ(successes, 0);
    EXPECT_THAT(storedWords(), SizeIs(3));

    server.reply("word=two", "{}");
    synchronize();
    EXPECT_EQ(successes, 1);
    // Three words in each of two runs: a failure neither stops the first run nor spares the words
    // already accepted from being sent again.
    EXPECT_THAT(server.requestsTo(kAddWord), SizeIs(6));
    EXPECT_FALSE(files::exists(dataPath("words")));
}

TEST_F(ControllerWordsTest, ASynchronisationForgetsOnlyTheWordsThatItSent) {
    collectAsGuestAndSignIn({"sent"});
    controller.synchronizeDictionary(onOk, onError);
    // Signing out while the request is still pending sends the next word to the store in
    // mid-synchronisation.
    signOut();
    add("meanwhile");
    finishRequests();
    EXPECT_THAT(storedWords(), ElementsAre("meanwhile"));

    // Had "sent" stayed in the store, this would be dropped as a duplicate and the order would
    // differ.
    add("sent");
    EXPECT_THAT(storedWords(), ElementsAre("meanwhile", "sent"));
}

}  // namespace
}  // namespace velunar
