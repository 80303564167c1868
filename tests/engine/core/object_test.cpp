#include "engine/core/object.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class Probe : public engine::Object {
public:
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
    EXPECT_EQ(ref.Get(), nullptr);
}

TEST(Object, InstanceIdsAreUnique) {
    const Probe a;
    const Probe b;
    EXPECT_NE(a.GetInstanceID(), b.GetInstanceID());
}

}  // namespace
