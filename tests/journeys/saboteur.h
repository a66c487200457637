#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>

#include "journeys/dice.h"
#include "sample_server/server.h"

namespace test {

/// Stands in front of the sample server and, at random, delays its replies, drops them, cuts them off,
/// garbles them, or says that the user is signed out.
class Saboteur {
public:
    enum class Fault { Delay, Drop, CutOff, Garble, ErrorPage, SignedOut };

    struct Mood {
        /// Of the replies that are spoiled.
        double share = 0;
        /// If there is none, every kind has its turn.
        std::optional<Fault> onlyFault;
    };

    Saboteur(sample_server::Server& site, unsigned seed);
    Saboteur(const Saboteur&) = delete;
    Saboteur& operator=(const Saboteur&) = delete;
    ~Saboteur();

    /// At first it spoils nothing.
    void setMood(Mood mood);

    /// Delays are counted in the user's steps, so that they mean the same on any machine.
    void countStep();
    bool isDelaying() const;

    /// Closes the server's port, or opens it again.
    void setOutage(bool isDown);

    /// Ends the outage, the delays and the spoiling.
    void behave();

private:
    sample_server::Reply answer(const std::function<sample_server::Reply()>& realAnswer);
    void delay(std::size_t steps);

    sample_server::Server& site_;
    bool isDown_ = false;

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    Dice dice_;
    Mood mood_;
    std::size_t steps_ = 0;
    int delayed_ = 0;
};

}  // namespace test
