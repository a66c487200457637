/*
 * Runs the executable in a child process and collects its output and exit status. The constructor
 * spawns, `close` signals and `exitStatus` waits. They share `id_`, which is 0 when there is no
 * child left to wait for, so a number the system may have given to another process is not
 * signalled.
 */
#include "journeys/program.h"

#include <csignal>
#include <filesystem>
#include <utility>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/storage/files.h"

namespace test {

Program::Program(std::vector<std::string> arguments, std::string logPath) : logPath_(std::move(logPath)) {
    // The link names the running test binary, so its neighbour is found from any working
    // directory.
    std::string path = std::filesystem::read_symlink("/proc/self/exe").replace_filename("velunar");
    std::vector<char*> words{path.data()};
    for (std::string& argument : arguments) {
        words.push_back(argument.data());
    }
    words.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, logPath_.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     S_IRUSR | S_IWUSR);
    // The actions run in order: standard output must be the log before standard error is made its
    // copy.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    // The test's server must be able to give up its port.
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    EXPECT_EQ(posix_spawn(&id_, path.c_str(), &actions, nullptr, words.data(), environ), 0) << path;
    posix_spawn_file_actions_destroy(&actions);
}

Program::~Program() {
    if (id_ != 0) {
        kill(id_, SIGKILL);
        exitStatus();
    }
}

int Program::close() {
    if (id_ != 0) {
        kill(id_, SIGTERM);
    }
    return exitStatus();
}

int Program::exitStatus() {
    int status = 0;
    // The number is cleared before waiting, so a second call returns -1 at once.
    const bool hasEnded = id_ != 0 && waitpid(std::exchange(id_, 0), &status, 0) > 0;
    return hasEnded && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string Program::log() const {
    return engine::files::read(logPath_).value_or("");
}

}  // namespace test
