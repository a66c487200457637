#include "engine/base/workers.h"

#include <algorithm>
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

struct Turns;

struct Job {
    std::function<void()> onDone;
    std::jthread thread;
    std::size_t inTurnBytes = 0;  // of work that took its turn
    Turns* turns = nullptr;       // that it took its turn among
};

/// Work that waits for its turn, with the id of its job.
struct Waiting {
    std::uint64_t id;
    std::function<void()> work;
    std::size_t bytes;
};

/// Work that takes turns by its bytes, one kind of it.
struct Turns {
    std::deque<Waiting> waiting;
    // Of the jobs taking their turn, on a thread or about to finish.
    int running = 0;
    std::size_t bytes = 0;
};

struct Jobs {
    std::map<std::uint64_t, Job> running;  // also the jobs that wait for their turn
    std::uint64_t nextId = 0;
    Turns shown;
    Turns behind;
    std::size_t bytesSinceGivenBack = 0;  // of the work that took its turn since memory was last given back
    std::size_t mostBytes = 0;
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

/// Shown work has the budget less the share of storing, and work behind it that share.
bool mayStart(const Turns& turns, std::size_t bytes) {
    const Jobs& all = jobs();
    if (&turns == &all.shown) {
        return turns.running == 0 || (turns.running < Workers::kInTurnAtOnce &&
                                      turns.bytes + bytes <= Workers::kInTurnBytes - Workers::kStoringBytes);
    }
    if (turns.running == 0) {
        return bytes <= Workers::kStoringBytes || all.shown.running == 0;
    }
    return turns.running < Workers::kStoringAtOnce && turns.bytes + bytes <= Workers::kStoringBytes;
}

void startTurn(Turns& turns) {
    Jobs& all = jobs();
    Waiting next = std::move(turns.waiting.front());
    turns.waiting.pop_front();
    ++turns.running;
    turns.bytes += next.bytes;
    all.mostBytes = std::max(all.mostBytes, all.shown.bytes + all.behind.bytes);
    Job& job = all.running.at(next.id);
    job.turns = &turns;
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

/// Those that wait take the place of one that ended, as far as it goes: shown work first.
void startInTurn() {
    for (Turns* turns : {&jobs().shown, &jobs().behind}) {
        while (!turns->waiting.empty() && mayStart(*turns, turns->waiting.front().bytes)) {
            startTurn(*turns);
        }
    }
}

void finish(std::uint64_t id) {
    if (const auto job = jobs().running.extract(id)) {
        if (Turns* turns = job.mapped().turns) {
            --turns->running;
            turns->bytes -= job.mapped().inTurnBytes;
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
    jobs().shown.waiting.push_back({addJob(std::move(onDone)), std::move(work), bytes});
    startInTurn();
}

void Workers::runInTurnBehind(std::function<void()> work, std::function<void()> onDone, std::size_t bytes) {
    jobs().behind.waiting.push_back({addJob(std::move(onDone)), std::move(work), bytes});
    startInTurn();
}

std::size_t Workers::takeMostBytesInTurn() {
    return std::exchange(jobs().mostBytes, jobs().shown.bytes + jobs().behind.bytes);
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
    jobs().shown = {};
    jobs().behind = {};
    for (auto& [id, job] : std::exchange(jobs().running, {})) {
        if (job.thread.joinable()) {
            job.thread.detach();  // what it posts when it is done finds no job, and does nothing
        }
    }
    std::unique_lock lock(busyThreads().mutex);
    return busyThreads().oneEnded.wait_for(lock, patience, [] { return busyThreads().count == 0; });
}

}  // namespace engine
