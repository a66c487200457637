/*
 * Checks that settings survive a flush and reload, and that unusable values or files fall back to
 * defaults. The tests share one pattern: change the settings object or its JSON file, call
 * reload() to drop what is in memory, and read the keys again.
 */
#include "engine/storage/settings.h"

#include <filesystem>

#include "engine/storage/files.h"
#include "support/service_test.h"

namespace test {
namespace {
using namespace engine;

class SettingsTest : public ServiceTest {
protected:
    Settings& settings = *Settings::getInstance();
    const std::string file = dataPath("settings.json");
};

TEST_F(SettingsTest, FlushedValuesSurviveARestartExactly) {
    // The length counts bytes: 12 for the six Cyrillic letters, then five single ones, including a
    // zero and a byte that is not valid UTF-8.
    const std::string text("Привет \"\n\0\xff", 17);
    settings.setBool("bool", false);
    // This exceeds 32 bits, so it is read back with getInt64.
    settings.setInt("time", 5'000'000'000);
    settings.setFloat("float", 0.33F);
    settings.setString("text", text);
    ASSERT_TRUE(settings.flush());
    settings.setInt("unflushed", 1);

    settings.reload();
    // The fallback is the opposite of the stored value, so a lost key would be noticed.
    EXPECT_FALSE(settings.getBool("bool", true));
    EXPECT_EQ(settings.getInt64("time"), 5'000'000'000);
    EXPECT_EQ(settings.getFloat("float"), 0.33F);
    EXPECT_EQ(settings.getString("text"), text);
    EXPECT_FALSE(settings.contains("unflushed"));
}

TEST_F(SettingsTest, AValueOfAnotherKindReadsAsTheFallback) {
    // A number must fill the whole string and be finite: "12 apples" does not count as 12, and
    // 1e999 is beyond the range of a double.
    for (const char* text : {"", "12 apples", "nan", "1e999"}) {
        settings.setString("key", text);
        EXPECT_EQ(settings.getInt("key", 7), 7) << text;
        EXPECT_EQ(settings.getFloat("key", 7), 7) << text;
        EXPECT_TRUE(settings.getBool("key", true)) << text;
    }
}

TEST_F(SettingsTest, ADamagedFileMeansDefaults) {
    // The first text holds a readable key before it breaks off, and even that is not kept. The
    // million brackets would exhaust the stack of a parser that recurses without limit.
    for (const std::string& damaged : {std::string(R"({"key": "1", )"), std::string(R"({"key": {}})"),
                                       std::string("7"), std::string(1'000'000, '[')}) {
        files::write(file, damaged);
        settings.reload();
        EXPECT_EQ(settings.getInt("key", 7), 7);
    }
}

TEST_F(SettingsTest, AFlushThatFailsSaysSoAndTheNextTriesAgain) {
    // A directory in the file's place makes the write fail.
    files::createDirectory(file);
    settings.setInt("key", 1);
    EXPECT_FALSE(settings.flush());

    std::filesystem::remove(file);
    // Nothing was set since the failure, so the value must still be pending.
    EXPECT_TRUE(settings.flush());
    settings.reload();
    EXPECT_EQ(settings.getInt("key"), 1);
}

}  // namespace
}  // namespace test
