#include "engine/graphics/window.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <gmock/gmock.h>

#include "engine/scene/stage.h"

namespace test {
namespace {
using namespace engine;

/// Of this process, by the names that Mesa's software rasteriser gives its threads.
int rasteriserThreads() {
    int count = 0;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::string name;
        std::getline(std::ifstream(task.path() / "comm"), name);
        count += name.starts_with("llvmpipe") ? 1 : 0;
    }
    return count;
}

bool childSeesThreadLimit() {
    return std::system(R"(test -n "${LP_NUM_THREADS+set}")") == 0;
}

// Each case has a process of its own, so its window is the first and sets the rasteriser up. As in the
// application, the stage keeps it to the end.
class WindowTest : public testing::Test {
protected:
    WindowTest() { setenv("SDL_VIDEODRIVER", "offscreen", 1); }

    static bool openWindow() {
        Stage::get().setWindow(Window::open("test"));
        return Stage::get().window() != nullptr;
    }
};

TEST_F(WindowTest, TheRasteriserDrawsWithTwoThreadsAndAStartedProgramInheritsNoLimit) {
    unsetenv("LP_NUM_THREADS");
    ASSERT_TRUE(openWindow());
    EXPECT_EQ(rasteriserThreads(), 2);
    EXPECT_FALSE(childSeesThreadLimit());
}

TEST_F(WindowTest, ALimitThatTheEnvironmentSetsWinsAndStays) {
    setenv("LP_NUM_THREADS", "3", 1);
    ASSERT_TRUE(openWindow());
    EXPECT_EQ(rasteriserThreads(), 3);
    EXPECT_TRUE(childSeesThreadLimit());
}

}  // namespace
}  // namespace test
