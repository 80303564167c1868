/*
 * Drives the static calls of Messenger, which keep one global table from event id to a chain of
 * handlers sharing a signature. Most tests subscribe Recorder methods, broadcast, and compare the
 * shared `calls` list, so one comparison checks both who ran and in which order. Subscribe in the
 * fixture also queues an undo for TearDown, while a test that calls AddListener directly has to
 * arrange the removal itself, because the table outlives the test. Other tests change or empty a
 * chain from inside a broadcast, let a handler throw, mix signatures, or let targets die before
 * and during a broadcast.
 */
#include "foundation/events/messenger.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "foundation/events/multiplayer_events.h"
#include "foundation/events/tovo_event.h"
#include "support/log_capture.h"

namespace {

// Serves as a payload type that is distinct from int, so a broadcast of the same number as int
// still counts as another signature.
enum class ReviveType { NotSet, Coins, RewardedAd, InApp };

using Calls = std::vector<std::string>;

// A plain object whose handlers write their name (and payload) into a shared list.
struct Recorder {
    // Not owned: the list belongs to the fixture and has to outlive every call made through this
    // recorder.
    Calls* calls;
    std::string name;
    void On() { calls->push_back(name); }
    // std::to_string prints a float with six decimals, so 2.5 is recorded as "a 2.500000";
    // expected texts have to spell them all out.
    void OnFloat(const float value) { calls->push_back(name + " " + std::to_string(value)); }
    void OnInt(const int value) { calls->push_back(name + " " + std::to_string(value)); }
    void OnRevive(ReviveType) { calls->push_back(name); }
    void OnPair(const int a, const std::string& b) { calls->push_back(name + " " + std::to_string(a) + " " + b); }
    void OnTriple(const int a, const float b, const bool c) {
        calls->push_back(name + " " + std::to_string(a) + " " + std::to_string(b) + (c ? " true" : " false"));
    }
};

// Records its call, then destroys its victim if it has one.
class MessengerProbe : public engine::Object {
public:
    explicit MessengerProbe(Calls* calls, std::string name, MessengerProbe* victim = nullptr)
        : m_recorder{calls, std::move(name)}, m_victim(victim) {}
    // Writes its own name before it kills, so the list shows that the killer ran even when the
    // victim's name is absent.
    void On() {
        m_recorder.On();
        if (m_victim) m_victim->Kill();
    }
    // Only marks the object: its memory stays valid until its scope ends or its owner frees it,
    // which lets a test kill a probe and still build or remove bindings to it.
    void Kill() { MarkDestroyed(); }

private:
    Recorder m_recorder;
    MessengerProbe* m_victim;
};

// A type of its own, so EXPECT_THROW can tell a handler's failure from the exceptions that
// Messenger raises itself.
struct HandlerFailure : std::exception {};

// Exception has to be named by the caller, while Action is deduced. Another exception type is not
// caught here and fails the test; an action that raises nothing yields a text that matches no
// expected message.
template <class Exception, class Action>
std::string MessageOf(const Action& action) {
    try {
        action();
    } catch (const Exception& error) {
        return error.what();
    }
    return "(nothing raised)";
}

// The table is global: every subscription made through Subscribe is taken out after the test.
class MessengerTest : public ::testing::Test {
protected:
    // Adds first and queues the undo second: when AddListener throws, nothing is queued for a
    // subscription that was never made.
    template <class... Args>
    void Subscribe(const std::uint32_t eventId, const Callback<Args...>& handler) {
        Messenger::AddListener(eventId, handler);
        RemoveAfterTest(eventId, handler);
    }

    // Queues only the removal. Used alone for a handler that other code adds in the course of the
    // test. The lambda captures the id and the callback by copy, since both arguments may be gone
    // by TearDown.
    template <class... Args>
    void RemoveAfterTest(const std::uint32_t eventId, const Callback<Args...>& handler) {
        m_cleanup.push_back([eventId, handler] { Messenger::RemoveListener(eventId, handler); });
    }

