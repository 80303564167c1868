// The game's own effect, pickup and obstacle templates with their small helpers: each helper does
// what it is there for once the template is in a world.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/animation/animation.h"
#include "engine/animation/animation_state.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/rendering/camera.h"
#include "engine/rendering/material.h"
#include "engine/rendering/mesh_renderer.h"
#include "engine/rendering/particle_system.h"
#include "engine/resources/resources.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "run/register_types.h"

namespace test {
namespace {

class RunEffectTemplates : public ::testing::Test {
protected:
    RunEffectTemplates() { RegisterGameplayTypes(); }

    engine::GameObject* Make(const char* path, const glm::vec3& at = glm::vec3(0.0f)) {
        const engine::GameObject* source = world.resources().LoadTemplate(path);
        EXPECT_NE(source, nullptr) << path;
        return source ? world.Instantiate(*source, at, glm::quat(1, 0, 0, 0)) : nullptr;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.Step(1.0 / 60.0);
    }
    static engine::GameObject* Child(engine::GameObject& root, const std::string& name) {
        for (engine::Transform* child : root.transform().children()) {
            if (child->gameObject().name() == name) return &child->gameObject();
        }
        return nullptr;
    }
    static bool Alive(const engine::Ref<engine::GameObject>& object) { return object.Get() != nullptr; }

