#pragma once

#include <string>
#include <vector>

#include <sys/types.h>

namespace test {

/// The `velunar` that lies beside the test program, running in a process of its own.
class Program {
public:
    /// Whatever it prints goes to the file at `logPath`.
    Program(std::vector<std::string> arguments, std::string logPath);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program();

    /// Asks it to end, as the desktop does, and gives `exitStatus`.
    int close();

    /// Waits for its end. -1 if a signal ended it or it never started.
    int exitStatus();

    std::string log() const;

private:
    std::string logPath_;
    pid_t id_ = 0;  // 0 once it has been waited for
};

}  // namespace test
