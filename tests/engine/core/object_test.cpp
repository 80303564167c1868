/*
 * Checks that references and life tokens notice the end of an object, whether it was marked
 * destroyed or simply freed, and that two objects get different instance ids.
 */
#include "engine/core/object.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class Probe : public engine::Object {
public:
    // Lets a test mark the object destroyed while its memory is still valid.
    void Kill() { MarkDestroyed(); }
};

TEST(Ref, ReadsNullOnceItsObjectIsDestroyed) {
    auto probe = std::make_unique<Probe>();
    const engine::Ref<Probe> ref(probe.get());
    EXPECT_TRUE(ref);
    probe->Kill();
    EXPECT_FALSE(ref);
    EXPECT_TRUE(ref.IsDestroyed());
    probe.reset();
    // The object is freed by now, so the answer has to come from state that outlives it.
    EXPECT_EQ(ref.Get(), nullptr);
}

TEST(LifeToken, OutlivesItsObjectAndReadsExpiredHoweverItWentAway) {
    EXPECT_TRUE(engine::LifeToken().expired());
    EXPECT_EQ(engine::LifeToken().flag(), nullptr);

    auto freed = std::make_unique<Probe>();
    const engine::LifeToken token = freed->Liveness();
    ASSERT_NE(token.flag(), nullptr);
    EXPECT_FALSE(token.expired());
    EXPECT_TRUE(*token.flag());
    freed.reset();  // never marked: its owner let it go
    EXPECT_TRUE(token.expired());
    EXPECT_FALSE(*token.flag());

    Probe marked;
    engine::LifeToken copy = marked.Liveness();
    marked.Kill();
    EXPECT_FALSE(marked.IsAlive());
    EXPECT_TRUE(copy.expired());
    copy.reset();
    // After reset the token is like a default-made one, with no flag.
    EXPECT_EQ(copy.flag(), nullptr);
}

TEST(Object, InstanceIdsAreUnique) {
    const Probe a;
    const Probe b;
    EXPECT_NE(a.GetInstanceID(), b.GetInstanceID());
}

}  // namespace
