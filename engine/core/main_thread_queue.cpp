/*
 * Hands work from any thread to the main thread through a deque guarded by a mutex. Post appends
 * under the lock; DrainAll and RunOne first check the calling thread, then move jobs out under the
 * lock and run them after releasing it. A job can therefore post further jobs without deadlocking.
 */
#include "engine/core/main_thread_queue.h"

#include <iterator>
#include <vector>

#include <string>

#include "engine/core/guarded_call.h"
#include "engine/core/log.h"

namespace engine {

namespace {

// A job that throws must not take the frame down nor drop the jobs after it.
void RunGuarded(const MainThreadQueue::Job& job) {
    GuardedCall(job, [] { return std::string("MainThreadQueue job"); });
}

}  // namespace

MainThreadQueue::MainThreadQueue() : m_mainThread(std::this_thread::get_id()) {}

void MainThreadQueue::Post(Job job) {
    if (!job) return;
    const std::lock_guard lock(m_mutex);
    m_jobs.push_back(std::move(job));
}

std::size_t MainThreadQueue::DrainAll() {
    if (!CheckMainThread("DrainAll")) return 0;
    // A vector: an empty one allocates nothing, and most frames have no jobs.
    std::vector<Job> batch;
    {
        const std::lock_guard lock(m_mutex);
        if (m_jobs.empty()) return 0;
        // Emptying the queue before anything runs fixes the batch, so jobs that keep posting
        // cannot prolong this call.
        batch.assign(std::make_move_iterator(m_jobs.begin()), std::make_move_iterator(m_jobs.end()));
        m_jobs.clear();
    }
    for (const Job& job : batch) RunGuarded(job);
    // Jobs that threw are counted too.
    return batch.size();
}

bool MainThreadQueue::RunOne() {
    if (!CheckMainThread("RunOne")) return false;
    Job job;
    {
        const std::lock_guard lock(m_mutex);
        if (m_jobs.empty()) return false;
        job = std::move(m_jobs.front());
        m_jobs.pop_front();
    }
    RunGuarded(job);
    return true;
}

bool MainThreadQueue::IsMainThread() const { return m_mainThread.load() == std::this_thread::get_id(); }

// Call this on the thread that is to run the jobs; the previous one is refused from then on.
void MainThreadQueue::BindToCurrentThread() { m_mainThread.store(std::this_thread::get_id()); }

bool MainThreadQueue::CheckMainThread(const char* operation) const {
    if (IsMainThread()) return true;
    Log::Error(std::string("MainThreadQueue: ") + operation + " called off the main thread; nothing run");
    return false;
}

}  // namespace engine
