#pragma once

#include <atomic>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace engine {

// Jobs posted from any thread and run on the main thread, in posting order. The main thread
// is the one that created the queue, or the last one that called BindToCurrentThread.
class MainThreadQueue {
public:
    using Job = std::function<void()>;

    MainThreadQueue();
    MainThreadQueue(const MainThreadQueue&) = delete;
    MainThreadQueue& operator=(const MainThreadQueue&) = delete;

    // Any thread. An empty job is ignored.
    void Post(Job job);

    // Main thread only: runs the jobs queued when the call starts (jobs they post wait for the
    // next call) and returns how many ran.
    std::size_t DrainAll();
    // Main thread only: runs the oldest job; false when there was none.
    bool RunOne();

    bool IsMainThread() const;
    void BindToCurrentThread();

private:
    bool CheckMainThread(const char* operation) const;

    mutable std::mutex m_mutex;
    std::deque<Job> m_jobs;
    std::atomic<std::thread::id> m_mainThread;
};

}  // namespace engine