    void TearDown() override {
        // Newest first. A test that empties an id and ends with Callback<int> on it has that one
        // taken out before the undos of the older Callback<> handlers run, so they no longer meet
        // a clashing chain. Locals of the test body are gone by now, so removal must not need a
        // live target.
        for (auto undo = m_cleanup.rbegin(); undo != m_cleanup.rend(); ++undo) {
            try {
                (*undo)();
            } catch (const Messenger::ListenerException&) {
                // the test re-subscribed the id with another type
            }
        }
    }

    // Each test gets a new fixture and so starts with an empty list. Declared before the recorders
    // that hold its address.
    Calls calls;
    Recorder a{&calls, "a"};
    Recorder b{&calls, "b"};
    Recorder c{&calls, "c"};

private:
    std::vector<std::function<void()>> m_cleanup;
};

// The id shared by the tests that need no particular event. It sits at namespace scope because the
// handler structs below, outside the fixture, use it too.
constexpr std::uint32_t kEvent = TovoEvent::BonusEvents::EnterBonus;

// Subscribing an equal handler twice is allowed and gives two calls, each in its own place: a, b,
// a rather than a, a, b.
TEST_F(MessengerTest, BroadcastCallsHandlersInSubscriptionOrderWithDuplicates) {
    const std::uint32_t distance = TovoEvent::CharacterEvents::DistanceUpdated;
    Subscribe(distance, Callback<float>::Bind<&Recorder::OnFloat>(&a));
    Subscribe(distance, Callback<float>::Bind<&Recorder::OnFloat>(&b));
    Subscribe(distance, Callback<float>::Bind<&Recorder::OnFloat>(&a));
    Messenger::Broadcast<float>(distance, 2.5F);
    EXPECT_EQ(calls, (Calls{"a 2.500000", "b 2.500000", "a 2.500000"}));
}

// Also a handler of another kind: a second method, a function object, a free function.
struct Loud {
    Calls* calls;
    // The cast to int gives "LOUD 2" for 2.0, a text without decimals, which the trimming in the
    // test below leaves whole.
    void Shout(const float value) { calls->push_back("LOUD " + std::to_string(static_cast<int>(value))); }
};
// A free function has no object through which to reach the list, so the test must point this at
// its own `calls` before it broadcasts.
Calls* g_freeCalls = nullptr;
void FreeOn(const float) { g_freeCalls->push_back("free"); }

TEST_F(MessengerTest, HandlersOfManyKindsKeepSubscriptionOrderAsTheChainChanges) {
    const std::uint32_t distance = TovoEvent::CharacterEvents::DistanceUpdated;
    g_freeCalls = &calls;
    Loud loud{&calls};
    // Each lambda expression has its own type, so this binding is kept in a variable and the same
    // one is used to subscribe and to remove.
    const auto lambda = Callback<float>::Bind(&loud, [this](const float) { calls.push_back("lambda"); });
    Subscribe(distance, Callback<float>::Bind<&Recorder::OnFloat>(&a));
    Subscribe(distance, Callback<float>::Bind<&Recorder::OnFloat>(&b));
    Subscribe(distance, lambda);
    Subscribe(distance, Callback<float>::Bind<&Recorder::OnFloat>(&c));
    Subscribe(distance, Callback<float>::Bind<&Loud::Shout>(&loud));
    Subscribe(distance, Callback<float>::Bind<&FreeOn>());
    Subscribe(distance, Callback<float>::Bind<&Recorder::OnFloat>(&a));

    const auto remove = [distance](const Callback<float>& handler) { Messenger::RemoveListener(distance, handler); };
    // Builds a new callback each time. Removal still finds the subscription, because callbacks are
    // matched by method and target and not by being the same C++ object.
    const auto recorder = [](Recorder& target) { return Callback<float>::Bind<&Recorder::OnFloat>(&target); };
    struct Step {
        const char* change;
        std::function<void()> apply;
        Calls expected;
    };
    // The steps build on each other: each one changes the chain that the step before it left, so
    // they cannot be reordered or dropped singly. Removing a takes the one at the end and leaves
    // the one in front, and b is then appended although an equal b already stands second.
    const Step steps[] = {
        {"none", [] {}, {"a", "b", "lambda", "c", "LOUD 2", "free", "a"}},
        {"function object removed", [&] { remove(lambda); }, {"a", "b", "c", "LOUD 2", "free", "a"}},
        {"last a removed", [&] { remove(recorder(a)); }, {"a", "b", "c", "LOUD 2", "free"}},
        {"free function removed", [&] { remove(Callback<float>::Bind<&FreeOn>()); }, {"a", "b", "c", "LOUD 2"}},
        {"b added at the end", [&] { Subscribe(distance, recorder(b)); }, {"a", "b", "c", "LOUD 2", "b"}},
        {"c removed", [&] { remove(recorder(c)); }, {"a", "b", "LOUD 2", "b"}},
    };
    for (const Step& step : steps) {
        step.apply();
        // Cleared in each round, so that the comparison covers just the broadcast made after this
        // change.
        calls.clear();
        Messenger::Broadcast<float>(distance, 2.0F);
        // "a 2.000000" is cut at " 2.0" and leaves "a". In "lambda", "free" and "LOUD 2" the
        // search finds nothing and returns npos, and substr(0, npos) keeps the whole text.
        for (std::string& call : calls) call = call.substr(0, call.find(" 2.0"));  // the recorders' float
        EXPECT_EQ(calls, step.expected) << "change: " << step.change;
    }
}

TEST_F(MessengerTest, RemoveTakesOutTheLastEqualSubscription) {
    Subscribe(kEvent, Callback<>::Bind<&Recorder::On>(&a));
    Subscribe(kEvent, Callback<>::Bind<&Recorder::On>(&b));
    Subscribe(kEvent, Callback<>::Bind<&Recorder::On>(&a));

    // The chain is a, b, a. Taking out the last equal entry leaves a, b; taking out the first
    // would leave b, a, which the comparison below would catch.
    Messenger::RemoveListener(kEvent, Callback<>::Bind<&Recorder::On>(&a));
    Messenger::Broadcast(kEvent);
    EXPECT_EQ(calls, (Calls{"a", "b"}));

    calls.clear();
    // Removing a handler that has no equal in the chain raises nothing and changes nothing, as
    // long as its signature fits. The next call then takes out the remaining a and leaves b alone.
    Messenger::RemoveListener(kEvent, Callback<>::Bind<&Recorder::On>(&c));  // never subscribed
    Messenger::RemoveListener(kEvent, Callback<>::Bind<&Recorder::On>(&a));
    Messenger::Broadcast(kEvent);
    EXPECT_EQ(calls, (Calls{"b"}));
}

TEST_F(MessengerTest, EmptiedEntryIsDeletedAndAcceptsAnotherType) {
    // Added directly and not through Subscribe, since the next line takes it out again and the
    // entry has to be gone before the test goes on.
    Messenger::AddListener(kEvent, Callback<>::Bind<&Recorder::On>(&a));
    Messenger::RemoveListener(kEvent, Callback<>::Bind<&Recorder::On>(&a));

    Messenger::Broadcast(kEvent);  // nobody listens: nothing happens
    // An int broadcast on an id that held Callback<> handlers passes silently, because the
    // signature disappeared together with the last handler. With one handler left it would raise
    // BroadcastException.
    Messenger::Broadcast<int>(kEvent, 1);
    EXPECT_TRUE(calls.empty());

    Subscribe(kEvent, Callback<int>::Bind<&Recorder::OnInt>(&b));
    Messenger::Broadcast<int>(kEvent, 5);
    EXPECT_EQ(calls, (Calls{"b 5"}));
}

TEST_F(MessengerTest, ReplaceAppendsTheNewHandlerOnlyWhenTheOldOneIsSubscribed) {
    Subscribe(kEvent, Callback<>::Bind<&Recorder::On>(&a));
    Subscribe(kEvent, Callback<>::Bind<&Recorder::On>(&b));
    const Callback<> replacement = Callback<>::Bind<&Recorder::On>(&c);

    // Old and new handler are equal here, yet c must not appear: without a match for the old one,
    // nothing is appended.
    Messenger::ReplaceListener(kEvent, Callback<>::Bind<&Recorder::On>(&c), replacement);  // c is not there
    Messenger::Broadcast(kEvent);
    EXPECT_EQ(calls, (Calls{"a", "b"}));

    calls.clear();
    // The new handler goes to the end and does not take over the old place: a, b becomes b, c and
    // not c, b.
    Messenger::ReplaceListener(kEvent, Callback<>::Bind<&Recorder::On>(&a), replacement);
    Messenger::Broadcast(kEvent);
    EXPECT_EQ(calls, (Calls{"b", "c"}));
    // ReplaceListener put this one in, so the fixture has no undo for it and it would stay in the
    // global table.
    Messenger::RemoveListener(kEvent, replacement);

    // An id without entry stays without entry: another type may still subscribe.
    const std::uint32_t unused = TovoEvent::BonusEvents::ExitBonus;
    // Were an empty Callback<> entry left behind by this call, the int subscription below would be
    // refused.
    Messenger::ReplaceListener(unused, Callback<>::Bind<&Recorder::On>(&a), replacement);
    EXPECT_NO_THROW(Subscribe(unused, Callback<int>::Bind<&Recorder::OnInt>(&a)));
}

// Subscribes or unsubscribes itself from inside a broadcast.
struct SelfEditing {
    Calls* calls;
    Recorder* late;
    // Edits the chain that is being broadcast: the running handler goes out and a new one is
    // appended, so self, a becomes a, late.
    void RemoveSelf() {
        calls->push_back("self");
        Messenger::RemoveListener(kEvent, Callback<>::Bind<&SelfEditing::RemoveSelf>(this));
        Messenger::AddListener(kEvent, Callback<>::Bind<&Recorder::On>(late));
    }
};

TEST_F(MessengerTest, ChangesDuringABroadcastApplyToLaterBroadcastsOnly) {
    SelfEditing editor{&calls, &c};
    Subscribe(kEvent, Callback<>::Bind<&SelfEditing::RemoveSelf>(&editor));
    Subscribe(kEvent, Callback<>::Bind<&Recorder::On>(&a));
    // The handler adds this one through Messenger itself, so only its removal is queued here.
    RemoveAfterTest(kEvent, Callback<>::Bind<&Recorder::On>(&c));  // the late one

    // The running broadcast keeps to the chain it started with: a still runs after the edit, and
    // c, though already subscribed, does not run until the second broadcast.
    Messenger::Broadcast(kEvent);
    EXPECT_EQ(calls, (Calls{"self", "a"}));

    calls.clear();
    Messenger::Broadcast(kEvent);
    EXPECT_EQ(calls, (Calls{"a", "c"}));
}

// Takes out the only handler of its id from inside the broadcast, then broadcasts again.
struct LastOneOut {
    Calls* calls;
    // The removal has to come before the nested broadcast. That broadcast then finds no handler;
    // were this one still in the chain, it would call itself without end.
    void Leave() {
        calls->push_back("leave");
        Messenger::RemoveListener(kEvent, Callback<>::Bind<&LastOneOut::Leave>(this));
        Messenger::Broadcast(kEvent);  // runs the chain as it now stands
    }
};

TEST_F(MessengerTest, TheLastHandlerLeavingDuringItsBroadcastEmptiesTheIdForTheNextOne) {
    LastOneOut leaver{&calls};
    // No undo is needed, because the handler unsubscribes itself. A single "leave" in the list
    // shows that the nested broadcast reached nobody, and the int subscription at the end shows
    // that the entry is gone.
    Messenger::AddListener(kEvent, Callback<>::Bind<&LastOneOut::Leave>(&leaver));
    Messenger::Broadcast(kEvent);
    EXPECT_EQ(calls, (Calls{"leave"}));
    EXPECT_NO_THROW(Subscribe(kEvent, Callback<int>::Bind<&Recorder::OnInt>(&a)));
}

TEST_F(MessengerTest, ManyIdsKeepTheirOwnChainsThroughGrowthAndRemoval) {
    std::vector<Recorder> recorders;
    // The vector is filled completely before any address is taken: growth moves the recorders,
    // which would leave earlier bindings pointing at freed memory.
    for (int index = 0; index < 300; ++index) recorders.push_back({&calls, std::to_string(index)});
    // The ids lie 256 apart, from 0x7F000000 to 0x7F012B00, so their low eight bits are all zero.
    // A table that picked its slots by those bits alone would put all 300 in one place.
    const auto idOf = [](const int index) { return static_cast<std::uint32_t>(0x7F000000U + index * 256U); };
    for (int index = 0; index < 300; ++index) {
        Messenger::AddListener(idOf(index), Callback<>::Bind<&Recorder::On>(&recorders[static_cast<std::size_t>(index)]));
    }
    // Takes out the even half, so that the lookups that follow run on a table with gaps between
    // the ids that remain.
    for (int index = 0; index < 300; index += 2) {
        Messenger::RemoveListener(idOf(index), Callback<>::Bind<&Recorder::On>(&recorders[static_cast<std::size_t>(index)]));
    }
    for (int index = 0; index < 300; ++index) Messenger::Broadcast(idOf(index));
    ASSERT_EQ(calls.size(), 150u);
    // Only odd recorders are left, called in index order: call 0 is "1", call 1 is "3" and call
    // 149 is "299".
    for (std::size_t call = 0; call < calls.size(); ++call) EXPECT_EQ(calls[call], std::to_string(call * 2 + 1));
    // The odd half is removed by hand, since it was added without Subscribe and its recorders die
    // with this test.
    for (int index = 1; index < 300; index += 2) {
        Messenger::RemoveListener(idOf(index), Callback<>::Bind<&Recorder::On>(&recorders[static_cast<std::size_t>(index)]));
    }
}

struct Thrower {
    void On() { throw HandlerFailure(); }
};

TEST_F(MessengerTest, ThrowingHandlerStopsTheChainAndReachesTheBroadcaster) {
    Thrower thrower;
    Subscribe(kEvent, Callback<>::Bind<&Recorder::On>(&a));
    Subscribe(kEvent, Callback<>::Bind<&Thrower::On>(&thrower));
    Subscribe(kEvent, Callback<>::Bind<&Recorder::On>(&b));

    // The exception leaves Broadcast with its own type, not wrapped in one of Messenger's. It
    // comes from the second of three handlers, so a has run and b has not.
    EXPECT_THROW(Messenger::Broadcast(kEvent), HandlerFailure);
    EXPECT_EQ(calls, (Calls{"a"}));

    Messenger::RemoveListener(kEvent, Callback<>::Bind<&Thrower::On>(&thrower));
    Messenger::Broadcast(kEvent);
    // The list was not cleared: the first "a" stems from the broadcast that failed, and "a", "b"
    // from the one after it. The chain has therefore survived the exception.
    EXPECT_EQ(calls, (Calls{"a", "a", "b"}));
}

TEST_F(MessengerTest, AddOfAnotherSignatureIsRefusedAndChangesNothing) {
    const std::uint32_t lose = TovoEvent::GameStateEvents::Lose;
    Subscribe(lose, Callback<>::Bind<&Recorder::On>(&a));

    // The whole text is compared. It holds the event's dotted name instead of its number, and a
    // signature without payload reads plain "Callback".
    EXPECT_EQ(MessageOf<Messenger::ListenerException>(
                  [&] { Messenger::AddListener(lose, Callback<float>::Bind<&Recorder::OnFloat>(&b)); }),
              "Attempting to add listener with inconsistent signature for event type "
              "TovoEvent.GameStateEvents.Lose. Current listeners have type Callback and listener being added "
              "has type Callback<float>.");
    Messenger::Broadcast(lose);
    EXPECT_EQ(calls, (Calls{"a"}));
}

TEST_F(MessengerTest, RemoveOfAnotherSignatureIsRefusedAndChangesNothing) {
    const std::uint32_t coins = TovoEvent::GameDataEvents::CoinValueUpdated;
    Subscribe(coins, Callback<float>::Bind<&Recorder::OnFloat>(&a));

    // The target is the same recorder a, but the signature is checked as well, so this raises
    // instead of being ignored like an unknown handler. Unlike the text for adding, this one ends
    // without a full stop.
    EXPECT_EQ(MessageOf<Messenger::ListenerException>(
                  [&] { Messenger::RemoveListener(coins, Callback<int>::Bind<&Recorder::OnInt>(&a)); }),
              "Attempting to remove listener with inconsistent signature for event type "
              "TovoEvent.GameDataEvents.CoinValueUpdated. Current listeners have type Callback<float> and "
              "listener being removed has type Callback<int>");
    Messenger::Broadcast<float>(coins, 1.0F);
    EXPECT_EQ(calls, (Calls{"a 1.000000"}));
}

TEST_F(MessengerTest, BroadcastOfAnotherSignatureIsRefusedAndCallsNobody) {
    const std::uint32_t revive = TovoEvent::GameStateEvents::Revive;
    Subscribe(revive, Callback<ReviveType>::Bind<&Recorder::OnRevive>(&a));

    // The broadcast error shows the id as a decimal number, not as a name, and reads the same
    // whether the payload is missing or has the wrong type.
    const std::string expected =
        "Broadcasting message \"264\" but listeners have a different signature than the broadcaster.";
    EXPECT_EQ(MessageOf<Messenger::BroadcastException>([&] { Messenger::Broadcast(revive); }), expected);
    EXPECT_EQ(MessageOf<Messenger::BroadcastException>([&] { Messenger::Broadcast<int>(revive, 1); }), expected);
    EXPECT_TRUE(calls.empty());
    // ReviveType::Coins has the value 1, the same number as in the refused int broadcast. What
    // decides is the payload's type, not its value.
    Messenger::Broadcast<ReviveType>(revive, ReviveType::Coins);
    EXPECT_EQ(calls, (Calls{"a"}));
}

TEST_F(MessengerTest, ClashOutsideTheGameRegistryNamesNoEventAndIdZeroRaisesTheCastError) {
    const std::uint32_t race = MultiplayerEvents::GameRulesEvents::GameStart;
    Subscribe(race, Callback<>::Bind<&Recorder::On>(&a));
    // The id is known to MultiplayerEvents but not to the lookup that supplies names, so the name
    // is empty and the text reads "type . Current".
    EXPECT_EQ(MessageOf<Messenger::ListenerException>(
                  [&] { Messenger::AddListener(race, Callback<int>::Bind<&Recorder::OnInt>(&a)); }),
              "Attempting to add listener with inconsistent signature for event type . Current listeners have "
              "type Callback and listener being added has type Callback<int>.");

    // Id 0 can be subscribed like any other. Only the clash needs a name, and there the lookup's
    // own error replaces the usual text, still as a ListenerException. The broadcast error uses
    // the number and so keeps its normal wording.
    Subscribe(0U, Callback<>::Bind<&Recorder::On>(&a));
    EXPECT_EQ(MessageOf<Messenger::ListenerException>(
                  [&] { Messenger::AddListener(0U, Callback<int>::Bind<&Recorder::OnInt>(&a)); }),
              "top level id cannot be 0");
    EXPECT_EQ(MessageOf<Messenger::ListenerException>(
                  [&] { Messenger::RemoveListener(0U, Callback<int>::Bind<&Recorder::OnInt>(&a)); }),
              "top level id cannot be 0");
    EXPECT_EQ(MessageOf<Messenger::BroadcastException>([&] { Messenger::Broadcast<int>(0U, 1); }),
              "Broadcasting message \"0\" but listeners have a different signature than the broadcaster.");
}

TEST_F(MessengerTest, DestroyedTargetIsSkippedButKeepsItsSubscription) {
    MessengerProbe first(&calls, "first");
    MessengerProbe dead(&calls, "dead");
    MessengerProbe last(&calls, "last");
    for (MessengerProbe* probe : {&first, &dead, &last}) Subscribe(kEvent, Callback<>::Bind<&MessengerProbe::On>(probe));

    dead.Kill();
    Messenger::Broadcast(kEvent);
    EXPECT_EQ(calls, (Calls{"first", "last"}));

    // The dead subscription still fixes the signature and keeps the entry alive until removed.
    Messenger::RemoveListener(kEvent, Callback<>::Bind<&MessengerProbe::On>(&first));
    // Only the dead probe's subscription is left now. It calls nobody, yet an int handler is
    // refused until that one is removed too, which works although its target is destroyed.
    Messenger::RemoveListener(kEvent, Callback<>::Bind<&MessengerProbe::On>(&last));
    EXPECT_THROW(Messenger::AddListener(kEvent, Callback<int>::Bind<&Recorder::OnInt>(&a)),
                 Messenger::ListenerException);
    Messenger::RemoveListener(kEvent, Callback<>::Bind<&MessengerProbe::On>(&dead));
    EXPECT_NO_THROW(Subscribe(kEvent, Callback<int>::Bind<&Recorder::OnInt>(&a)));
}

TEST_F(MessengerTest, TargetDestroyedByAnEarlierHandlerIsSkippedInTheSameBroadcast) {
    MessengerProbe last(&calls, "last");
    MessengerProbe victim(&calls, "victim");
    MessengerProbe killer(&calls, "killer", &victim);
    // The victim is still alive when the broadcast begins, so its state has to be looked at just
    // before its turn. Deaths thus count at once, while changes to the chain wait for the next
    // broadcast.
    for (MessengerProbe* probe : {&killer, &victim, &last}) Subscribe(kEvent, Callback<>::Bind<&MessengerProbe::On>(probe));
    Messenger::Broadcast(kEvent);
    EXPECT_EQ(calls, (Calls{"killer", "last"}));
}

// A chain that has seen all its targets alive stops reading their flags until some object dies
// anywhere; every way of dying must make the next broadcast look again.
TEST_F(MessengerTest, ADeathAfterABroadcastThatFoundEveryTargetAliveIsSeenByTheNextOne) {
    // Three ways to die: the object of a bound method is marked, the object that serves as key of
    // a function object is marked, or the object is freed without being marked by the test.
    enum class Death { Destroyed, KeyDestroyed, Freed };
    for (const Death death : {Death::Destroyed, Death::KeyDestroyed, Death::Freed}) {
        SCOPED_TRACE(static_cast<int>(death));
        calls.clear();
        MessengerProbe first(&calls, "first");
        auto victim = std::make_unique<MessengerProbe>(&calls, "victim");
        const Callback<> firstBinding = Callback<>::Bind<&MessengerProbe::On>(&first);
        // The lambda touches only the fixture and would run perfectly well after the victim's
        // death; it is skipped solely because the object it is bound to has died.
        const Callback<> victimBinding = death == Death::KeyDestroyed
                                             ? Callback<>::Bind(victim.get(), [this] { calls.push_back("victim"); })
                                             : Callback<>::Bind<&MessengerProbe::On>(victim.get());
        Messenger::AddListener(kEvent, firstBinding);
        Messenger::AddListener(kEvent, victimBinding);

        // The first broadcast finds both targets alive, and the second may then rely on that, so
        // the death that follows hits a chain that has stopped looking.
        Messenger::Broadcast(kEvent);
        Messenger::Broadcast(kEvent);
        // No Kill here: the destructor alone has to make the death known.
        if (death == Death::Freed) {
            victim.reset();
        } else {
            victim->Kill();
        }
        Messenger::Broadcast(kEvent);
        EXPECT_EQ(calls, (Calls{"first", "victim", "first", "victim", "first"}));

        // The binding may refer to freed memory in this round, so matching it has to work without
        // reading the target. Both removals are needed, as the next round uses the same id.
        Messenger::RemoveListener(kEvent, victimBinding);
        Messenger::RemoveListener(kEvent, firstBinding);
    }
}

TEST_F(MessengerTest, TargetFreedWithoutItsOwnerIsSkipped) {
    Subscribe(kEvent, Callback<>::Bind<&Recorder::On>(&a));
    {
        // Dies at the end of the block while its subscription stays in the table until TearDown,
        // so the broadcast comes upon a target that no longer exists.
        MessengerProbe gone(&calls, "gone");
        Subscribe(kEvent, Callback<>::Bind<&MessengerProbe::On>(&gone));
    }
    Messenger::Broadcast(kEvent);
    EXPECT_EQ(calls, (Calls{"a"}));
}

TEST_F(MessengerTest, PayloadsOfTwoAndThreeValuesReachTheHandler) {
    const std::uint32_t pair = TovoEvent::CustomizationEvents::ChangePart;
    const std::uint32_t triple = MultiplayerEvents::PickupEvents::PickupTimerStarted;
    Subscribe(pair, Callback<int, std::string>::Bind<&Recorder::OnPair>(&a));
    Subscribe(triple, Callback<int, float, bool>::Bind<&Recorder::OnTriple>(&b));

    // The payload types are spelled out because they have to match the subscription: the literal
    // becomes a std::string. OnPair takes it by const reference and still binds to the signature
    // with a plain std::string.
    Messenger::Broadcast<int, std::string>(pair, 4, "H001");
    Messenger::Broadcast<int, float, bool>(triple, 1, 0.25F, true);
    EXPECT_EQ(calls, (Calls{"a 4 H001", "b 1 0.250000 true"}));
}

TEST_F(MessengerTest, PrintEventTableLogsOneLinePerEntry) {
    Subscribe(TovoEvent::GameStateEvents::Lose, Callback<>::Bind<&Recorder::On>(&a));
    Subscribe(TovoEvent::GameDataEvents::CoinValueUpdated, Callback<float>::Bind<&Recorder::OnFloat>(&a));
    const test::LogCapture log;

    Messenger::PrintEventTable();

    const auto& lines = log.lines();
    // Two entries plus the heading and the closing line make four. More are accepted, so the test
    // does not depend on the rest of the table.
    ASSERT_GE(lines.size(), 4U);
    EXPECT_EQ(lines.front().text, "\t\t\t=== MESSENGER PrintEventTable ===");
    EXPECT_EQ(lines.back().text, "\n");
    // Looks for a line anywhere in the log, so the order in which the table lists its entries does
    // not matter.
    const auto hasLine = [&](const std::string& text) {
        return std::ranges::any_of(lines, [&](const auto& line) { return line.text == text; });
    };
    EXPECT_TRUE(hasLine("\t\t\t263\t\tCallback"));
    EXPECT_TRUE(hasLine("\t\t\t515\t\tCallback<float>"));
}

}  // namespace
