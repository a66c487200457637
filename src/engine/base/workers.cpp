#include "engine/base/workers.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

#include <SDL_thread.h>

#include "engine/base/allocator.h"
#include "engine/base/immortal.h"
#include "engine/base/notify.h"
#include "engine/base/ui_thread.h"

namespace engine {
namespace {

struct Job {
    std::function<void()> onDone;
    std::jthread thread;
    std::size_t inTurnBytes = 0;  // of work that took its turn
    bool isInTurn = false;
};

/// Work that waits for its turn, with the id of its job.
struct Waiting {
    std::uint64_t id;
    std::function<void()> work;
    std::size_t bytes;
};

struct Jobs {
    std::map<std::uint64_t, Job> running;  // also the jobs that wait for their turn
    std::uint64_t nextId = 0;
    std::deque<Waiting> waiting;
    // Of the jobs taking their turn, on a thread or about to finish.
    int inTurn = 0;
    std::size_t inTurnBytes = 0;
    std::size_t bytesSinceGivenBack = 0;  // of the work that took its turn since memory was last given back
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

void finish(std::uint64_t id);

std::uint64_t addJob(std::function<void()> onDone) {
    const std::uint64_t id = jobs().nextId++;
    jobs().running[id].onDone = std::move(onDone);
    return id;
}

void start(std::uint64_t id, Job& job, std::function<void()> work) {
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

/// Those that wait take the place of one that ended, as far as it goes.
void startInTurn() {
    Jobs& all = jobs();
    while (!all.waiting.empty() &&
           (all.inTurn == 0 || (all.inTurn < Workers::kInTurnAtOnce &&
                                all.inTurnBytes + all.waiting.front().bytes <= Workers::kInTurnBytes))) {
        Waiting next = std::move(all.waiting.front());
        all.waiting.pop_front();
        ++all.inTurn;
        all.inTurnBytes += next.bytes;
        Job& job = all.running.at(next.id);
        job.isInTurn = true;
        job.inTurnBytes = next.bytes;
        all.bytesSinceGivenBack += next.bytes;
        if (all.bytesSinceGivenBack >= Workers::kGiveBackBytes) {
            all.bytesSinceGivenBack = 0;
            next.work = [work = std::move(next.work)] {
                work();
                giveBackFreedMemory();
            };
        }
        start(next.id, job, std::move(next.work));
    }
}

void finish(std::uint64_t id) {
    if (const auto job = jobs().running.extract(id)) {
        if (job.mapped().isInTurn) {
            --jobs().inTurn;
            jobs().inTurnBytes -= job.mapped().inTurnBytes;
            startInTurn();
        }
        notify(job.mapped().onDone);
    }
}

}  // namespace

void Workers::run(std::function<void()> work, std::function<void()> onDone) {
    const std::uint64_t id = addJob(std::move(onDone));
    start(id, jobs().running.at(id), std::move(work));
}

void Workers::runInTurn(std::function<void()> work, std::function<void()> onDone, std::size_t bytes) {
    jobs().waiting.push_back({addJob(std::move(onDone)), std::move(work), bytes});
    startInTurn();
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
    jobs().waiting.clear();
    jobs().inTurn = 0;
    jobs().inTurnBytes = 0;
    for (auto& [id, job] : std::exchange(jobs().running, {})) {
        if (job.thread.joinable()) {
            job.thread.detach();  // what it posts when it is done finds no job, and does nothing
        }
    }
    std::unique_lock lock(busyThreads().mutex);
    return busyThreads().oneEnded.wait_for(lock, patience, [] { return busyThreads().count == 0; });
}

}  // namespace engine
