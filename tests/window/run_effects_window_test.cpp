/*
 * Drives the endless scene with real key events and placed objects to check the crash burst and
 * the landing dust. SetUp stores a returning player's save, loads the scene and fetches the rules
 * and the runner; the tests then step frames until a game condition holds. Each effect is
 * confirmed twice, by a change in its own object or particle counts and by coloured pixels near
 * its projected position.
 */
#include <cmath>
#include <vector>

#include "character/effects/crash_effect.h"
#include "character/effects/land_dust.h"
#include "economy/register_types.h"
#include "engine/core/game_object.h"
#include "engine/io/paths.h"
#include "engine/rendering/particle_system.h"
#include "engine/resources/resources.h"
#include "foundation/config/configuration.h"
#include "foundation/prefs/file_player_prefs.h"
#include "foundation/register_types.h"
#include "gui/register_types.h"
#include "run/rules/endless_game_rules.h"
#include "run/rules/tutorial_phase.h"
#include "run/runner/zorvik_character.h"
#include "services/register_types.h"
#include "support/temp_folder.h"
#include "engine/physics/collider.h"
#include "track/obstacles/obstacle_controller.h"
#include "track/obstacles/obstacle_module.h"
#include "track/path/path_controller.h"
#include "track/spawners/spawner.h"
#include "track/street/street_controller.h"
#include "returning_player.h"
#include "window_fixture.h"

namespace {

using windowtest::WindowTest;

// The endless scene for a player whose basic tutorial is done, driven through the window.
class RunEffectsWindow : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        if (IsSkipped()) return;
        windowtest::PrepareReturningPlayer();
        // PrepareReturningPlayer leaves saving to its caller, and the values must be stored before
        // the scene loads.
        Configuration::SaveValues();
        world->LoadScene("Endless");
        Frames(30);
        rules = ZK::EndlessGameRules::current();
        // Stays null when the scene has no rules, so each test asserts the runner before using it.
        runner = rules ? rules->character() : nullptr;
    }
    // Runs before the members are destroyed, so the reset still works on the temporary folder.
    void TearDown() override {
        Configuration::Reset();
        FilePlayerPrefs::ResetFilePrefs();
    }
    // The event only joins SDL's queue; it takes effect when a later frame reads the queue, so
    // callers run a frame after it.
    void PushKey(SDL_Keycode key, Uint32 type) const {
        SDL_Event event{};
        event.type = type;
        event.key.windowID = SDL_GetWindowID(backend->window());
        event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.key.keysym.sym = key;
        SDL_PushEvent(&event);
    }
    // Frames with the obstacles ahead cleared until `done`, at most `limit`.
    template <class Done>
    bool FramesUntil(Done done, int limit, bool clear) {
        // The condition is tested before each frame, so one that already holds costs no frame.
        for (int i = 0; i < limit && !done(); ++i) {
            // Clears at i = 0, 30, 60 and so on: a limit of 120 gives at most four clearings, each
            // reaching 80 units ahead.
            if (clear && i % 30 == 0) rules->spawnerInstance()->DeleteObstacles(80.0f);
            Frames(1);
        }
        return done();
    }

    // Declared before `save`, which needs its path; being destroyed in reverse order, the
    // redirection ends before the folder goes.
    test::TempFolder folder;
    engine::Paths::Scope save{engine::Paths::Folder::PersistentData, folder.path()};
    ZK::EndlessGameRules* rules = nullptr;
    ZorvikCharacter* runner = nullptr;
};

// Orange debris or yellow sparks of the burst.
bool Burst(glm::ivec3 p) { return p.r > 200 && p.b < 130 && p.r > p.b + 90; }
// The pale dust, against the grey road and the runner's blue and dark clothes.
bool Dust(glm::ivec3 p) { return p.r > 150 && p.g > 140 && p.r > p.b + 12 && p.r < p.b + 70; }

