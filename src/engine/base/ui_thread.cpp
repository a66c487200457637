/*
 * Hands closures from other threads to the UI thread through one queue under a mutex. Posting
 * appends and wakes a waiter, running and dropping take the whole queue in one swap, and waiting
 * leaves it untouched.
 */
#include "engine/base/ui_thread.h"

#include <condition_variable>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/base/immortal.h"

namespace engine {
namespace {

struct Mailbox {
    std::mutex mutex;
    std::condition_variable filled;
    std::vector<std::function<void()>> tasks;
};

Mailbox& mailbox() {
    static Immortal<Mailbox> instance;
    return *instance;
}

}  // namespace

void UiThread::post(std::function<void()> task) {
    const std::scoped_lock lock(mailbox().mutex);
    mailbox().tasks.push_back(std::move(task));
    mailbox().filled.notify_one();
}

void UiThread::runPosted() {
    std::vector<std::function<void()>> tasks;
    {
        // Held just for the swap: a running task may post, which locks this mutex again.
        const std::scoped_lock lock(mailbox().mutex);
        tasks.swap(mailbox().tasks);
    }
    for (std::function<void()>& task : tasks) {
        // Frees what the task captured before the next one starts.
        std::exchange(task, nullptr)();
    }
}

void UiThread::dropPosted() {
    std::vector<std::function<void()>> tasks;  // freed after the lock, as what they hold may post again
    const std::scoped_lock lock(mailbox().mutex);
    tasks.swap(mailbox().tasks);
}

bool UiThread::waitForTask(std::chrono::milliseconds timeout) {
    std::unique_lock lock(mailbox().mutex);
    // The predicate is tested before sleeping too, so a task posted earlier returns at once.
    return mailbox().filled.wait_for(lock, timeout, [] { return !mailbox().tasks.empty(); });
}

}  // namespace engine
