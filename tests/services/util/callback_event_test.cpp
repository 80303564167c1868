/*
 * Checks that an event calls its subscribers, that removal matches callbacks by value, and that
 * handlers may change the subscriptions while the event is being raised. Handlers write what they
 * receive into lists, which the tests compare after one or more raises.
 */
#include "services/util/callback_event.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace {

// Records value * 10 + id, so 21 means that value 2 reached the handler with id 1.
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
    // The same callback may be subscribed twice and is then called twice per raise, hence the two
    // 11s. One Remove takes out one of them, which leaves a single 21.
    event.Add(handlerA);
    event.Raise(1);
    event.Remove(handlerA);
    event.Raise(2);
    event.Remove(handlerA);
    // Nothing equal is left to remove here, and the call changes nothing.
    event.Remove(handlerA);
    event.Raise(3);
    EXPECT_EQ(a.seen, (std::vector<int>{11, 11, 21}));
    EXPECT_EQ(b.seen, (std::vector<int>{12, 22, 32}));
}

// Changes its event's subscriptions from inside a raise.
struct Rewirer {
    CallbackEvent<int>* event = nullptr;
    Counter* other = nullptr;
    std::vector<int> seen;
    void RemoveSelfAndAddOther(const int& value) {
        seen.push_back(value);
        // A freshly bound callback equals the subscribed one when method and object are the same,
        // so no handle has to be kept.
        event->Remove(Callback<int>::Bind<&Rewirer::RemoveSelfAndAddOther>(this));
        event->Add(Callback<int>::Bind<&Counter::OnValue>(other));
    }
    void RemoveOther(const int& value) {
        seen.push_back(value);
        event->Remove(Callback<int>::Bind<&Counter::OnValue>(other));
    }
};

TEST(CallbackEvent, AHandlerAddedDuringARaiseIsCalledFromTheNextRaiseOn) {
    CallbackEvent<int> event;
    Counter added{.seen = {}, .id = 1};
    Rewirer rewirer{.event = &event, .other = &added, .seen = {}};
    event.Add(Callback<int>::Bind<&Rewirer::RemoveSelfAndAddOther>(&rewirer));
    event.Raise(1);
    event.Raise(2);
    EXPECT_EQ(rewirer.seen, std::vector<int>{1});
    // The raise of 1 was still running when this handler was added, so its first value is 2,
    // recorded as 21.
    EXPECT_EQ(added.seen, std::vector<int>{21});
}

TEST(CallbackEvent, AHandlerRemovedDuringARaiseIsNotCalledAgain) {
    CallbackEvent<int> event;
    Counter removed{.seen = {}, .id = 2};
    Rewirer rewirer{.event = &event, .other = &removed, .seen = {}};
    event.Add(Callback<int>::Bind<&Rewirer::RemoveOther>(&rewirer));
    event.Add(Callback<int>::Bind<&Counter::OnValue>(&removed));
    event.Raise(1);
    // The removed handler stood later in the same raise and was still skipped.
    EXPECT_TRUE(removed.seen.empty());
    EXPECT_FALSE(event.empty());
    event.Remove(Callback<int>::Bind<&Rewirer::RemoveOther>(&rewirer));
    EXPECT_TRUE(event.empty());
    event.Raise(2);
    EXPECT_EQ(rewirer.seen, std::vector<int>{1});
}

}  // namespace