// A power punch picked up in the runner's lane throws its fist down the lane; the fist smashes the
// barrier of an ordinary street module and the crash burst spreads its debris there.
TEST_F(RunEffectsWindow, TheCrashBurstSpreadsDebrisOverAnObstacleAhead) {
    ASSERT_NE(runner, nullptr);
    const CrashEffect* const crash = CrashEffect::instance();
    ASSERT_NE(crash, nullptr);
    // The barriers module on the street 10 units ahead, every other module gone.
    StreetController* const street = PathController::Instance()->GetStreetAt(runner->currentDistance() + 10.0f);
    ASSERT_NE(street, nullptr);
    std::vector<ObstacleModule*> modules;
    world->FindObjectsOfType(modules);
    // Removes the old modules at once, so the obstacle search below can't find their barriers. The
    // pointers in `modules` are dead afterwards.
    for (ObstacleModule* const placed : modules) world->DestroyImmediate(&placed->gameObject());
    const engine::GameObject* const barriers = world->resources().LoadTemplate("Prefabs/Track/Modules/ModuleCityBarriers");
    ASSERT_NE(barriers, nullptr);
    street->SpawnObstacles(barriers->GetComponent<ObstacleModule>());
    Frames(1);
    std::vector<ObstacleController*> obstacles;
    world->FindObjectsOfType(obstacles);
    // Counts obstacles less than 1 unit to either side of the runner and ahead of him. The list
    // was gathered once, so this is valid only until an obstacle is destroyed.
    const auto inLane = [&] {
        int count = 0;
        for (const ObstacleController* obstacle : obstacles) {
            const glm::vec3 at = obstacle->transform().position();
            count += std::abs(at.x - runner->transform().position().x) < 1.0f && at.z > runner->transform().position().z ? 1 : 0;
        }
        return count;
    };
    ASSERT_GT(inLane(), 0) << "a barrier in the runner's lane";
    const engine::GameObject* const punch = world->resources().LoadTemplate("Prefabs/Pickups/PowerPunchPickup");
    ASSERT_NE(punch, nullptr);
    // Six units ahead puts the pickup before the street chosen at 10 units, so the runner takes it
    // first. The quaternion lists w first and means no rotation.
    world->Instantiate(*punch, runner->transform().position() + glm::vec3(0.0f, 0.0f, 6.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    const glm::vec3 before = crash->transform().position();
    // The effect object jumps to the place of the crash, so a changed position signals the burst.
    // Clearing is off here, because it would remove the very barriers the fist has to hit.
    ASSERT_TRUE(FramesUntil([&] { return crash->transform().position() != before; }, 240, false)) << "the fist smashes";
    ASSERT_FALSE(runner->isDead());
    Frames(4);
    std::vector<engine::ParticleSystem*> systems;
    // The `true` includes inactive children in the search.
    crash->gameObject().GetComponentsInChildren(systems, true);
    int flying = 0;
    // Sums the particles over the effect's systems, so it doesn't matter which of them is
    // emitting.
    for (const engine::ParticleSystem* system : systems) flying += system->particleCount();
    EXPECT_GT(flying, 0) << "the burst's debris in the air";
    const engine::RgbaImage frame = backend->Capture();
    EXPECT_TRUE(backend->SaveScreenshot(ScreenshotPath("crash_burst")));
    const engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    const glm::ivec2 at = Project(*camera, crash->transform().position());
    // The wide radius of 160 pixels allows for debris that has already flown away from the centre.
    EXPECT_GT(CountNear(frame, at, 160, Burst), 150) << "debris around the obstacle";
}

TEST_F(RunEffectsWindow, AJumpKeyLandsTheRunnerInADustCloud) {
    ASSERT_NE(runner, nullptr);
    LandDust* dust = runner->gameObject().GetComponentInChildren<LandDust>(true);
    ASSERT_NE(dust, nullptr);
    const engine::ParticleSystem* particles = dust->gameObject().GetComponent<engine::ParticleSystem>();
    ASSERT_NE(particles, nullptr);
    const engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    // Sewer floors splash instead of raising dust: jump until a landing on an ordinary street.
    bool dusted = false;
    // Pale pixels around the runner in mid-air, before he lands: the street's own share, which the
    // final count must beat.
    int calm = 0;
    for (int jump = 0; jump < 10 && !dusted; ++jump) {
        ASSERT_TRUE(FramesUntil([&] { return runner->motor()->isGrounded(); }, 120, true));
        // Taken anew for each jump, so only particles emitted since this take-off count as dust.
        const std::int64_t before = particles->emittedCount();
        PushKey(SDLK_UP, SDL_KEYDOWN);
        // The frame between press and release lets the game see the key held down.
        Frames(1);
        PushKey(SDLK_UP, SDL_KEYUP);
        ASSERT_TRUE(FramesUntil([&] { return !runner->motor()->isGrounded(); }, 20, true)) << "the key jumps";
        calm = CountNear(backend->Capture(), Project(*camera, runner->transform().position()), 120, Dust);
        // Passing through the air first matters: without the wait above, this condition would hold
        // at once and no landing would be tested.
        ASSERT_TRUE(FramesUntil([&] { return runner->motor()->isGrounded(); }, 120, true)) << "the landing";
        dusted = particles->emittedCount() > before;
    }
    ASSERT_TRUE(dusted);
    Frames(4);
    const engine::RgbaImage frame = backend->Capture();
    EXPECT_TRUE(backend->SaveScreenshot(ScreenshotPath("landing_dust")));
    const int cloud = CountNear(frame, Project(*camera, runner->transform().position()), 120, Dust);
    // With 30 pale pixels in the air, for example, the cloud needs more than 130. A pale street
    // alone therefore doesn't pass.
    EXPECT_GT(cloud, calm + 100) << "a pale cloud at the runner's feet";
}

}  // namespace
