/*
 * Runs five small helper components: one swaps materials by view distance, one keeps a shadow near
 * the ground, two detach objects from an owner that goes away, and one starts a clip at a random
 * point. Each test builds objects in a world, fills in the component's public fields, steps the
 * world by hand and reads the result back from the engine objects. The step lengths therefore
 * decide what a test sees, and fields must be set before the step in which the component reads
 * them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "character/helpers/material_replacement_by_view_distance.h"
#include "character/helpers/random_animation_play.h"
#include "character/helpers/shadow_align_to_ground.h"
#include "character/helpers/unparent_on_destroy.h"
#include "character/helpers/unparent_particle_system_on_disable.h"
#include "engine/animation/animation.h"
#include "engine/animation/animation_clip.h"
#include "engine/animation/animation_state.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/rendering/camera.h"
#include "engine/rendering/material.h"
#include "engine/rendering/mesh_renderer.h"
#include "engine/rendering/particle_system.h"

namespace {

class EffectHelpers : public ::testing::Test {
protected:
    // Raises the cap on a frame's time to 10 s, so that long steps such as the 5 s one below count
    // in full.
    EffectHelpers() { world.time().maximumDeltaTime = 10.0; }

    // The tag is what makes this the main camera. A test that skips this call runs without one,
    // which is a case of its own below.
    engine::Camera* MainCamera() {
        engine::GameObject* eye = world.CreateGameObject("Camera");
        eye->SetTag(engine::Camera::kMainCameraTag);
        return eye->AddComponent<engine::Camera>();
    }
    // A mesh renderer `depth` units in front of the camera (which looks along +z from the origin).
    MaterialReplacementByViewDistance* Swapper(float depth, int slots, int replacements) {
        engine::GameObject* object = world.CreateGameObject("Prop");
        object->transform().SetPosition({0.0f, 0.0f, depth});
        auto* renderer = object->AddComponent<engine::MeshRenderer>();
        // The slot list and the replacement list are sized separately, so a test can make one
        // shorter than the other.
        renderer->sharedMaterials.assign(static_cast<std::size_t>(slots), &original);
        auto* swapper = object->AddComponent<MaterialReplacementByViewDistance>();
        swapper->m_replaceMaterials.assign(static_cast<std::size_t>(replacements), &replacement);
        return swapper;
    }

    engine::World world;
    // The two materials are compared by address, so they need no differing content.
    engine::Material original;
    engine::Material replacement;
};

TEST_F(EffectHelpers, MaterialsAreSwappedOnceWhenWithinReachInFrontOfTheCamera) {
    struct Case {
        float depth;
        bool swapped;
    };
    MainCamera();
    // The cases sit on both sides of each limit: 30 still counts and 31 does not, 0 still counts,
    // and -5 is near enough but behind the camera.
    for (const Case& c : {Case{10.0f, true}, Case{30.0f, true}, Case{0.0f, true}, Case{31.0f, false}, Case{-5.0f, false}}) {
        MaterialReplacementByViewDistance* swapper = Swapper(c.depth, 2, 2);
        world.Step();
        const auto* renderer = swapper->m_renderer.Get();
        ASSERT_NE(renderer, nullptr);
        EXPECT_EQ(swapper->m_materialsReplaced, c.swapped) << "depth " << c.depth;
        // Slot 1 is the last of the two, so a swap that stopped after the first slot would fail
        // here.
        EXPECT_EQ(renderer->sharedMaterials[1].Get(), c.swapped ? &replacement : &original) << "depth " << c.depth;
    }
}

// With three slots and one replacement, slot 0 changes, slots 1 and 2 keep the original, and the
// list is neither cut nor padded.
TEST_F(EffectHelpers, AShortReplacementListReplacesOnlyTheSlotsItHas) {
    MainCamera();
    MaterialReplacementByViewDistance* swapper = Swapper(5.0f, 3, 1);
    world.Step();
    const auto& slots = swapper->m_renderer->sharedMaterials;
    ASSERT_EQ(slots.size(), 3u);
    EXPECT_EQ(slots[0].Get(), &replacement);
    EXPECT_EQ(slots[1].Get(), &original);
    EXPECT_EQ(slots[2].Get(), &original);
}

TEST_F(EffectHelpers, WithoutAMainCameraTheSwapperRemovesItself) {
    MaterialReplacementByViewDistance* swapper = Swapper(5.0f, 1, 1);
    // The object is fetched first because the swapper pointer must not be used once the component
    // has removed itself.
    engine::GameObject& object = swapper->gameObject();
    world.Step();
    world.Step();
    EXPECT_EQ(object.GetComponent<MaterialReplacementByViewDistance>(), nullptr);
}

// The shadow starts at world y = 3, its parent's 1 plus its own 2, so neither expected height is
// where it began.
TEST_F(EffectHelpers, TheShadowLandsJustAboveTheGroundOnLayerNineOrSitsJustAboveItsParent) {
    struct Case {
        int groundLayer;
        float expectedY;
    };
    // The ground box is 1 high and centred on -3.5, so its top is at -3.0 and the shadow belongs
    // 0.02 above it, at -2.98. On layer 0 the same box is ignored, and the shadow goes 0.02 above
    // the parent's y of 1, to 1.02.
    for (const Case& c : {Case{9, -2.98f}, Case{0, 1.02f}}) {
        // Each case has its own world, so the ground of the case before cannot be found by this
        // one.
        engine::World local;
        engine::GameObject* ground = local.CreateGameObject("Ground");
        ground->SetLayer(c.groundLayer);
        ground->transform().SetPosition({0.0f, -3.5f, 0.0f});
        ground->AddComponent<engine::BoxCollider>()->SetSize({20.0f, 1.0f, 20.0f});
        engine::GameObject* parent = local.CreateGameObject("Parent");
        parent->transform().SetPosition({0.0f, 1.0f, 0.0f});
        engine::GameObject* shadow = local.CreateGameObject("Shadow");
        shadow->transform().SetParent(&parent->transform(), false);
        shadow->transform().SetLocalPosition({0.0f, 2.0f, 0.0f});
        shadow->AddComponent<ShadowAlignToGround>();
        local.Step();
        EXPECT_NEAR(shadow->transform().position().y, c.expectedY, 1e-3f) << "ground on layer " << c.groundLayer;
    }
}

TEST_F(EffectHelpers, UnparentedChildrenOutliveTheirOwnerForTheDelay) {
    engine::GameObject* owner = world.CreateGameObject("Owner");
    engine::GameObject* keep = world.CreateGameObject("Keep");
    keep->transform().SetParent(&owner->transform());
    engine::GameObject* stay = world.CreateGameObject("Stay");
    stay->transform().SetParent(&owner->transform());
    // The delay is left at the component's default. The steps below bracket it: the detached child
    // is still there after 1.9 s and gone after another 0.2 s and one more frame.
    auto* unparent = owner->AddComponent<UnparentOnDestroy>();
    unparent->m_unparentChilds = {keep};
    world.Step();
    world.Destroy(owner);
    world.Step();
    ASSERT_NE(world.Find("Keep"), nullptr);
    // A null parent shows that the child was moved to the top level and not merely spared.
    EXPECT_EQ(keep->transform().parent(), nullptr);
    EXPECT_EQ(world.Find("Stay"), nullptr) << "children not listed go with the owner";
    world.Step(1.9);
    EXPECT_NE(world.Find("Keep"), nullptr);
    world.Step(0.2);
    world.Step();
    EXPECT_EQ(world.Find("Keep"), nullptr);
}

TEST_F(EffectHelpers, UnparentedParticleSystemsStopEmittingAndPlayOutAtTheirSpeed) {
    engine::GameObject* owner = world.CreateGameObject("Owner");
    engine::GameObject* home = world.CreateGameObject("Home");
    engine::GameObject* effect = world.CreateGameObject("Sparks");
    effect->transform().SetParent(&owner->transform());
    auto* system = effect->AddComponent<engine::ParticleSystem>();
    auto* unparent = owner->AddComponent<UnparentParticleSystemOnDisable>();
    unparent->m_particleSystems = {system};
    unparent->m_newParent = home;
    unparent->m_playbackSpeed = 0.5f;
    unparent->m_destroyAfter = -1.0f;
    world.Step();
    owner->SetActive(false);
    // No step lies between SetActive and these checks, so the move, the end of emission and the
    // new speed must all happen during the deactivation itself.
    EXPECT_EQ(effect->transform().parent(), &home->transform());
    EXPECT_FALSE(system->emissionEnabled);
    EXPECT_FLOAT_EQ(system->playbackSpeed, 0.5f);
    world.Step(5.0);
    // The path lookup also proves that the effect still hangs under its new parent after 5 s.
    EXPECT_NE(world.Find("Home/Sparks"), nullptr) << "a negative delay never destroys";
}

TEST_F(EffectHelpers, ARandomClipStartsAtARandomPoint) {
    engine::GameObject* object = world.CreateGameObject("Flag");
    auto* animation = object->AddComponent<engine::Animation>();
    engine::AnimationClip clip("wave", 2.0f, {}, engine::AnimationWrapMode::Loop);
    animation->AddClip(&clip);
    auto* random = object->AddComponent<RandomAnimationPlay>();
    random->m_animation = animation;
    random->m_animClip = &clip;
    world.random().InitState(11);
    // A second generator with the same seed yields the same first value, so the test knows the
    // draw in advance. This holds only while the component's draw is the first one taken from the
    // world's stream after InitState.
    engine::RandomGenerator copy(11);
    world.Step();
    // Normalized time is a share of the clip's length, so the draw is compared as it is, without
    // multiplying by the 2 s.
    EXPECT_NEAR(animation->GetState("wave")->normalizedTime(), copy.value(), 1e-5f);
}

}  // namespace
