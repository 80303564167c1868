/*
 * Drives the crash, smoke, grab, splash and dust effects in a small engine world and judges them
 * mostly by how many particles they emit. Crash, smoke and grab effects are played by direct
 * calls, while splashes and dust answer a Grounded broadcast whose strength comes from the
 * runner's downward velocity at that moment. Emission totals keep growing, so many checks compare
 * a count taken before an action with one taken after it. The sewer tests share a fixture that
 * builds on the runner fixture and attaches the splash through its trigger component.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "character/effects/attach_splash.h"
#include "character/effects/crash_effect.h"
#include "character/effects/land_dust.h"
#include "character/effects/powerup_grab_effect.h"
#include "character/effects/remove_splash.h"
#include "character/effects/sewer_splash.h"
#include "character/effects/smoke_curtain.h"
#include "character/register_types.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/math/bounds.h"
#include "engine/math/quaternion.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "engine/register_engine_types.h"
#include "engine/rendering/particle_system.h"
#include "engine/resources/resources.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "support/component_fields.h"
#include "../../run/runner/runner_fixture.h"

namespace {

using engine::Vector3;

// The 100 s lifetime outlasts the steps these tests take, so particles don't expire while they are
// being counted. A null parent leaves the object at the root of the world.
engine::ParticleSystem* QuietSystem(engine::World& world, const std::string& name, engine::Transform* parent) {
    engine::GameObject* object = world.CreateGameObject(name);
    if (parent) object->transform().SetParent(parent, false);
    auto* system = object->AddComponent<engine::ParticleSystem>();
    system->playOnAwake = false;
    system->startLifetime = 100.0f;
    return system;
}

// A crash effect with two child particle systems wired into its list, so a test can tell a burst
// of the whole list from a burst of its first entry.
class CrashEffectTest : public ::testing::Test {
protected:
    CrashEffectTest() {
        RegisterCharacterTypes();
        crash = world.CreateGameObject("Crash")->AddComponent<CrashEffect>();
        first = QuietSystem(world, "Sparks", &crash->transform());
        second = QuietSystem(world, "Debris", &crash->transform());
        // The list is a serialized field reached by name, so the string has to match the
        // registered field.
        test::SetField(*crash, "particlesList",
                       std::vector<engine::Ref<engine::ParticleSystem>>{first, second});
    }

    // The world owns the objects behind the three raw pointers below, which stay valid as long as
    // it lives and nothing destroys them.
    engine::World world;
    CrashEffect* crash = nullptr;
    engine::ParticleSystem* first = nullptr;
    engine::ParticleSystem* second = nullptr;
};

// Width, height and depth are added and the fraction dropped: 1.6 + 2.5 + 0.8 = 4.9 gives 4
// particles, not 5, and 0.2 + 0.3 + 0.4 = 0.9 gives none at all.
TEST_F(CrashEffectTest, EachSystemBurstsTheTruncatedSumOfTheBoundsSize) {
    struct Case {
        Vector3 size;
        int particles;
    };
    const Case cases[] = {{{1.6f, 2.5f, 0.8f}, 4}, {{2.0f, 2.0f, 1.0f}, 5}, {{0.2f, 0.3f, 0.4f}, 0}, {{3.0f, 0.5f, 2.9f}, 6}};
    for (const Case& c : cases) {
        const std::int64_t before = first->emittedCount();
        const std::int64_t beforeSecond = second->emittedCount();
        // Bounds takes a centre and half extents, hence the halved size.
        crash->Play(engine::Bounds{{1.0f, 2.0f, 30.0f}, c.size * 0.5f});
        EXPECT_EQ(first->emittedCount() - before, c.particles) << c.size.x + c.size.y + c.size.z;
        EXPECT_EQ(second->emittedCount() - beforeSecond, c.particles);
        // Each burst also stretches the system to the size of the bounds, replacing the scale of
        // the case before.
        EXPECT_NEAR(engine::Distance(first->transform().localScale(), c.size), 0.0f, 1e-5f);
    }
    EXPECT_EQ(crash->transform().position(), Vector3(1.0f, 2.0f, 30.0f));
    const engine::Quaternion turned = crash->transform().rotation();
    const engine::Quaternion expected = engine::Quat::Euler(180.0f, 0.0f, 0.0f);
    // A quaternion and its negation are the same rotation, so the absolute value of the dot
    // product is compared with 1.
    EXPECT_NEAR(std::abs(glm::dot(turned, expected)), 1.0f, 1e-5f);
}

// Both forms end in the same burst: the box gives 2 + 2 + 1 = 5 particles, so the collider call
// brings the total to 5 and the collision call to 10.
TEST_F(CrashEffectTest, ColliderAndCollisionFormsBurstOverTheColliderBounds) {
    engine::GameObject* wall = world.CreateGameObject("Wall");
    wall->transform().SetPosition({0.0f, 1.0f, 12.0f});
    engine::BoxCollider* box = wall->AddComponent<engine::BoxCollider>();
    box->SetSize({2.0f, 2.0f, 1.0f});
    world.Step();
    crash->Play(*box);
    EXPECT_EQ(first->emittedCount(), 5);
    engine::Collision collision;
    collision.collider = box;
    crash->Play(collision);
    EXPECT_EQ(first->emittedCount(), 10);
    EXPECT_NEAR(engine::Distance(crash->transform().position(), {0.0f, 1.0f, 12.0f}), 0.0f, 1e-5f);
    crash->Play(engine::Collision{});  // no collider: nothing
    EXPECT_EQ(first->emittedCount(), 10);
}

// The two unit boxes reach from z -0.5 to 0.5 and from 3.5 to 4.5, so together they span -0.5 to
// 4.5: a depth of 5 centred on z 2, and 1 + 1 + 5 = 7 particles.
TEST_F(CrashEffectTest, AnObjectsBurstSpansEveryColliderOfItsHierarchy) {
    engine::GameObject* const truck = world.CreateGameObject("Truck");
    truck->AddComponent<engine::BoxCollider>()->SetSize({1.0f, 1.0f, 1.0f});
    engine::GameObject* const trailer = world.CreateGameObject("Trailer");
    trailer->transform().SetParent(&truck->transform(), false);
    trailer->transform().SetLocalPosition({0.0f, 0.0f, 4.0f});
    trailer->AddComponent<engine::BoxCollider>()->SetSize({1.0f, 1.0f, 1.0f});
    world.Step();
    crash->PlayOverColliders(*truck);
    EXPECT_EQ(first->emittedCount(), 7) << "bounds of 1 x 1 x 5";
    EXPECT_NEAR(engine::Distance(crash->transform().position(), {0.0f, 0.0f, 2.0f}), 0.0f, 1e-5f);
    crash->PlayOverColliders(*world.CreateGameObject("Bare"));
    EXPECT_EQ(first->emittedCount(), 7) << "no collider: nothing";
}

// Walks the cached instance through its life: none yet, made, destroyed, made again. A cache that
// kept the destroyed effect would fail at the null check after the destruction.
TEST(CrashEffectInstance, IsTheScenesEffectOrNone) {
    RegisterCharacterTypes();
    engine::World world;
    EXPECT_EQ(CrashEffect::instance(), nullptr) << "never created";
    // Asking for the instance must not create one as a side effect, so the world is searched as
    // well.
    EXPECT_EQ(world.FindObjectOfType<CrashEffect>(), nullptr);
    CrashEffect* made = world.CreateGameObject("Crash")->AddComponent<CrashEffect>();
    EXPECT_EQ(CrashEffect::instance(), made);
    world.DestroyImmediate(&made->gameObject());
    EXPECT_EQ(CrashEffect::instance(), nullptr);
    CrashEffect* next = world.CreateGameObject("Crash 2")->AddComponent<CrashEffect>();
    EXPECT_EQ(CrashEffect::instance(), next) << "the cache refreshes once the cached one is gone";
}

TEST(SmokeCurtainPlay, OverlappingCurtainsEachLastTwoSeconds) {
    RegisterCharacterTypes();
    engine::World world;
    // Nothing else in this world has a particle system, so the number of systems is the number of
    // curtains still up.
    const auto curtains = [&world] {
        std::vector<engine::ParticleSystem*> systems;
        world.FindObjectsOfType(systems);
        return systems.size();
    };
    const auto advance = [&world](const int tenths) {
        for (int i = 0; i < tenths; ++i) world.Step(0.1);
    };
    // The second curtain starts 1.0 s after the first. At 1.5 s both are up, at 2.1 s the first
    // has gone, and at 3.1 s the second is 2.1 s old and gone too. Going a tenth past each limit
    // keeps rounding in the summed steps from deciding the result.
    SmokeCurtain::Instance().Play({0.0f, 0.0f, 5.0f});
    advance(10);
    SmokeCurtain::Instance().Play({0.0f, 0.0f, 9.0f});
    advance(5);
    EXPECT_EQ(curtains(), 2u);
    advance(6);  // the first one's 2 s are over
    EXPECT_EQ(curtains(), 1u);
    advance(10);
    EXPECT_EQ(curtains(), 0u);
}

// Stopping is checked twice: on an instance of the effect's own template, and on an object whose
// system was already running when the effect was added.
TEST(PowerupGrab, TheEffectStopsItsParticlesWhenMadeAndPlaysThemOnAGrab) {
    RegisterCharacterTypes();
    engine::World world;
    const engine::GameObject* source = world.resources().LoadTemplate("Effects/PowerupGrabEffect");
    ASSERT_NE(source, nullptr);
    PowerupGrabEffect* grab = world.Instantiate(*source)->GetComponent<PowerupGrabEffect>();
    ASSERT_NE(grab, nullptr);
    ASSERT_NE(grab->particleSystem(), nullptr);
    EXPECT_TRUE(grab->particleSystem()->isStopped());
    grab->Play();
    EXPECT_TRUE(grab->particleSystem()->isPlaying());

    engine::GameObject* own = world.CreateGameObject("Own");
    engine::ParticleSystem* playing = own->AddComponent<engine::ParticleSystem>();
    ASSERT_TRUE(playing->isPlaying()) << "plays on awake";
    own->AddComponent<PowerupGrabEffect>();
    EXPECT_TRUE(playing->isStopped());
}

// A runner on a street with a sewer floor and a plain one, and the splash of the emitter
// template on its rig once it has passed an attach trigger.
class SewerSplashTest : public test::RunnerTest {
protected:
    SewerSplashTest() {
        engine::RegisterEngineTypes();
        RegisterCharacterTypes();
        Street(200.0f);
        SpawnRunner();
        // Both floors are bare objects that differ in name alone, so the name is all the effects
        // have to tell a sewer from a street.
        sewer = world.CreateGameObject("Calle_Alcantarilla_02");
        street = world.CreateGameObject("Calle_01");
        Steps(1);
    }

    // Calls the trigger handler directly instead of moving the runner through a volume. The result
    // may be null, so callers assert on it before use, and the particle system can be read only
    // after the step made here.
    SewerSplash* Attach() {
        AttachSplash* trigger = world.CreateGameObject("Attach")->AddComponent<AttachSplash>();
        trigger->OnTriggerEnter(*motor->collider());
        SewerSplash* splash = rig->gameObject().GetComponent<SewerSplash>();
        Steps(1);  // starts: the splash system is made
        return splash;
    }
    // The velocity is set first because listeners read it during the broadcast. No step runs in
    // between, so gravity and contacts can't change the speed a test asked for.
    void Land(engine::GameObject* floor, const float speed) {
        motor->rigidbody()->SetVelocity({0.0f, -speed, 0.0f});
        Messenger::Broadcast<engine::GameObject*>(TovoEvent::CharacterEvents::Grounded, floor);
    }
    float Threshold() const { return motor->groundThreshold(); }

    engine::GameObject* sewer = nullptr;
    engine::GameObject* street = nullptr;
};

// Follows one splash from attach to removal. The component sits on the rig while its particle
// system hangs under the runner's object, so removal has to clear both.
TEST_F(SewerSplashTest, AttachAddsOneSplashWithTheEmittersNumbersAndRemoveTakesItAway) {
    engine::GameObject* stranger = world.CreateGameObject("Stranger");
    engine::CapsuleCollider* other = stranger->AddComponent<engine::CapsuleCollider>();
    AttachSplash* trigger = world.CreateGameObject("Attach")->AddComponent<AttachSplash>();
    trigger->OnTriggerEnter(*other);
    EXPECT_EQ(world.FindObjectOfType<SewerSplash>(), nullptr) << "only \"Player\" colliders";

    SewerSplash* splash = Attach();
    ASSERT_NE(splash, nullptr);
    ASSERT_NE(splash->particleSystem(), nullptr);
    EXPECT_EQ(&splash->particleSystem()->transform().parent()->gameObject(), &runner->gameObject());
    EXPECT_TRUE(splash->playStep());
    // This is a different trigger object from the one inside Attach, so reuse depends on the
    // splash already on the rig and not on what a single trigger remembers.
    trigger->OnTriggerEnter(*motor->collider());
    std::vector<SewerSplash*> splashes;
    world.FindObjectsOfType(splashes);
    EXPECT_EQ(splashes.size(), 1u) << "a second attach reuses the splash";

    // The emitter's numbers: counts 3..14 over speeds 2..14.
    const std::int64_t before = splash->particleSystem()->emittedCount();
    // A speed of 20 lies above the top speed of 14, so the count is held at its maximum of 14.
    Land(sewer, 20.0f);
    EXPECT_EQ(splash->particleSystem()->emittedCount() - before, 14);

    RemoveSplash* exit = world.CreateGameObject("Remove")->AddComponent<RemoveSplash>();
    // A Ref turns false once its object is destroyed, which a raw pointer could not show. It is
    // taken before the removal because the splash must not be touched afterwards.
    const engine::Ref<engine::GameObject> splashObject(&splash->particleSystem()->gameObject());
    exit->OnTriggerEnter(*motor->collider());
    Steps(1);
    EXPECT_EQ(rig->gameObject().GetComponent<SewerSplash>(), nullptr);
    EXPECT_FALSE(splashObject) << "the splash system goes with it";
}

// Count and size follow the same fraction of the speed range. At speed 3 it is (3 - 2) / (10 - 2)
// = 0.125, giving a size of 1 + 2 x 0.125 = 1.25; speeds 0.5 and 30 are held to the ends of the
// range.
TEST_F(SewerSplashTest, LandingSpeedSetsTheCountAndTheSize) {
    SewerSplash* splash = Attach();
    ASSERT_NE(splash, nullptr);
    test::SetField(*splash, "m_minCount", 2.0f);
    test::SetField(*splash, "m_maxCount", 6.0f);
    test::SetField(*splash, "m_minSize", 1.0f);
    test::SetField(*splash, "m_maxSize", 3.0f);
    test::SetField(*splash, "m_minSpeed", 2.0f);
    test::SetField(*splash, "m_maxSpeed", 10.0f);
    engine::ParticleSystem& system = *splash->particleSystem();
    const float base = system.startSize;  // at the minimum size multiplier of 1
    struct Case {
        float speed;
        int count;
        float size;
    };
    // 2 + 4 x 0.125 = 2.5 rounds to 2, 2 + 4 x 0.375 = 3.5 to 4.
    const Case cases[] = {{2.0f, 2, 1.0f}, {0.5f, 2, 1.0f}, {30.0f, 6, 3.0f}, {6.0f, 4, 2.0f}, {3.0f, 2, 1.25f}, {5.0f, 4, 1.75f}};
    for (const Case& c : cases) {
        // Clearing first makes the live particles those of this landing alone, so the last one
        // carries the size being checked.
        system.Clear();
        const std::int64_t before = system.emittedCount();
        Land(sewer, c.speed);
        ASSERT_EQ(system.emittedCount() - before, c.count) << c.speed;
        ASSERT_EQ(system.particleCount(), c.count);
        EXPECT_NEAR(system.particles().back().startSize, base * c.size, 1e-5f) << c.speed;
        EXPECT_FLOAT_EQ(system.startSize, base) << "back to the minimum size";
    }
    const std::int64_t before = system.emittedCount();
    // A landing on a plain floor also switches footstep splashes off, so the explicit step that
    // follows emits nothing.
    Land(street, 30.0f);
    EXPECT_EQ(system.emittedCount(), before) << "no splash outside the sewer";
    EXPECT_FALSE(splash->playStep());
    splash->PlayStep();
    EXPECT_EQ(system.emittedCount(), before);
    // Returning to the sewer switches footsteps on again. The splash of this landing is left out,
    // since each count below starts after it.
    Land(sewer, 0.0f);
    // A footstep emits the minimum count, rounded with ties going to the even number: 2.5 gives 2
    // and 3.5 gives 4.
    for (const auto& [minCount, steps] : {std::pair{2.5f, 2}, std::pair{3.5f, 4}}) {
        test::SetField(*splash, "m_minCount", minCount);
        const std::int64_t from = system.emittedCount();
        splash->PlayStep();
        EXPECT_EQ(system.emittedCount() - from, steps) << minCount;
    }
}

// The ground threshold belongs to the motor and outlives the splash, so each raise must be matched
// by exactly one lowering, however often the board events repeat.
TEST_F(SewerSplashTest, TheBoardOffsetIsAddedOnceAndRemovedOnce) {
    const float ground = Threshold();
    SewerSplash* splash = Attach();
    ASSERT_NE(splash, nullptr);
    Messenger::Broadcast(TovoEvent::PowerUpEvents::BoardOver);
    EXPECT_NEAR(Threshold(), ground, 1e-6f) << "no offset to remove";
    // Four equip events of two kinds raise the threshold by a single 0.25, not by 1.0.
    for (int i = 0; i < 3; ++i) Messenger::Broadcast(TovoEvent::PowerUpEvents::BoardEquipped);
    Messenger::Broadcast(TovoEvent::PowerUpEvents::SuperBoardEquipped);
    EXPECT_NEAR(Threshold(), ground + 0.25f, 1e-6f);
    EXPECT_TRUE(splash->boardEquipped());
    const std::int64_t before = splash->particleSystem()->emittedCount();
    // Speed 0 is held at the lowest speed and emits the emitter's minimum of 3; the step after it
    // adds nothing.
    Land(sewer, 0.0f);
    splash->PlayStep();
    EXPECT_EQ(splash->particleSystem()->emittedCount() - before, 3) << "only the landing; no footsteps on a board";
    Messenger::Broadcast(TovoEvent::PowerUpEvents::BoardOver);
    Messenger::Broadcast(TovoEvent::PowerUpEvents::BoardOver);
    EXPECT_NEAR(Threshold(), ground, 1e-6f);
    Messenger::Broadcast(TovoEvent::PowerUpEvents::BoardEquipped);
    // Only the component is destroyed, leaving the motor alive to show whether the offset was
    // taken back. The splash pointer is dead from here on.
    world.DestroyImmediate(splash);
    EXPECT_NEAR(Threshold(), ground, 1e-6f) << "destroyed with a board on: lowered";
    Messenger::Broadcast(TovoEvent::PowerUpEvents::BoardEquipped);
    EXPECT_NEAR(Threshold(), ground, 1e-6f) << "unsubscribed";
}

// Dust counts run from 1 to 9 over speeds 0 to 8. Speed 4 is halfway, 1 + 8 x 0.5 = 5, the sewer
// adds none, and the null floor at speed 8 adds 9 for a total of 14.
TEST_F(SewerSplashTest, LandDustRisesOutsideTheSewerOnly) {
    engine::ParticleSystem* dust = QuietSystem(world, "Dust", &runner->transform());
    LandDust* land = dust->gameObject().AddComponent<LandDust>();
    test::SetField(*land, "m_minCount", 1.0f);
    test::SetField(*land, "m_maxCount", 9.0f);
    test::SetField(*land, "m_minSpeed", 0.0f);
    test::SetField(*land, "m_maxSpeed", 8.0f);
    Land(street, 4.0f);
    EXPECT_EQ(dust->emittedCount(), 5);
    Land(sewer, 8.0f);
    EXPECT_EQ(dust->emittedCount(), 5);
    Land(nullptr, 8.0f);
    EXPECT_EQ(dust->emittedCount(), 14) << "a landing on nothing known raises dust";
}

}  // namespace
