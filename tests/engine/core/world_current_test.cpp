/*
 * Checks which world the static accessors refer to and that worlds don't leak into each other. The
 * first test steps two seeded worlds in turn and compares a checksum of their positions with those
 * of separate runs. The others follow the current world through nested scopes and through
 * destruction, where the innermost live scope wins and the newest live world is the fallback.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/physics/physics.h"

namespace {

// Wanders by draws from the current world's random stream every frame.
class Wanderer : public engine::Component {
    ENGINE_COMPONENT(Wanderer)
public:
    void Update() override {
        // Neither call names a world, so both depend on the stepped world being current during
        // Update. Drawing from another world's stream would change both paths.
        const engine::Vector3 step = engine::Random::insideUnitSphere() * engine::Time::deltaTime();
        transform().SetPosition(transform().position() + step);
    }
};

// A seeded world of wanderers.
std::unique_ptr<engine::World> MakeWorld(const std::int32_t seed) {
    auto world = std::make_unique<engine::World>();
    // Seeded before any object exists or steps, so the draws are repeatable from the first frame
    // on.
    world->random().InitState(seed);
    for (int i = 0; i < 8; ++i) world->CreateGameObject("wanderer")->AddComponent<Wanderer>();
    return world;
}

// FNV-1a over the bits of every wanderer's position.
std::uint64_t Checksum(const engine::World& world) {
    std::uint64_t hash = 14695981039346656037ull;
    world.ForEachLiveObject([&hash](engine::GameObject& object) {
        const engine::Vector3 position = object.transform().position();
        for (int axis = 0; axis < 3; ++axis) {
            // Mixes in a whole 32-bit word at a time, and the result depends on the visiting
            // order. It can therefore be compared only with other results of this function, and
            // even a last-bit difference in one coordinate changes the input.
            hash = (hash ^ std::bit_cast<std::uint32_t>(position[axis])) * 1099511628211ull;
        }
        // Returning true asks for the next object; the hash needs them all.
        return true;
    });
    return hash;
}

std::uint64_t RunAlone(const std::int32_t seed, const int frames) {
    const auto world = MakeWorld(seed);
    world->StepFrames(frames);
    return Checksum(*world);
}

TEST(WorldCurrent, TwoSeededWorldsSteppedInterleavedGiveTheChecksumsOfEachRunAlone) {
    constexpr int kFrames = 120;
    const std::uint64_t first = RunAlone(1, kFrames);
    const std::uint64_t second = RunAlone(2, kFrames);
    // If both seeds gave the same checksum, the comparisons below could not reveal a mix-up
    // between the worlds.
    ASSERT_NE(first, second);
    const auto a = MakeWorld(1);
    const auto b = MakeWorld(2);
    for (int frame = 0; frame < kFrames; ++frame) {
        // Stepping by turns changes the stepped world at every call, so state kept outside the
        // worlds would show up in the checksums.
        a->Step();
        b->Step();
    }
    EXPECT_EQ(Checksum(*a), first);
    EXPECT_EQ(Checksum(*b), second);
}

TEST(WorldCurrent, IsTheInnermostScopeElseTheNewestLiveWorld) {
    engine::World older;
    engine::World newer;
    EXPECT_EQ(&engine::World::Current(), &newer);
    {
        const engine::World::Scope outer(older);
        EXPECT_EQ(&engine::World::Current(), &older);
        {
            const engine::World::Scope inner(newer);
            // The scopes choose against creation order in the outer block, so age alone can't
            // explain the results.
            EXPECT_EQ(&engine::World::Current(), &newer);
        }
        EXPECT_EQ(&engine::World::Current(), &older);
    }
    EXPECT_EQ(&engine::World::Current(), &newer);
}

TEST(WorldCurrent, DestroyingWorldsInAnyOrderLeavesNothingDangling) {
    auto first = std::make_unique<engine::World>();
    auto second = std::make_unique<engine::World>();
    auto third = std::make_unique<engine::World>();
    engine::World* const survivor = third.get();
    {
        const engine::World::Scope scope(*second);
        // The scope object outlives its world here, and its destructor still runs at the end of
        // the block, after the world is gone.
        second.reset();
        EXPECT_EQ(engine::World::CurrentOrNull(), survivor) << "a scope of a destroyed world stops counting";
    }
    third.reset();
    // The fallback moves from the newest world to the next one still alive, and to null after the
    // last.
    EXPECT_EQ(engine::World::CurrentOrNull(), first.get());
    first.reset();
    EXPECT_EQ(engine::World::CurrentOrNull(), nullptr);
}

TEST(WorldCurrent, EachWorldHasItsOwnSystems) {
    engine::World a;
    engine::World b;
    EXPECT_NE(&a.input(), &b.input());
    EXPECT_NE(&a.audio(), &b.audio());
    EXPECT_NE(&a.rendering(), &b.rendering());
    EXPECT_NE(&a.random(), &b.random());
    EXPECT_NE(&a.physics(), &b.physics());
    const engine::World::Scope scope(a);
    // World b is newer, so this holds only because the scope on a decides.
    EXPECT_EQ(&engine::Physics::Current(), &a.physics());
}

TEST(WorldCurrentDeathTest, WithoutALiveWorldIsALoggedErrorNeverANullDereference) {
    // In debug builds the call must end the process with this message; with NDEBUG defined the
    // macro merely runs the statement and expects no death.
    EXPECT_DEBUG_DEATH(engine::World::Current(), "no live world");
}

}  // namespace
