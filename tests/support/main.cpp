// The entry point of every test program. The application is built on process-wide services, so each case
// gets a process of its own: a run that selects several cases starts this program again for each.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Lists the selected cases when the test program starts and, if there are at least two, runs them
// one after another in child processes, then exits with the combined result. A child is given a
// filter for a single case, so it falls below that limit and lets GoogleTest run the case as
// usual.
std::vector<std::string> selectedCases(const testing::UnitTest& tests) {
    std::vector<std::string> names;
    for (int s = 0; s < tests.total_test_suite_count(); ++s) {
        const testing::TestSuite& suite = *tests.GetTestSuite(s);
        for (int t = 0; t < suite.total_test_count(); ++t) {
            if (suite.GetTestInfo(t)->should_run()) {
                names.push_back(std::string(suite.name()) + "." + suite.GetTestInfo(t)->name());
            }
        }
    }
    return names;
}

bool passesInOwnProcess(const std::string& name) {
    std::string program = "/proc/self/exe";
    std::string filter = "--gtest_filter=" + name;
    std::string brief = "--gtest_brief=1";
    // `posix_spawn` wants mutable, null-terminated strings, so the arguments are local strings
    // that live until the child has ended.
    char* arguments[] = {program.data(), filter.data(), brief.data(), nullptr};
    pid_t child = 0;
    int status = 0;
    // A status of zero means a normal exit with code 0; a crash or a signal gives another value
    // and counts as a failure.
    return posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments, environ) == 0 &&
           waitpid(child, &status, 0) == child && status == 0;
}

class ProcessPerCase : public testing::EmptyTestEventListener {
    void OnTestProgramStart(const testing::UnitTest& tests) override {
        const std::vector<std::string> names = selectedCases(tests);
        // This also keeps the children from starting children of their own.
        if (names.size() < 2) {
            return;
        }
        std::size_t failed = 0;
        for (const std::string& name : names) {
            if (!passesInOwnProcess(name)) {
                ++failed;
                std::printf("FAILED %s\n", name.c_str());
                std::fflush(stdout);
            }
        }
        std::printf("%zu passed, %zu failed\n", names.size() - failed, failed);
        // Without this exit `RUN_ALL_TESTS` would go on and run all the cases again in this
        // process.
        std::exit(failed == 0 ? EXIT_SUCCESS : EXIT_FAILURE);
    }
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new ProcessPerCase);
    return RUN_ALL_TESTS();
}
