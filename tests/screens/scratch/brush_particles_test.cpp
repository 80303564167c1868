/*
 * Puts a BrushParticles component on the scratch surface and checks that it turns strokes into a
 * particle effect and a looping sound. The tests drag across the surface, step the world so that
 * the component reacts, then read whether both are playing and where the effect is. The last check
 * calls the component's point mapping directly.
 */
#include "screens/scratch/brush_particles.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/math/quaternion.h"
#include "engine/rendering/particle_system.h"
#include "scratch_surface_fixture.h"

namespace {

// The scratch surface with particles and a scraping sound beside its brush.
class BrushParticlesTest : public scratchtest::UIBrushTest {
protected:
    void AddParticles() {
        engine::GameObject* const effect = world.CreateGameObject("Dust");
        particles = effect->AddComponent<engine::ParticleSystem>();
        // Nothing but the follower may start the effect, or the checks that it is idle before a
        // stroke and playing after one would prove nothing.
        particles->playOnAwake = false;
        audio = effect->AddComponent<engine::AudioSource>();
        audio->SetClip(&scrape);
        audio->SetLoop(true);
        follower = surface->AddComponent<BrushParticles>();
        follower->m_particlesBrush = particles;
        follower->m_burshAudioSource = audio;
    }

    engine::AudioClip scrape{"Scrape", 1.0f};
    engine::ParticleSystem* particles = nullptr;
    engine::AudioSource* audio = nullptr;
    BrushParticles* follower = nullptr;
};

TEST_F(BrushParticlesTest, PlaysUnderThePointerWhileScrapingAndStopsTheFrameAfter) {
    AddParticles();
    AddBrush();
    world.Step();
    EXPECT_FALSE(particles->isPlaying());
    // The pointer is one unit away from the drag's point on both axes, so the position checks
    // below show that the effect follows the input's pointer and not the drag event.
    world.input().SetMousePosition({106.0f, 104.0f});
    Drag({105.0f, 103.0f});
    world.Step();
    EXPECT_TRUE(particles->isPlaying());
    EXPECT_TRUE(audio->isPlaying());
    EXPECT_NEAR(particles->transform().position().x, 106.0f, 1e-3f);
    EXPECT_NEAR(particles->transform().position().y, 104.0f, 1e-3f);
    // 0.4 s without a scraping stroke: the next frame stops both.
    world.StepFrames(6);
    EXPECT_FALSE(brush->isPaint());
    EXPECT_FALSE(particles->isPlaying());
    EXPECT_FALSE(audio->isPlaying());
}

TEST_F(BrushParticlesTest, StopsWhenDisabledAndMapsPointsOffThePlaneToTheFarCorner) {
    AddParticles();
    AddBrush();
    world.Step();
    Drag({105.0f, 103.0f});
    world.Step();
    ASSERT_TRUE(particles->isPlaying());
    follower->SetEnabled(false);
    // No frame is stepped in between: disabling the follower stops both at once.
    EXPECT_FALSE(particles->isPlaying());
    EXPECT_FALSE(audio->isPlaying());
    // Edge-on to the screen the surface's plane has no point under the pointer.
    surface->transform().SetLocalRotation(engine::Quat::Euler({0.0f, 90.0f, 0.0f}));
    EXPECT_EQ(follower->GetImagePositionGlobal({105.0f, 103.0f}), glm::vec3(-100.0f, -100.0f, 0.0f));
}

}  // namespace
