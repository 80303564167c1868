/*
 * Tests a queue that takes jobs from several threads and runs them on the one thread it is bound
 * to. Jobs are run by a full drain or one at a time, and the binding starts with the creating
 * thread but can be moved. A refused drain leaves the jobs queued for later.
 */
#include "engine/core/main_thread_queue.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

#include "support/log_capture.h"

namespace {

using engine::MainThreadQueue;

TEST(MainThreadQueue, DrainRunsQueuedJobsInPostingOrderAndDefersJobsTheyPost) {
    MainThreadQueue queue;
    std::vector<int> order;
    queue.Post([&] { order.push_back(1); });
    queue.Post([&] {
        order.push_back(2);
        // Posted during a drain, so it waits for the next one; a job that reposts itself cannot
        // keep a single drain going.
        queue.Post([&] { order.push_back(3); });
    });
    // An empty function is neither run nor counted: the first drain reports 2, not 3.
    queue.Post({});

    EXPECT_EQ(queue.DrainAll(), 2u);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_EQ(queue.DrainAll(), 1u);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(queue.DrainAll(), 0u);
}

TEST(MainThreadQueue, RunOneRunsOnlyTheOldestJob) {
    MainThreadQueue queue;
    std::vector<int> order;
    queue.Post([&] { order.push_back(1); });
    queue.Post([&] { order.push_back(2); });

    EXPECT_TRUE(queue.RunOne());
    EXPECT_EQ(order, (std::vector<int>{1}));
    EXPECT_TRUE(queue.RunOne());
    EXPECT_FALSE(queue.RunOne());
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST(MainThreadQueue, JobsPostedFromManyThreadsAllRunOnTheMainThread) {
    MainThreadQueue queue;
    constexpr int kThreads = 4;
    constexpr int kJobsEach = 1000;
    // Plain variables are enough, because the posters just enqueue and the jobs touching these run
    // later on one thread.
    int ran = 0;
    bool allOnMain = true;
    std::vector<std::thread> posters;
    for (int t = 0; t < kThreads; ++t) {
        posters.emplace_back([&] {
            for (int i = 0; i < kJobsEach; ++i) {
                queue.Post([&] {
                    ++ran;
                    allOnMain = allOnMain && queue.IsMainThread();
                });
            }
        });
    }
    // Without the joins, jobs could still arrive after the drain and its count fall short of 4000.
    for (std::thread& poster : posters) poster.join();

    EXPECT_EQ(queue.DrainAll(), static_cast<std::size_t>(kThreads * kJobsEach));
    EXPECT_EQ(ran, kThreads * kJobsEach);
    EXPECT_TRUE(allOnMain);
}

TEST(MainThreadQueue, DrainingOffTheMainThreadRunsNothingUntilBound) {
    MainThreadQueue queue;
    bool ran = false;
    queue.Post([&] { ran = true; });
    const test::LogCapture log;

    std::thread([&] {
        EXPECT_FALSE(queue.IsMainThread());
        EXPECT_EQ(queue.DrainAll(), 0u);
        EXPECT_FALSE(queue.RunOne());
    }).join();
    EXPECT_FALSE(ran);
    EXPECT_TRUE(log.Contains("off the main thread"));

    std::thread([&] {
        // Takes over the role of main thread, so the job refused above can now run here.
        queue.BindToCurrentThread();
        EXPECT_TRUE(queue.RunOne());
    }).join();
    EXPECT_TRUE(ran);
    // The binding moved to the other thread and did not come back when that thread ended.
    EXPECT_FALSE(queue.IsMainThread());
}

TEST(MainThreadQueue, AThrowingJobIsLoggedAndTheJobsAfterItStillRun) {
    MainThreadQueue queue;
    bool after = false;
    queue.Post([] { throw std::runtime_error("boom"); });
    queue.Post([&] { after = true; });
    const test::LogCapture log;

    // The job that throws counts as run, hence 2.
    EXPECT_EQ(queue.DrainAll(), 2u);
    EXPECT_TRUE(after);
    EXPECT_TRUE(log.Contains("boom"));
}

}  // namespace
