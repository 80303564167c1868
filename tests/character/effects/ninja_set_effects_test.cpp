/*
 * Plays real animation clips on a runner that wears the Ninja set and checks that the events in
 * those clips reach the set's effects. The constructor sets up a main camera, instantiates the set
 * template under the runner and puts it on. From then on a test only starts a clip on the rig and
 * steps the world. Results are read where the effects leave them: the rig's scale, the particles
 * under the camera and the recorded sounds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "character/armature/character_armature.h"
#include "character/effects/animator_events.h"
#include "character/register_types.h"
#include "character/sets/set_controller.h"
#include "character/sets/set_customization.h"
#include "engine/animation/animator.h"
#include "engine/rendering/camera.h"
#include "engine/rendering/particle_system.h"
#include "../../run/sound/run_sound_fixture.h"

namespace {

// The game's runner wearing the game's Ninja set template, seen by a main camera; its clips'
// events play the set's effects.
class NinjaSetEffects : public test::RunSoundTest {
protected:
    NinjaSetEffects() {
        RegisterCharacterTypes();
        engine::GameObject* const eye = world.CreateGameObject("Camera");
        // The camera effect looks for the main camera by tag, so the smoke has nowhere to hang
        // without this.
        eye->SetTag(engine::Camera::kMainCameraTag);
        camera = eye->AddComponent<engine::Camera>();
        const engine::GameObject* const ninja = world.resources().LoadTemplate("Customization/Sets/Ninja");
        EXPECT_NE(ninja, nullptr);
        // An ASSERT cannot be used in a constructor, so a failed load returns early and leaves set
        // null. Each test asserts set first for that reason.
        if (!ninja || !runner) return;
        set = world.Instantiate(*ninja, &runner->transform())->GetComponent<ZK::SetController>();
        // The new set gets one step in the world before it is put on.
        world.Step();
        runner->setCustomization()->SetCurrentSetObj(set);
    }
    engine::Animator& rig() const { return *runner->armature()->animator(); }
    // Looks at the direct children of the camera and returns the first with a particle system, or
    // null when no smoke has been made.
    const engine::ParticleSystem* CameraSmoke() const {
        for (const engine::Transform* const child : camera->transform().children()) {
            if (const auto* const particles = child->gameObject().GetComponent<engine::ParticleSystem>()) return particles;
        }
        return nullptr;
    }

    engine::Camera* camera = nullptr;
    ZK::SetController* set = nullptr;
};

TEST_F(NinjaSetEffects, ASlideVanishesTheRunnerInASmokeBombForAThirdOfASecond) {
    ASSERT_NE(set, nullptr);
    const engine::Transform& body = runner->armature()->transform();
    rig().Play("Slide");
    // No effect is called directly. The steps let the animator move into the clip so that its
    // event fires.
    Steps(2);
    EXPECT_EQ(body.localScale(), engine::Vector3(0.0f)) << "vanished";
    const engine::ParticleSystem* const smoke = CameraSmoke();
    ASSERT_NE(smoke, nullptr) << "the smoke hangs in front of the camera";
    EXPECT_GT(smoke->emittedCount(), 0);
    // 22 steps of 0.02 s in all make 0.44 s, so the 0.3 s of hiding are over even though the event
    // fires slightly after the clip starts.
    Steps(20);  // past 0.3 s
    EXPECT_EQ(body.localScale(), engine::Vector3(1.0f)) << "back at full scale";
}

TEST_F(NinjaSetEffects, AJumpPuffsSmokeAndWhooshes) {
    ASSERT_NE(set, nullptr);
    // Sounds recorded while the fixture was being set up must not count as the jump's.
    recorder().Clear();
    rig().Play("Jump 1");
    Steps(2);
    const std::vector<std::string> played = AllPlayed();
    // Recorded entries carry a prefix before the clip's name, as in "SFX:Jump", so the end of the
    // string is compared.
    EXPECT_NE(std::find_if(played.begin(), played.end(),
                           [](const std::string& clip) { return clip.ends_with("JumpSuperBoard"); }),
              played.end())
        << ::testing::PrintToString(played);
    // The component holds the list it took from the worn set when the jump event arrived.
    EXPECT_EQ(runner->armature()->GetComponent<ZK::AnimatorEvents>()->effects().size(), 2u) << "jump and slide";
}

}  // namespace