    engine::World world;
    engine::World::Scope scope{world};
};

// The skate park's confetti bursts at once, each piece in one of the template's colours, and goes
// after its two seconds.
TEST_F(RunEffectTemplates, TheParkConfettiBurstsInItsColoursAndGoes) {
    const engine::Ref<engine::GameObject> confetti(Make("Prefabs/Pickups/ConfettiProp"));
    ASSERT_TRUE(confetti);
    Frames(2);
    const auto* system = Child(*confetti, "Burst")->GetComponent<engine::ParticleSystem>();
    ASSERT_EQ(system->particleCount(), 30);
    const std::vector<engine::Color32> colours = {{255, 217, 51, 255}, {76, 178, 255, 255}, {255, 89, 153, 255}};
    for (const engine::Particle& star : system->particles()) {
        const bool listed = std::any_of(colours.begin(), colours.end(), [&](const engine::Color32& c) {
            return std::abs(c.r - star.startColor.r) <= 1 && std::abs(c.g - star.startColor.g) <= 1 &&
                   std::abs(c.b - star.startColor.b) <= 1;
        });
        EXPECT_TRUE(listed) << int(star.startColor.r) << "," << int(star.startColor.g) << "," << int(star.startColor.b);
    }
    Frames(125);
    EXPECT_FALSE(confetti);
}

// The premium coin's glow starts with its large glow particle.
TEST_F(RunEffectTemplates, ThePremiumGlowStartsWithItsGlowParticle) {
    engine::GameObject* glow = Make("Effects/PowerGetRubi");
    ASSERT_NE(glow, nullptr);
    Frames(1);
    const auto* glowSystem = glow->GetComponent<engine::ParticleSystem>();
    ASSERT_GE(glowSystem->particleCount(), 1);
    EXPECT_FLOAT_EQ(glowSystem->particles()[0].startSize, 0.8f);

}

// The jetpack's exhaust gets a seed and a start point of its own each flight, its flame flickers
// from a random point of its loop, and the exhaust goes when the flight ends.
TEST_F(RunEffectTemplates, TheJetpackExhaustHasItsOwnSeedAndGoesWhenTheFlightEnds) {
    std::vector<engine::Ref<engine::GameObject>> exhausts;
    std::vector<std::uint32_t> seeds;
    std::vector<float> starts;
    std::vector<float> flickers;
    for (int flight = 0; flight < 2; ++flight) {
        engine::GameObject* prop = Make("Prefabs/Pickups/JetpackProp");
        ASSERT_NE(prop, nullptr);
        engine::GameObject* exhaust = Child(*prop, "Exhaust");
        ASSERT_NE(exhaust, nullptr);
        exhausts.emplace_back(exhaust);
        const auto* system = exhaust->GetComponent<engine::ParticleSystem>();
        seeds.push_back(system->randomSeed);
        starts.push_back(system->time());
        EXPECT_TRUE(system->isPlaying());
        EXPECT_LE(system->time(), system->duration);
        engine::GameObject* flame = Child(*prop, "Flame");
        ASSERT_NE(flame, nullptr);
        Frames(1);
        flickers.push_back(flame->GetComponent<engine::Animation>()->GetState("FlameFlicker")->normalizedTime());
    }
    EXPECT_NE(seeds[0], seeds[1]);
    EXPECT_NE(starts[0], starts[1]);
    EXPECT_NE(flickers[0], flickers[1]);
    Frames(2);
    EXPECT_TRUE(Alive(exhausts[0]));
    Messenger::Broadcast<>(TovoEvent::PowerUpEvents::JetpackOver);
    Frames(1);
    EXPECT_FALSE(Alive(exhausts[0]));
    EXPECT_FALSE(Alive(exhausts[1]));
}

// The magnet pickup's shadow lies on the ground and its glow plays out after the grab removed the
// pickup.
TEST_F(RunEffectTemplates, TheMagnetPickupHoversCastsItsShadowAndLeavesItsGlow) {
    world.random().InitState(5);
    engine::GameObject* pickup = Make("Prefabs/Pickups/MagnetPickup", {3, 0, 20});
    ASSERT_NE(pickup, nullptr);
    Frames(1);
    engine::GameObject* shadow = Child(*pickup, "Shadow");
    const engine::Ref<engine::GameObject> glow(Child(*pickup, "Glow"));
    ASSERT_TRUE(shadow && Alive(glow));
    EXPECT_FLOAT_EQ(shadow->transform().localPosition().y, 0.02f) << "no ground below: just above its own base";

    world.Destroy(pickup);
    Frames(1);
    ASSERT_TRUE(Alive(glow)) << "the glow outlives the pickup";
    EXPECT_EQ(glow->transform().parent(), nullptr);
    Frames(70);
    EXPECT_FALSE(Alive(glow));
}

// The hand trail's sparks go on playing a moment after the trail leaves with its state.
TEST_F(RunEffectTemplates, TheHandTrailsSparksPlayOutAfterTheTrailGoes) {
    engine::GameObject* trail = Make("Effects/HandTrail");
    ASSERT_NE(trail, nullptr);
    Frames(5);
    const engine::Ref<engine::GameObject> sparks(Child(*trail, "Sparks"));
    ASSERT_TRUE(Alive(sparks));
    world.Destroy(trail);
    Frames(1);
    ASSERT_TRUE(Alive(sparks));
    EXPECT_EQ(sparks->transform().parent(), nullptr);
    EXPECT_FALSE(sparks->GetComponent<engine::ParticleSystem>()->emissionEnabled);
    Frames(70);
    EXPECT_FALSE(Alive(sparks));
}

// The path truck's shell turns see-through once it stands close in front of the camera, not before.
TEST_F(RunEffectTemplates, ThePathTrucksShellTurnsSeeThroughNearTheCamera) {
    engine::GameObject* camera = world.CreateGameObject("Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<engine::Camera>();
    engine::GameObject* truck = Make("Prefabs/Track/Obstacles/PathTruck", {0, 0, 20});
    ASSERT_NE(truck, nullptr);
    std::vector<engine::MeshRenderer*> renderers;
    truck->GetComponentsInChildren(renderers);
    ASSERT_EQ(renderers.size(), 1u);
    const engine::MeshRenderer& shell = *renderers[0];
    const engine::Material* far = world.resources().Load<engine::Material>("Materials/Track/TruckShell");
    const engine::Material* near = world.resources().Load<engine::Material>("Materials/Track/TruckShellNear");
    ASSERT_TRUE(far && near && far != near);
    Frames(2);
    ASSERT_EQ(shell.sharedMaterials.size(), 1u);
    EXPECT_EQ(shell.sharedMaterials[0].Get(), far);
    camera->transform().SetPosition({0, 1.5f, 14});
    Frames(1);
    EXPECT_EQ(shell.sharedMaterials[0].Get(), near);
}

}  // namespace
}  // namespace test
