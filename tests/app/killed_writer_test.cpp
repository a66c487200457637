/*
 * Checks that stored data survives the death of a process in the middle of a write. For each entry
 * of the store table the test writes an old text, lets forked children try to write a new one
 * under a growing file size limit that kills them, and reads the store back in the parent after
 * each death.
 */
#include <csignal>
#include <filesystem>

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "account/feedback_queue.h"
#include "catalogue/cache_files.h"
#include "core/local_storage.h"
#include "core/utils.h"
#include "engine/base/log.h"
#include "engine/storage/files.h"
#include "engine/storage/settings.h"

namespace velunar {
namespace {
using namespace engine;

constexpr std::size_t kTextSize = 4096;
const std::string kOldText(kTextSize, 'o');
const std::string kNewText(kTextSize, 'n');

struct Store {
    const char* name;
    void (*write)(const std::string& text);
    /// The oldest text that it holds.
    std::string (*read)();
};

const Store kStores[] = {
    {"words", [](const std::string& text) { LocalStorage::addWord({.word = text}); },
     [] {
         const std::vector<MyWordStruct> words = LocalStorage::getWords();
         return words.empty() ? "" : words.front().word;
     }},
    {"settings",
     [](const std::string& text) {
         Settings::getInstance()->setString("key", text);
         Settings::getInstance()->flush();
     },
     [] {
         // The child's changes never reach the parent's memory, which still holds the old text, so
         // without reload() the check would pass whatever the file held.
         Settings::getInstance()->reload();
         return Settings::getInstance()->getString("key");
     }},
    {"feedback",
     [](const std::string& text) { FeedbackQueue(7).append({.url = "https://example.com/", .text = text}); },
     [] { return FeedbackQueue(7).nextToSend().value_or(FeedbackMessage()).text; }},
    {"cache", [](const std::string& text) { Utils::saveData(text, previewsCachePath()); },
     [] { return readCache(previewsCachePath()); }},
};

/// Without the usual fixture, whose threads would not survive a fork.
class KilledWriterTest : public testing::Test {
protected:
    void SetUp() override {
        setLogSink([](const std::string&, bool) {});
        ASSERT_NE(mkdtemp(directory_.data()), nullptr);
        ASSERT_TRUE(files::setWritableDirectory(directory_));
    }

    void TearDown() override { std::filesystem::remove_all(directory_); }

    /// Writes in a process that is killed when `bytes` of a file are on the disk. True if it died so.
    static bool isKilledWhileWriting(const Store& store, rlim_t bytes) {
        const pid_t child = fork();
        if (child == 0) {
            // A write beyond the limit raises SIGXFSZ. Turning it into SIGKILL ends the child at
            // once, with no cleanup, and gives the parent one signal to look for.
            std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
            const rlimit limit{bytes, bytes};
            setrlimit(RLIMIT_FSIZE, &limit);
            store.write(kNewText);
            // Reached only if the limit did not stop the write; the parent then sees a normal exit
            // and returns false.
            _exit(0);
        }
        int status = 0;
        return waitpid(child, &status, 0) == child && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }

private:
    std::string directory_ = std::filesystem::temp_directory_path() / "velunar-test-XXXXXX";
};

TEST_F(KilledWriterTest, EveryStoreKeepsWhatItHadWhereverTheWriteIsCutOff) {
    for (const Store& store : kStores) {
        // Written once per store, so each later round starts from whatever the previous killed
        // child left behind.
        store.write(kOldText);
        // The last limit is 15 * 273 = 4095, one byte short of the text.
        for (rlim_t bytes = 0; bytes < kTextSize; bytes += 273) {
            ASSERT_TRUE(isKilledWhileWriting(store, bytes)) << store.name << " after " << bytes;
            ASSERT_TRUE(store.read() == kOldText) << store.name << " after " << bytes;
        }
    }
}

}  // namespace
}  // namespace velunar
