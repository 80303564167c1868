/*
 * Checks that a listener list can be changed, cleared or lose an entity while it is being walked.
 * Test entities write their name to a journal and then run an action that alters the list from
 * inside the walk. The journal gives the order of calls, and Live gives what is registered
 * afterwards.
 */
#include "net/transport/listener_list.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../support/net_test_peers.h"
#include "engine/core/world.h"
#include "net/entity/network_entity_component.h"

namespace {

using KxMultiplayer::INetworkEntity;
using KxMultiplayer::ListenerList;

// Notes its name in a shared journal when called, then runs its action.
class NamedEntity : public test::RecordingEntity {
public:
    // The journal is held by reference and shared between entities, so it must outlive them; the
    // tests declare it first.
    NamedEntity(std::string name, std::vector<std::string>& journal) : m_name(std::move(name)), m_journal(journal) {}
    std::function<void()> action;
    void Call() {
        m_journal.push_back(m_name);
        if (action) action();
    }

private:
    std::string m_name;
    std::vector<std::string>& m_journal;
};

// The cast is valid only while the list holds nothing but NamedEntity objects. A list with another
// kind of entity needs its own callback, as in the last test.
void Walk(ListenerList& list) {
    list.ForEach([](INetworkEntity& entity) { static_cast<NamedEntity&>(entity).Call(); });
}

TEST(ListenerList, AddIsIdempotentAndRemoveOfAStrangerDoesNothing) {
    std::vector<std::string> journal;
    NamedEntity one("one", journal), two("two", journal);
    ListenerList list;
    EXPECT_TRUE(list.Add(one));
    EXPECT_FALSE(list.Add(one));
    EXPECT_FALSE(list.Remove(two));
    EXPECT_EQ(list.Live(), std::vector<INetworkEntity*>{&one});
}

TEST(ListenerList, WalkVisitsTheEntitiesPresentWhenItBeganThatAreStillRegistered) {
    std::vector<std::string> journal;
    NamedEntity one("one", journal), two("two", journal), three("three", journal), late("late", journal);
    ListenerList list;
    for (NamedEntity* entity : {&one, &two, &three}) list.Add(*entity);
    // The first call removes its own entity and the next one, then adds a new one. "two" must be
    // skipped although it was present at the start, and "late" must wait for the second walk.
    one.action = [&] {
        list.Remove(one);
        list.Remove(two);
        list.Add(late);
    };
    Walk(list);
    EXPECT_EQ(journal, (std::vector<std::string>{"one", "three"}));
    EXPECT_EQ(list.Live(), (std::vector<INetworkEntity*>{&three, &late}));

    journal.clear();
    Walk(list);
    EXPECT_EQ(journal, (std::vector<std::string>{"three", "late"}));
}

TEST(ListenerList, ClearingDuringAWalkStopsIt) {
    std::vector<std::string> journal;
    NamedEntity one("one", journal), two("two", journal);
    ListenerList list;
    list.Add(one);
    list.Add(two);
    // Adding "one" again after the clear must not revive the walk: "one" is not called twice and
    // "two" is not reached.
    one.action = [&] {
        list.Clear();
        list.Add(one);
    };
    Walk(list);
    EXPECT_EQ(journal, std::vector<std::string>{"one"});
    EXPECT_EQ(list.Live(), std::vector<INetworkEntity*>{&one});
}

TEST(ListenerList, DestroyedComponentEntitiesAreSkipped) {
    engine::World world;
    NetworkEntityComponent* const doomed = world.CreateGameObject("Doomed")->AddComponent<NetworkEntityComponent>();
    std::vector<std::string> journal;
    NamedEntity first("first", journal), last("last", journal);
    ListenerList list;
    list.Add(first);
    list.Add(*doomed);
    list.Add(last);
    int calls = 0;
    // The component dies after the walk has begun but before its turn, and nobody calls Remove for
    // it. The list has to notice the destruction itself, both in the walk and in Live.
    first.action = [&] { world.DestroyImmediate(&doomed->gameObject()); };
    list.ForEach([&](INetworkEntity& entity) {
        ++calls;
        // Comparing addresses first keeps the cast away from the component, which is not a
        // NamedEntity. A wrong visit then shows up as a count of 3.
        if (&entity != doomed) static_cast<NamedEntity&>(entity).Call();
    });
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(list.Live(), (std::vector<INetworkEntity*>{&first, &last}));
}

}  // namespace
