/*
 * Checks Callback, a callable that binds a payload signature to a method on a target, to a free
 * function, or to a function object filed under a key. Counter, Probe and the free functions only
 * count or record calls, so a test can tell whether a binding ran and with which values. Probe can
 * also be marked destroyed, which shows that a dead engine target is skipped.
 */
#include "foundation/events/callback.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/core/object.h"

namespace {

struct Counter {
    void Hit() { ++hits; }
    void Other() {}
    void Record(const int a, const float b, const std::string& c) {
        last = std::to_string(a) + " " + std::to_string(b) + " " + c;
    }
    void Read(const int value) const { seen = value; }
    int hits = 0;
    std::string last;
    // Mutable so that Read can stay const and be bound through a pointer to const.
    mutable int seen = 0;
};

class Probe : public engine::Object {
public:
    void Hit() { ++hits; }
    void Kill() { MarkDestroyed(); }
    int hits = 0;
};

int g_freeHits = 0;
void FreeHit() { ++g_freeHits; }
void FreeOther() {}

// The same function-object type for every call, bound under the given key.
Callback<> CountingFunctor(const void* key, int* hits) {
    return Callback<>::Bind(key, [hits] { ++*hits; });
}

TEST(Callback, BindingsOfTheSameTargetAndMethodAreEqual) {
    Counter a;
    Counter b;
    EXPECT_EQ(Callback<>::Bind<&Counter::Hit>(&a), Callback<>::Bind<&Counter::Hit>(&a));
    EXPECT_NE(Callback<>::Bind<&Counter::Hit>(&a), Callback<>::Bind<&Counter::Hit>(&b));
    EXPECT_NE(Callback<>::Bind<&Counter::Hit>(&a), Callback<>::Bind<&Counter::Other>(&a));
    EXPECT_EQ(Callback<>::Bind<&FreeHit>(), Callback<>::Bind<&FreeHit>());
    EXPECT_NE(Callback<>::Bind<&FreeHit>(), Callback<>::Bind<&FreeOther>());

    int hits = 0;
    EXPECT_EQ(CountingFunctor(&a, &hits), CountingFunctor(&a, &hits));
    EXPECT_NE(CountingFunctor(&a, &hits), CountingFunctor(&b, &hits));
    // Same key but another lambda type, so the key alone does not make two bindings equal. The
    // cast gives the key the type that CountingFunctor passes, which leaves the function object as
    // the only difference.
    EXPECT_NE(CountingFunctor(&a, &hits), Callback<>::Bind(static_cast<const void*>(&a), [] {}));
}

TEST(Callback, CallsTheBoundTargetWithThePayload) {
    Counter counter;
    Callback<int, float, std::string>::Bind<&Counter::Record>(&counter)(3, 0.5F, "x");
    EXPECT_EQ(counter.last, "3 0.500000 x");

    const Counter& reader = counter;
    Callback<int>::Bind<&Counter::Read>(&reader)(7);
    EXPECT_EQ(counter.seen, 7);

    // The counter is a global that outlives a test, so it starts from zero here even when tests
    // are repeated in one process.
    g_freeHits = 0;
    Callback<>::Bind<&FreeHit>()();
    EXPECT_EQ(g_freeHits, 1);

    int hits = 0;
    const Callback<> functor = CountingFunctor(nullptr, &hits);
    const Callback<> copy = functor;
    functor();
    copy();
    EXPECT_EQ(hits, 2);
}

TEST(Callback, DestroyedEngineObjectIsNotCalledButStillEqual) {
    Probe probe;
    const Callback<> bound = Callback<>::Bind<&Probe::Hit>(&probe);
    bound();
    probe.Kill();
    bound();
    // Two calls but one hit, as the second came after Kill. The probe is only marked, so its
    // fields can still be read.
    EXPECT_EQ(probe.hits, 1);
    EXPECT_TRUE(bound.IsTargetDestroyed());
    EXPECT_EQ(bound, Callback<>::Bind<&Probe::Hit>(&probe));

    // An engine object used as a function object's key lends its liveness.
    Probe owner;
    int hits = 0;
    // The key is passed as a Probe pointer. CountingFunctor would not do here, as its const void*
    // parameter hides that the key is an engine object.
    const Callback<> keyed = Callback<>::Bind(&owner, [&hits] { ++hits; });
    owner.Kill();
    keyed();
    EXPECT_EQ(hits, 0);
}

TEST(Callback, MovedFromBindingsOfFunctionObjectsAndEngineObjectsDoNothing) {
    int hits = 0;
    Callback<> functor = CountingFunctor(nullptr, &hits);
    const Callback<> taker = std::move(functor);
    taker();
    functor();  // its function object went with the move
    EXPECT_EQ(hits, 1);

    Probe probe;
    Callback<> bound = Callback<>::Bind<&Probe::Hit>(&probe);
    Callback<> other = Callback<>::Bind<&Probe::Hit>(&probe);
    other = std::move(bound);
    other();
    bound();
    EXPECT_EQ(probe.hits, 1);
    // The moved-from binding reports a destroyed target although the probe itself is alive.
    EXPECT_TRUE(bound.IsTargetDestroyed());
}

TEST(Callback, TypeNamesShowThePayloadTypes) {
    EXPECT_EQ(Callback<>::TypeName(), "Callback");
    EXPECT_EQ(Callback<float>::TypeName(), "Callback<float>");
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's arguments.
    EXPECT_EQ((Callback<int, std::string>::TypeName()), "Callback<int, std::string>");
    EXPECT_NE(Callback<Counter*>::TypeName().find("Counter"), std::string::npos);
}

}  // namespace
