#include "services/util/callback_event.h"

#include <gtest/gtest.h>

#include <thread>

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace {

struct Counter {
    std::vector<int> seen;
    int id = 0;
    void OnValue(const int& value) { seen.push_back(value * 10 + id); }
};

TEST(CallbackEvent, RaisesInSubscriptionOrderAndRemovesOneEqualSubscription) {
    CallbackEvent<int> event;
    Counter a{.seen = {}, .id = 1};
    Counter b{.seen = {}, .id = 2};
    const auto handlerA = Callback<int>::Bind<&Counter::OnValue>(&a);
    const auto handlerB = Callback<int>::Bind<&Counter::OnValue>(&b);
    EXPECT_TRUE(event.empty());
    event.Add(handlerA);
    event.Add(handlerB);
    event.Add(handlerA);
    event.Raise(1);
    event.Remove(handlerA);
    event.Raise(2);
    event.Remove(handlerA);
    event.Remove(handlerA);
    event.Raise(3);
    EXPECT_EQ(a.seen, (std::vector<int>{11, 11, 21}));
    EXPECT_EQ(b.seen, (std::vector<int>{12, 22, 32}));
}

TEST(CallbackEvent, CanBeRaisedFromAnotherThread) {
    CallbackEvent<int> event;
    Counter counter;
    event.Add(Callback<int>::Bind<&Counter::OnValue>(&counter));
    std::thread([&event] { event.Raise(4); }).join();
    EXPECT_EQ(counter.seen, std::vector<int>{40});
}

}  // namespace
