#include "engine/base/workers.h"

#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

#include <SDL_thread.h>

#include "engine/base/immortal.h"
#include "engine/base/notify.h"
#include "engine/base/ui_thread.h"

namespace engine {
namespace {

struct Job {
    std::function<void()> onDone;
    std::jthread thread;
};

struct Jobs {
    std::map<std::uint64_t, Job> running;
    std::uint64_t nextId = 0;
};

Jobs& jobs() {
    static Immortal<Jobs> instance;
    return *instance;
}

/// How many threads are at work, also those that a shut-down has let go. Any thread.
struct BusyThreads {
    std::mutex mutex;
    std::condition_variable oneEnded;
    int count = 0;
};

BusyThreads& busyThreads() {
    static Immortal<BusyThreads> instance;  // a thread that was let go may end after the statics
    return *instance;
}

void countStarted() {
    const std::scoped_lock lock(busyThreads().mutex);
    ++busyThreads().count;
}

void countEnded() {
    {
        const std::scoped_lock lock(busyThreads().mutex);
        --busyThreads().count;
    }
    busyThreads().oneEnded.notify_all();
}

void finish(std::uint64_t id) {
    if (const auto job = jobs().running.extract(id)) {
        notify(job.mapped().onDone);
    }
}

}  // namespace

void Workers::run(std::function<void()> work, std::function<void()> onDone) {
    const std::uint64_t id = jobs().nextId++;
    Job& job = jobs().running[id];
    job.onDone = std::move(onDone);

    // Shared, because a thread that fails to start takes its function with it.
    const auto task = [id, work = std::make_shared<std::function<void()>>(std::move(work))] {
        std::exchange(*work, nullptr)();
        UiThread::post([id] { finish(id); });
    };
    countStarted();
    try {
        job.thread = std::jthread([task] {
            task();
            // SDL keeps a thread's error text until the thread frees it, which only the threads that SDL
            // starts do by themselves. An SDL call that fails on a worker, such as an encoder's, leaves one.
            SDL_TLSCleanup();
            countEnded();
        });
    } catch (const std::system_error&) {
        countEnded();
        task();
    }
}

void Workers::runAndWait(const std::function<void()>& work) {
    countStarted();
    try {
        const std::jthread thread([&work] {
            work();
            SDL_TLSCleanup();  // as in `run`
            countEnded();
        });
    } catch (const std::system_error&) {
        countEnded();
        work();
    }
}

bool Workers::isIdle() {
    return jobs().running.empty();
}

bool Workers::shutDown(std::chrono::milliseconds patience) {
    for (auto& [id, job] : std::exchange(jobs().running, {})) {
        if (job.thread.joinable()) {
            job.thread.detach();  // what it posts when it is done finds no job, and does nothing
        }
    }
    std::unique_lock lock(busyThreads().mutex);
    return busyThreads().oneEnded.wait_for(lock, patience, [] { return busyThreads().count == 0; });
}

}  // namespace engine
